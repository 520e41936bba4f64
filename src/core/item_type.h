// The products. Saves hold these numbers; what the player reads is the catalogue's name.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

// A product's number is its place in this list, so new ones belong at the end. Inserting one
// before Orange would turn 2 into the new product: saved numbers would then mean something else,
// and ItemManager, which reads the catalogue at the number minus one, would need its product list
// shifted too. None takes 0 and has no catalogue entry.
TILLORY_ENUM(ItemType, None, Apple, Orange, Cereal_Fruit_Loops, Coffee_Medium, Sugar, Bottled_Water, Tea_Black, Flour,
             Oil, Pasta_Penne, Bread, Peanut_Butter, Jelly, Nutella, Milk, Orange_Juice, Cereal_Cocoa_Puffs,
             Eggs_8_Pack, Butter, Yoghurt_Strawberry, Avocados, Milk_6_Pack, Marshmallows, Chocolate_Kitkat,
             Chocolate_Hersheys, Chips_BBQ, Coke_Bottle, Sprite_Bottle, Salmon, Cheese_Mozarella, Beef, Frozen_Pizza,
             Frozen_French_Fries, Ice_cream_Chocolate, Peach, Kiwi, Sushi, Pepsi_Bottle, Coke_Can, Sprite_Can,
             Chocolate_Cake, Fruit_Cake, Milk_Chocolate, White_Chocolate, Salted_Chips, Apple_Juice, Mango, Pomegranate,
             Tomato, Bell_Pepper, Cabbage, Broccoli, Hand_Soap, Window_Cleaner, Toilet_Paper, Shampoo, Toothpaste,
             Tide_Pods, Frozen_Green_Beans, Blueberry_Yoghurt, Honey, Rice, Cat_Food, Dog_Food, Coconut, Pumpkin,
             Green_Apple, Radish, Cauliflower, Melon, Tuna_Salad, Pasta_Salad, Chicken_Salad, Coleslaw, Fried_Chicken,
             Meatloaf)

}  // namespace Tillory::Quornfield
