// The streams in fixtures/ were written by another implementation of the format.
#include "engine/io/nrbf.h"

#include <gmock/gmock.h>

#include "core/order_type.h"
#include "core/shop_save_data.h"
#include "engine/io/files.h"
#include "store/box_data.h"

namespace Tillory::Quornfield {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Order {
  int index = 0;
  int quantity = 0;
  OrderType type{};
  bool delivered = false;
  int timer = 0;
};
TILLORY_RECORD(Order, index, quantity, type, delivered, timer)
TILLORY_NRBF_CLASS(Order, "Tillory.Quornfield.OrderItemAsync")

struct Queue {
  std::string currentDateTime;
  NrbfList<Order> orderedItems;
};
TILLORY_RECORD(Queue, currentDateTime, orderedItems)
TILLORY_NRBF_CLASS(Queue, "Tillory.Quornfield.TilloryData")

std::string Fixture(const std::string& name) { return Files::Read("fixtures/" + name).value(); }

// Copies the bytes as they lie in memory, so the result fits the format's little-endian integers
// on a little-endian machine. The length is passed explicitly because most small numbers contain
// zero bytes.
std::string Int32(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof(value)}; }

// Wraps records in a header and an end record. The header names object 1 as the root, so the
// records passed in must give their outermost object the id 1.
std::string Stream(const std::string& records) {
  return '\0' + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + records + '\x0b';
}

TEST(Nrbf, ShopIsReadToItsValuesAndWrittenByteForByte) {
  using Flags = std::vector<bool>;
  // Some lists are left unset and storages is set but empty, which keeps absent and empty apart in
  // both directions.
  const ShopSaveData shop{.salePrices = std::vector{1.25f, 0.0f, 4.99f},
                          .licenses = Flags{true, true, false},
                          .expends = Flags{true, false},
                          .storages = Flags{},
                          .cashCounters = Flags{false},
                          .services = Flags{true, false},
                          .hiredCashiers = std::vector<CashierData>{{"Zoë", 240, 0, 2, 0}, {"Zoë", 15, 1, 1, 1}},
                          .logoSC = Flags{true, false},
                          .bannerSC = Flags{true},
                          .intWallSC = Flags{false, true}};
  EXPECT_EQ(ShopSaveData::Decode(Fixture("shop.dat")), shop);
  // Comparing bytes is stricter than reading back: it also pins the ids and the order of the
  // records, which a reader that looks things up by name and id would let vary.
  EXPECT_EQ(shop.Encode(), Fixture("shop.dat"));
}

TEST(Nrbf, BoxesAreReadToTheirValuesAndWrittenByteForByte) {
  const std::vector<BoxData> boxes{{{1.5f, 0.25f, -2}, {}, 1, OrderType::Product, 12},
                                   {{-3, 0.5f, 13.25f}, {}, 15, OrderType::Product, 4, true, true, 1},
                                   {{0, 0.75f, 4}, {}, 1, OrderType::Furniture, 0, false, false, 0, 1},
                                   {{2, 0.125f, 6}, {}, 0, OrderType::Battery, 3}};
  EXPECT_EQ(EncodeBoxData(boxes), Fixture("box.dat"));
  EXPECT_EQ(EncodeBoxData(DecodeBoxData(Fixture("box.dat"))), Fixture("box.dat"));
  EXPECT_EQ(EncodeBoxData({}), Fixture("box-empty.dat"));
  EXPECT_TRUE(DecodeBoxData(Fixture("box-empty.dat")).empty());
}

TEST(Nrbf, AListIsReadUpToItsSize) {
  // A .NET list is stored as a backing array plus a count, and the array may have spare slots past
  // that count. The expected JSON is parsed and dumped again so that its spacing doesn't matter.
  EXPECT_EQ(ToJsonText(FromNrbf<Queue>(Fixture("order.dat"))), Json::Parse(Fixture("order.json")).Dump());
}

