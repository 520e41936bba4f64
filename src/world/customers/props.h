// The small things that people carry and that cross a counter. What is held is modelled around the grip.
#pragma once

#include <string>

#include "customers/checkout_types.h"
#include "engine/base/color.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

MeshPtr BasketMesh();
MeshPtr BasketGoodsMesh();
// Its handles meet at the origin, and its bottom is kBagDrop below.
MeshPtr BagMesh();
inline constexpr float kBagDrop = 0.4f;
MeshPtr PhoneMesh();
MeshPtr PencilMesh();
MeshPtr StickMesh();
MeshPtr CvMesh();
MeshPtr HeadArrowMesh();

// These lie flat, face up.
MeshPtr CardMesh();
MeshPtr MoneyMesh(CurrencyPanelButtonType type);
MeshPtr FanOfNotesMesh(int notes);

// Registers the picture of a coin or note, and gives its name.
std::string MoneyPicture(CurrencyPanelButtonType type);
Color MoneyColor(CurrencyPanelButtonType type);

}  // namespace Tillory::Quornfield
