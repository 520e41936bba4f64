// The one look of every screen: colours, type, measures and the order in which screens stack.
#pragma once

#include "engine/base/color.h"
#include "engine/ui/rect_transform.h"

namespace Tillory::Quornfield {

struct TextStyle {
  float size = 22;
  Color color;
  bool bold = false;
  bool outlined = false;

  constexpr TextStyle Colored(Color value) const { return {size, value, bold, outlined}; }
  constexpr TextStyle Sized(float value) const { return {value, color, bold, outlined}; }
};

struct ButtonStyle {
  Color face;
  Color ink;
};

namespace Theme {

inline constexpr Color kCream = Color::Hex(0xFFF7E8);  // Cards and panels.
inline constexpr Color kPaper = Color::Hex(0xFFFFFF);  // Tiles on a card.
inline constexpr Color kSand = Color::Hex(0xF1E4CB);   // Wells, tracks and dividers.
inline constexpr Color kInk = Color::Hex(0x33304A);
inline constexpr Color kSoftInk = Color::Hex(0x77708A);
inline constexpr Color kGreen = Color::Hex(0x34A853);   // Confirm, cash.
inline constexpr Color kAmber = Color::Hex(0xFFB020);   // Energy.
inline constexpr Color kRed = Color::Hex(0xE8504A);     // Refuse.
inline constexpr Color kBlue = Color::Hex(0x3A8FE8);    // Experience, information.
inline constexpr Color kViolet = Color::Hex(0x8B62E0);  // Rewards for watching an ad.
inline constexpr Color kTeal = Color::Hex(0x17877B);    // The shop's own colour: headers.
inline constexpr Color kBackdrop = Color::Hex(0x1B1830, 0.6f);
inline constexpr Color kGlass = Color::Hex(0x1B1830, 0.62f);  // Plates that lie over the world.
inline constexpr Color kShadow = Color::Hex(0x1B1830, 0.25f);

inline constexpr TextStyle kDisplay{48, kInk, true};
inline constexpr TextStyle kTitle{32, kInk, true};
inline constexpr TextStyle kHeading{24, kInk, true};
inline constexpr TextStyle kBody{22, kInk};
inline constexpr TextStyle kCaption{18, kSoftInk};
inline constexpr TextStyle kOverWorld{24, kWhite, true, true};

inline constexpr ButtonStyle kConfirmButton{kGreen, kWhite};
inline constexpr ButtonStyle kEnergyButton{kAmber, kInk};
inline constexpr ButtonStyle kRefuseButton{kRed, kWhite};
inline constexpr ButtonStyle kInfoButton{kBlue, kWhite};
inline constexpr ButtonStyle kAdButton{kViolet, kWhite};
inline constexpr ButtonStyle kQuietButton{kSand, kInk};
inline constexpr ButtonStyle kLightButton{kCream, kInk};  // Over the world.

inline constexpr char kCashIcon[] = "emoji/1f4b5";
inline constexpr char kEnergyIcon[] = "emoji/26a1";
inline constexpr char kXpIcon[] = "emoji/2b50";
inline constexpr char kAdIcon[] = "icon/play-circle";

inline constexpr float kCardRadius = 24;
inline constexpr float kTileRadius = 16;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 24;
// The height of a button, and the least side of anything that is touched.
inline constexpr float kTouchSize = 64;

// The ad banner lies at the bottom centre.
inline constexpr Vec2 kBannerSize{480, 76};
inline constexpr Insets kSafeMargins{24, 16};
inline constexpr Insets kAboveBanner{24, 16, 24, kBannerSize.y + 8};

}  // namespace Theme

// Sort orders of the screens, back to front. Add a little to stack within one.
namespace ScreenOrder {
inline constexpr int kTouchZones = 0;
inline constexpr int kControls = 10;
inline constexpr int kHud = 20;
inline constexpr int kCheckout = 30;  // Also the arcade.
inline constexpr int kStore = 40;
inline constexpr int kPanel = 50;   // Price, hiring, day summary, settings.
inline constexpr int kWallet = 60;  // Balances that stay in sight over the panels.
inline constexpr int kTutorial = 70;
inline constexpr int kPopUp = 80;  // Offers, level-up, confirmations.
inline constexpr int kToast = 90;
inline constexpr int kBanner = 100;
inline constexpr int kSplash = 110;
inline constexpr int kFullScreenAd = 120;
inline constexpr int kDeveloper = 130;
}  // namespace ScreenOrder

}  // namespace Tillory::Quornfield
