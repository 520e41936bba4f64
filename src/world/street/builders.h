// The parts that BuildPremises is made of.
#pragma once

#include "world/street/premises.h"

namespace Tillory::Quornfield {

void BuildGround(Object* root);
void BuildNeighbours(Object* root);
void BuildStreetFurniture(Object* root);
void BuildShopFront(Object* shop, ShopCustomization& look);
void BuildShopInterior(Object* shop, ShopCustomization& look, Premises& premises);
void BuildStorageRoom(Object* root, Premises& premises);
// The shut doors are handed back in `premises.arcadeDoors`.
void BuildArcadeRoom(Object* root, Premises& premises);
// The shut gate is handed back in `premises.basketBallDoors`, with its sign and its solid as
// children.
void BuildCourt(Object* root, Premises& premises);

}  // namespace Tillory::Quornfield
