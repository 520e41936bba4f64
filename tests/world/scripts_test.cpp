/*
 * Draws sample lines in several scripts on a developer screen, one to a tile, then asks the UI for
 * text problems and takes a picture.
 */
#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "support/game_test.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using ScriptsTest = GameTest;

// Leaves scripts.png in the temporary folder, for the eye.
TEST_F(ScriptsTest, ALineOfEveryScriptIsDrawnWhole) {
  driver.Step();
  const Node sheet = Kit::Backdrop(Kit::Screen("Scripts", ScreenOrder::kDeveloper), "Sheet", Theme::kCream);
  const Node grid = Kit::Grid(sheet, {400, 160}).Fill(16);
  // The lines also carry what is hard to lay out: colour and bold tags, zero-width spaces that
  // mark where Thai may break, and Arabic running right to left around digits and bracketed Latin
  // letters.
  for (const char* line : {
           "Fresh <color=#34A853>apples</color> for <b>$1.50</b>, every day",
           "Où sont les œufs ? ¿Cuánto? Ação, ĳs, città",
           "Mağazanız açık, İyi alışverişler!",
           "Cửa hàng của bạn đã mở, chúc buôn may bán đắt",
           "Ваш магазин открыт, ждём покупателей",
           "你的商店开门了，欢迎光临！请把苹果放到货架上。",
           "お店が開きました。リンゴを棚に並べましょう。",
           "가게 문을 열었습니다. 사과를 선반에 놓으세요.",
           "ร้าน\u200bของคุณ\u200bเปิดแล้ว\u200bยินดี\u200bต้อนรับ\u200bลูกค้า\u200bที่นี่\u200bทุกวัน",
           "متجرك مفتوح الآن، ضع <color=#E8504A>التفاح</color> على الرف واربح 25 دولارًا (Tillory)!",
       }) {
    Kit::PlainLabel(Kit::Tile(grid), line, Theme::kBody.Sized(28)).Align(Anchor::kLeft).Fill(16);
  }
  EXPECT_THAT(UI::TextProblems(), testing::IsEmpty());
  // A failed EXPECT does not end the test, so the picture is taken even when problems were found.
  driver.Shot(testing::TempDir() + "scripts.png");
}

}  // namespace
}  // namespace Tillory::Quornfield
