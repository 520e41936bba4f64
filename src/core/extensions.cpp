/*
 * Turns numbers and event values into text and answers small questions about arcs, the camera and
 * touches. ToText decides how an event value is written; both text forms of an event go through
 * it, the single-line one by way of Join, so they spell a value alike. Nothing is kept between
 * calls: device, touches and camera are asked afresh.
 */
#include "core/extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "platform/device.h"

namespace Tillory {
namespace {

std::string Join(const EventParameters& parameters, std::string_view between) {
  std::string text;
  for (const auto& [name, value] : parameters) {
    text += fmt::format("{}{}{}{}", text.empty() ? "" : ", ", name, between, ToText(value));
  }
  return text;
}

}  // namespace

std::string ToText(const EventValue& value) {
  // fmt would write "true" in lower case, so a bool is answered before the visit.
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string Extensions::ToString_F2_InvariantCulture(float value) {
  // Rounded first, so that a half goes away from zero and a tiny debt does not read "-0.00".
  return fmt::format("{:.2f}", RoundOff(value, 2) + 0.0f);
}

std::string Extensions::ToPriceInDeviceCulture(float value) {
  constexpr std::string_view kCommaLanguages[] = {"de", "es", "fr", "id", "it", "nl", "pl", "pt", "ru", "tr", "vi"};
  // Seven significant digits hide the float's noise: 4.99f gives "$4.99", not "$4.98999977".
  std::string text = fmt::format("${:.7g}", value);
  if (std::ranges::count(kCommaLanguages, Service<Device>().LanguageCode()) > 0) std::ranges::replace(text, '.', ',');
  return text;
}

// 0.125 to two places: 12.5 becomes 13, then 0.13.
float Extensions::RoundOff(float value, int decimalPlaces) {
  const double scale = std::pow(10.0, decimalPlaces);
  return static_cast<float>(std::round(value * scale) / scale);
}

// 0.1259 becomes 125, then 12.5, and returns as 12, not 0.12.
float Extensions::RoundToDecimalPlaces_test(float value) { return std::nearbyint(std::trunc(value * 1000) / 10); }

Vec3 Extensions::CalculateCurvedPosition(Vec3 initialPos, Vec3 finalPos, float t, float height) {
  return Lerp(initialPos, finalPos, t) + kUp * (std::sin(t * kPi) * height);
}

bool Extensions::InCameraView(Vec3 position) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 point = camera->WorldToViewport(position);
  // A point behind the camera can still land inside the unit square, hence the test of z.
  return point.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(Vec2(point));
}

bool Extensions::IsPointerOverUIObject() {
  // Only the first touch counts; without one the answer is false.
  const auto touches = Input::Touches();
  return !touches.empty() && UI::TopAt(touches.front().position);
}

void Extensions::ShowAndroidToast(std::string_view message) { Service<Device>().ShowToast(message); }

TextParameters Extensions::ToStringDictionary(const EventParameters& parameters) {
  TextParameters texts;
  for (const auto& [name, value] : parameters) texts.emplace_back(name, ToText(value));
  return texts;
}

std::string Extensions::ToSingleString(const EventParameters& parameters) { return Join(parameters, ": "); }

}  // namespace Tillory