TEST(Nrbf, MembersAreFoundByNameAndLongTextsSurvive) {
  const std::string name = "Tillory.Quornfield.CashierData";
  // Three members with their types: byte, 32-bit integer, byte. The middle one is unknown to
  // CashierData, yet its type must be understood to step over its four bytes; otherwise gender
  // would be read from inside the 99 instead of as 1.
  const std::string members = Int32(3) + "\x09skinIndex\x05later\x06gender"s + "\0\0\0\x02\x08\x02"s;
  const std::string values = '\x07' + Int32(99) + '\x01';
  EXPECT_EQ(FromNrbf<CashierData>(
                Stream('\x05' + Int32(1) + static_cast<char>(name.size()) + name + members + Int32(2) + values)),
            (CashierData{.gender = 1, .skinIndex = 7}));

  // Lengths are stored seven bits to a byte, so two bytes reach 16,383 and 20,000 needs three: a0
  // 9c 01.
  const CashierData longName{std::string(20'000, 'x')};
  EXPECT_EQ(FromNrbf<CashierData>(ToNrbf(longName)), longName);
}

// Another writer may order its objects and members otherwise, refer to what comes later, name another library, add
// members of its own and type a member as an object.
TEST(Nrbf, AShopLaidOutByAnotherWriterReadsTheSame) {
  // Writes the length as a single byte, which holds for texts under 128 bytes.
  const auto text = [](const std::string& value) { return static_cast<char>(value.size()) + value; };
  const auto single = [](float value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
  const auto reference = [&](int32_t id) { return '\x09' + Int32(id); };
  const std::string library = Int32(9);
  const std::string cashier = "Tillory.Quornfield.CashierData";

  // Type codes come first for the five members, then the details of those that need them.
  // cashierHire is typed as an object and has no detail, so its value brings its own type: 08 01
  // 01 is a primitive, boolean, true. The closing 0a is a null, which leaves licenses unset.
  const std::string root = '\x05' + Int32(5) + text("Tillory.Quornfield.ShopSaveData") + Int32(5) + text("version") +
                           text("hiredCashiers") + text("cashierHire") + text("salePrices") + text("licenses") +
                           "\x00\x04\x02\x07\x07"s + "\x08"s + text(cashier + "[]") + library + "\x0b\x01"s + library +
                           Int32(3) + reference(10) + "\x08\x01\x01"s + reference(11) + "\x0a"s;
  const std::string prices = '\x07' + Int32(11) + '\0' + Int32(1) + Int32(2) + "\x00\x0b"s + single(2.5f) + single(0);
  // Both elements point to objects 12 and 13, which follow later in the stream, so the reader has
  // to fill them in once those are known.
  const std::string cashiers = '\x07' + Int32(10) + '\0' + Int32(1) + Int32(2) + '\x04' + text(cashier) + library +
                               reference(12) + reference(13);
  const std::string first = '\x05' + Int32(12) + text(cashier) + Int32(5) + text("cashCounterAssigned") +
                            text("skinIndex") + text("gender") + text("remainingShiftTime") + text("displayName") +
                            "\x00\x00\x00\x00\x01\x02\x02\x02\x08"s + library + "\x01\x03\x01"s + Int32(42) + '\x06' +
                            Int32(14) + text("\xc3\x85sa");
  // Record type 1 borrows the member layout of object 12 and lists just the values. The name is a
  // reference to text 14, which the first cashier introduced.
  const std::string second = '\x01' + Int32(13) + Int32(12) + "\x00\x00\x00"s + Int32(7) + reference(14);
  const std::string stream = '\0' + Int32(5) + Int32(-1) + Int32(1) + Int32(0) + '\x0c' + library +
                             text("Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null") + root + prices +
                             cashiers + first + second + '\x0b';

  EXPECT_EQ(ShopSaveData::Decode(stream),
            (ShopSaveData{.salePrices = std::vector{2.5f, 0.0f},
                          .cashierHire = true,
                          .hiredCashiers = std::vector<CashierData>{{"\xc3\x85sa", 42, 1, 3, 1}, {"\xc3\x85sa", 7}}}));
}

TEST(Nrbf, ForeignAndTruncatedStreamsAreRefused) {
  for (const char* foreign : {"box.dat", "box-empty.dat", "order.dat", "order.json"}) {
    EXPECT_THROW(ShopSaveData::Decode(Fixture(foreign)), FormatError) << foreign;
  }
  // Even an empty list states its element type, so having no elements to disagree about must not
  // let it through.
  EXPECT_THROW(FromNrbf<std::vector<CashierData>>(Fixture("box-empty.dat")), FormatError);
  const std::string shop = Fixture("shop.dat");
  // The longest prefix lacks just the last byte, so a stream whose objects are complete but whose
  // end is missing is refused as well.
  for (size_t length = 0; length < shop.size(); ++length) {
    EXPECT_THROW(ShopSaveData::Decode(shop.substr(0, length)), FormatError) << length;
  }
}

TEST(Nrbf, HostileStreamsCostNeitherMemoryNorStack) {
  const auto objects = [](int id, int length) { return '\x10' + Int32(id) + Int32(length); };
  std::string nested;
  // Object 1 holds object 2, which holds object 3, and so on to 9,999. A reader that recurses
  // without a limit would use a stack frame or more per level.
  for (int id = 1; id < 10'000; ++id) nested += objects(id, 1);
  // One text of 16,256 characters (0x7f shifted by 7) is followed by 4,999 references of five
  // bytes. Copied out for 5,000 elements, a stream of about 41 KB would grow to some 81 million
  // characters.
  std::string echoes = objects(1, 5000) + '\x06' + Int32(2) + "\x80\x7f" + std::string(0x7f << 7, 'x');
  for (int i = 1; i < 5000; ++i) echoes += '\x09' + Int32(2);

  const std::pair<std::string, const char*> attacks[]{
      {objects(1, INT32_MAX) + '\x0e' + Int32(INT32_MAX), "larger than the stream"},
      {objects(1, -1), "negative"},
      {objects(1, 1) + "\x0d\x02", "too long"},
      {objects(1, 1) + '\x09' + Int32(1), "another type"},
      {objects(1, 1) + '\x09' + Int32(7), "no object"},
      {objects(1, 0) + objects(1, 0), "same id"},
      {'\x01' + Int32(1) + Int32(1), "never described"},
      {nested, "too deeply"},
      {echoes, "too often"}};
  for (const auto& [records, problem] : attacks) {
    // The message is compared too, so a stream turned down for some other reason than the one its
    // case is built for doesn't pass.
    EXPECT_THAT([&] { FromNrbf<std::vector<std::string>>(Stream(records)); },
                ThrowsMessage<FormatError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace Tillory::Quornfield
