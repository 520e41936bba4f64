#include "core/extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "platform/device.h"

namespace Tillory::Quornfield::Extensions {

std::string ToString_F2_InvariantCulture(float value) {
  // Rounded first, so that a half goes away from zero and a tiny debt does not read "-0.00".
  return fmt::format("{:.2f}", RoundOff(value, 2) + 0.0f);
}

std::string ToPriceInDeviceCulture(float value) {
  constexpr std::string_view kCommaLanguages[] = {"de", "es", "fr", "id", "it", "nl", "pl", "pt", "ru", "tr", "vi"};
  std::string text = fmt::format("${:.7g}", value);
  if (std::ranges::count(kCommaLanguages, Service<Device>().LanguageCode()) > 0) std::ranges::replace(text, '.', ',');
  return text;
}

float RoundOff(float value, int decimalPlaces) {
  const double scale = std::pow(10.0, decimalPlaces);
  return static_cast<float>(std::round(value * scale) / scale);
}

float RoundToDecimalPlaces_test(float value) { return std::nearbyint(std::trunc(value * 1000) / 10); }

Vec3 CalculateCurvedPosition(Vec3 initialPos, Vec3 finalPos, float t, float height) {
  return Lerp(initialPos, finalPos, t) + kUp * (std::sin(t * kPi) * height);
}

bool InCameraView(Vec3 position) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 point = camera->WorldToViewport(position);
  return point.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(Vec2(point));
}

bool IsPointerOverUIObject() {
  const auto touches = Input::Touches();
  return !touches.empty() && UI::TopAt(touches.front().position);
}

void ShowAndroidToast(std::string_view message) { Service<Device>().ShowToast(message); }

}  // namespace Tillory::Quornfield::Extensions
