// The parts that BuildDeveloperTools puts together. Only developers read them, so their wording is plain English.
#pragma once

#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

// Starts hidden, and hides on its close button.
Kit::ModalParts DeveloperWindow(Object* parent, const std::string& name, std::string_view title, float width);
Node<Button> DeveloperButton(Object* parent, std::string name, std::string_view wording,
                             ButtonStyle style = Theme::kInfoButton);

// Each returns its window.
Object* BuildTuningWindow(Object* parent);
Object* BuildABTestWindow(Object* parent);
Object* BuildCheatWindow(Object* parent, Object* tuningWindow, Object* abTestWindow);

}  // namespace Tillory::Quornfield
