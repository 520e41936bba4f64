/*
 * Pins down the two save formats, binary for boxes and JSON for racks, so that files already
 * written stay readable. Encoded records are compared with stored fixtures or with literal text;
 * no shop is started.
 */
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "store/box_data.h"
#include "store/rack_data.h"

namespace Tillory::Quornfield {
namespace {

TEST(SaveFormatsTest, BoxFilesMatchAnIndependentWriterByteForByte) {
  using enum OrderType;
  // Between them the records set every field that is named here at least once; whatever a record
  // leaves out is written with its default.
  const std::vector<BoxData> boxes = {
      {.position = {1.5f, 0.25f, -2}, .itemIndex = 1, .quantity = 12},
      {.position = {-3, 0.5f, 13.25f},
       .itemIndex = 15,
       .quantity = 4,
       .isOpen = true,
       .isOnTrolley = true,
       .trolleyBoxIndex = 1},
      {.position = {0, 0.75f, 4}, .itemIndex = 1, .orderType = Furniture, .subCategoryIndex = 1},
      {.position = {2, 0.125f, 6}, .orderType = Battery, .quantity = 3},
  };
  for (const auto& [file, records] : {std::pair{"box.dat", boxes}, {"box-empty.dat", {}}}) {
    const std::string bytes = Files::Read(std::string("fixtures/") + file).value();
    EXPECT_EQ(EncodeBoxData(records), bytes);
    EXPECT_EQ(EncodeBoxData(DecodeBoxData(bytes)), bytes);
    // Cuts the file at every length from 0 to one byte short. Each piece has to throw rather than
    // give back the records read so far.
    for (size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_THROW(DecodeBoxData(bytes.substr(0, cut)), FormatError);
  }
}

TEST(SaveFormatsTest, RackFilesHaveExactlyTheseMembersInThisOrder) {
  // One rack with a single default shelf, one special furniture and one cash counter, so that
  // every kind of record shows its members.
  const std::string text = EncodeRackData({{{.leftShelves = {{}}}}, {{}}, {{}}});
  const std::string pose = R"("position":{"x":0.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)";
  // Parsing and dumping removes the white space, which leaves the names, order and values to
  // compare.
  EXPECT_EQ(Json::Parse(text).Dump(),
            R"({"objectDatas":[{)" + pose +
                R"("rackType":0,"variationType":0,"storageVariationType":0,"designType":0,)"
                R"("leftShelves":[{"itemType":0,"quantity":0,"boxesQuantities":[],"boxType":0,"subCategoryIndex":0}],)"
                R"("rightShelves":[],"frontShelves":[],"backShelves":[]}],"specialFurnitureDatas":[{)" +
                pose + R"("itemIndex":0,"orderType":0,"consumeTimerAvailable":0.0}],"cashCounterObjectDatas":[{)" +
                pose + R"("cashCounterType":0}]})");
  // The line breaks and the indent of four spaces are lost in the dump, so they are checked on the
  // text itself.
  EXPECT_TRUE(text.starts_with("{\n    \"objectDatas\": [\n        {\n"));
}

}  // namespace
}  // namespace Tillory::Quornfield
