// The widgets of the screens that UIManager drives, one group to a screen. The world builds and fills them.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory {
class CanvasGroup;
class Image;
class Slider;
class Text;
class TextField;
}  // namespace Tillory

namespace Tillory::Quornfield {

struct ToastWidgets {
  Ref<Object> panel;
  Ref<Text> text;
  // Each holds the background and icon of one mood.
  Ref<Object> positiveLook;
  Ref<Object> negativeLook;
};

struct ClockWidgets {
  Ref<Text> dayText;
  Ref<Text> timeText;
  Ref<Object> sunIcon;
  Ref<Object> moonIcon;
  Ref<Object> dayEndBtn;
  Ref<CanvasGroup> dayEndBtnCanvasGroup;
};

struct SummaryWidgets {
  Ref<Object> panel;
  Ref<Text> dayText;
  Ref<Text> customersText;
  Ref<Text> incomeText;
  Ref<Text> expenseText;
  Ref<Text> profitText;
  Ref<Text> basicRewardText;
  Ref<Text> doubleRewardText;
  // Revealed one after another.
  std::vector<Ref<CanvasGroup>> dayEndSeq;
  Ref<Object> newDayButton;
  Ref<Object> basicRewardButton;
  Ref<Object> doubleRewardButton;
};

struct PriceWidgets {
  Ref<Object> panel;
  Ref<Object> content;
  Ref<Image> icon;
  Ref<Text> nameText;
  Ref<Text> costText;
  Ref<Text> saleText;
  Ref<Text> marketText;
  Ref<Text> profitText;
  Ref<Text> energyText;
  Ref<Slider> slider;
};

struct LanguageWidgets {
  Ref<CanvasGroup> languagePanelBG;
  Ref<Object> languagePanelPop;
};

struct BoxInfoWidgets {
  Ref<Object> infoPanel;
  Ref<Image> infoImage;
  Ref<Text> infoName;
  Ref<Text> infoCount;
  Ref<Text> boxItemText;
};

struct DeveloperWidgets {
  Ref<Object> cheatPanel;
  Ref<TextField> passwordInputField;
  Ref<Object> cheatPanelMain;
  // Active only in a Test build.
  Ref<Object> devCheats;
};

}  // namespace Tillory::Quornfield
