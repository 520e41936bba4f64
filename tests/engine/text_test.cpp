/*
 * Checks text from bytes to lines: decoding, tags, shaping, line breaks and translated terms. Most
 * tests compare plain strings or indices of characters, so they don't depend on exact glyph sizes.
 */
#include <gmock/gmock.h>

#include "engine/text/localization.h"
#include "engine/text/shaped_text.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace Tillory {
namespace {

using TextTest = EngineTest;
using testing::ElementsAre;

// A line is a range of decoded characters, not bytes, so it is cut from the decoded text and only
// then encoded.
std::vector<std::string> Lines(std::string_view text, float ems) {
  const auto shaped = ShapedText::Of(text, false, true);
  std::vector<std::string> lines;
  for (const ShapedText::Line& line : shaped->Wrap(ems).lines) {
    lines.push_back(Utf8::Encode(shaped->Source().characters.substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST_F(TextTest, TheFontsCoverEveryLanguage) {
  ASSERT_EQ(Localization::Languages().size(), 15u);
  for (const Language& language : Localization::Languages()) {
    EXPECT_FALSE(ShapedText::Of(language.nativeName, true, false)->LacksGlyph()) << language.name;
  }
  EXPECT_FALSE(ShapedText::Of("สวัสดี\u200bครับ İşğ œ ệ ёЯ かなカナ 漢字 한글 × • …", false, false)->LacksGlyph());
  EXPECT_TRUE(ShapedText::Of("ሀ", false, false)->LacksGlyph());
}

TEST_F(TextTest, ArabicIsJoinedAndRunsFromTheRight) {
  const auto shaped = ShapedText::Of("سمس 12", false, false);
  std::vector<size_t> order;
  for (const ShapedText::Glyph& glyph : shaped->Glyphs()) order.push_back(glyph.character);
  // Glyphs run from left to right: the number comes first with its digits in their own order (4,
  // 5), then the space, then the letters backwards.
  ASSERT_THAT(order, ElementsAre(4, 5, 3, 2, 1, 0));
  EXPECT_NE(shaped->Glyphs()[3].index, shaped->Glyphs()[5].index) << "a letter has one form first and another last";
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
  EXPECT_THAT(Lines("fresh red apples", 5), ElementsAre("fresh red", "apples"));
  EXPECT_THAT(Lines("one\n\ntwo", 50), ElementsAre("one", "", "two"));
  // Four characters would fit, but a full stop may not begin a line, so the fourth moves down with
  // it.
  EXPECT_THAT(Lines("新鲜苹果。", 4.5f), ElementsAre("新鲜苹", "果。"));
  // With no room at all, a line still takes one character, so wrapping gets to the end.
  EXPECT_THAT(Lines("MM", 0), ElementsAre("M", "M"));
}

TEST_F(TextTest, TagsStyleTheirTextAndStrayBracketsStay) {
  const RichText rich = RichText::Parse("a<color=#FF0000>b<b>c</b></color>d</color><e>1<2", false);
  // The second closing tag has nothing to close and vanishes; the unknown tag stays as text.
  // Styles go by character, so index 2 is the "c".
  EXPECT_EQ(rich.characters, U"abcd<e>1<2");
  EXPECT_EQ(rich.styles[2].color, Color::Hex(0xFF0000));
  EXPECT_TRUE(rich.styles[2].bold);
  EXPECT_FALSE(rich.styles[3].color || rich.styles[3].bold);
}

TEST_F(TextTest, MalformedUtf8IsReplacedByteByByte) {
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé한🍎")), "aé한🍎");
  // Two bad bytes give two marks, and so does a sequence cut short; the "z" between them survives.
  EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
  EXPECT_TRUE(Utf8::EqualIgnoringCase("Магазин é", "мАГАЗИН É"));
}

TEST_F(TextTest, TermsTakeParametersAndAMissingOneIsReportedOnce) {
  // A value is put in as it stands: braces inside it are not filled in again.
  EXPECT_EQ(Localization::Translate("UnlockLevel", {{"VALUE", "{VALUE}7"}}), "Level {VALUE}7");
  EXPECT_EQ(Localization::Translate("NoSuchTerm"), "NoSuchTerm");
  Localization::Translate("NoSuchTerm");
  EXPECT_EQ(log.TakeErrors().size(), 1u);

  Localization::SetLanguage(Localization::LanguageOfLocale("pt_BR.UTF-8"));
  // An unknown name leaves the language as it was.
  Localization::SetLanguage("Klingon");
  EXPECT_EQ(Localization::CurrentLanguage().name, "Portuguese");
}

}  // namespace
}  // namespace Tillory
