// Small behaviours that the world attaches to its objects.
#pragma once

#include <string>
#include <vector>

#include "core/language_type.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {
class Text;
}

namespace Tillory::Quornfield {

// Aims its object's LookAtConstraint at the main camera after a moment, then removes itself.
class LookAtAssigner : public Component {
 private:
  void Awake() override;
  void Assign();
};

// A trigger under the map that drops fallen boxes back onto a delivery point.
class RespawnItems : public Component {
 private:
  void OnTriggerEnter(Collider* other) override;
};

// Keeps its object's first orientation in the world while its parent turns.
class FixedWorldRotation : public Component {
 private:
  void Start() override;
  void LateUpdate() override;

  Quat initialRotation;
};

// A tutorial hand that moves into a row of a list whenever it is shown.
class HandTurnsChild : public Component {
 public:
  Vec3 _localPosition;
  Ref<Object> _Content;
  int index = 0;

 private:
  void OnEnable() override;
};

// One text in every language, in the order of LanguageType.
struct LanguageTextDatum {
  LanguageType _languageType{};
  std::vector<std::string> texts;

  const std::string& myString() const { return texts.at(static_cast<size_t>(_languageType)); }
};

// Tries out a change of term on a text.
class TempClass : public Component {
 public:
  Ref<Text> loc;

  void SendItem();
};

}  // namespace Tillory::Quornfield
