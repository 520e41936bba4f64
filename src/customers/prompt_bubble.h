// A short complaint that pops up over a panel and goes away by itself.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Tillory {
class Text;
}

namespace Tillory::Quornfield {

class PromptBubble : public Component {
 public:
  Ref<Text> promptText;

  // `value` fills the term's {VALUE}.
  void ShowPrompt(std::string_view term, std::string_view value = {});
  void HidePrompt();

 private:
  void Awake() override;
};

}  // namespace Tillory::Quornfield
