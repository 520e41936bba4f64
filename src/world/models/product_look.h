// How a product looks: one row of content/product_looks.json, and the models that the rows choose from.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Tillory::Quornfield {

class MeshKit;

struct ProductLook {
  std::string shape;  // One of ProductShapes.
  Vec3 size;
  Color color;
  Color accent;
  std::string label;  // A picture's name; loose produce has none.
};

// The pen arrives in the product's colour and spans its size: -0.5..0.5 across and deep, 0..1 up.
using ProductShape = void(MeshKit& kit, const ProductLook& look);

namespace ProductShapes {
// Loose produce.
ProductShape Fruit, Citrus, Pear, Oval, Halved, Crowned, Squat, Pepper, Leafy, Florets, Nut, Pumpkin, Root, Striped;
// Packs.
ProductShape Carton, FlatBox, Gable, Sack, Bag, Bottle, Can, Jar, Pot, Tub, Pump, Spray, Flask, Multipack, PaperRolls;
// Fresh food.
ProductShape Loaf, EggBox, Tray, Rolls, Wheel, Cake, Bowl, Drumsticks, Roast;
}  // namespace ProductShapes

// A round label, upright on a face at that depth, or lying on top at that height. `share` is of the shorter side.
void AddFrontLabel(MeshKit& kit, const ProductLook& look, Vec3 center, float share);
void AddTopLabel(MeshKit& kit, const ProductLook& look, Vec3 center, float share);
// A pen whose lathes wear the label on a band of that colour, which is `height` of the product tall.
MeshKit LabelBand(const MeshKit& kit, const ProductLook& look, Color band, float height);

}  // namespace Tillory::Quornfield
