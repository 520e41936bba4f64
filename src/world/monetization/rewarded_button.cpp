/*
 * Marks a button as one for rewarded ads by showing the ad icon on it and adding a
 * RewardedAdButton that holds that icon.
 */
#include "world/monetization/rewarded_button.h"

#include "monetization/rewarded_ad_button.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

// Expects a button whose icon widget exists, as both the sprite and the component use it.
void AddAdBadge(Button* button) {
  button->icon->SetSprite(Theme::kAdIcon);
  button->icon->SetVisible(true);
  button->Owner()->Add<RewardedAdButton>()->adIconImage = button->icon;
}

Node<Button> RewardedButton(Object* parent, std::string name, std::string_view term, Key key) {
  const Node button = Kit::TextButton(parent, std::move(name), {.term = term, .style = Theme::kAdButton, .key = key});
  AddAdBadge(button);
  return button;
}

}  // namespace Tillory::Quornfield
