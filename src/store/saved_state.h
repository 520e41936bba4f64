// What the loaders of rack.json and box.dat share: the choice among a save's copies, and the checks on its values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/firebase_file_storage_handler.h"
#include "core/item_type.h"
#include "engine/base/math.h"

namespace Tillory::Quornfield {

struct SaveSource {
  std::string fileName;
  FileType fileType{};
  // Throws on bytes that are not such a save.
  std::function<void(std::string_view bytes)> check;
  // Log lines: the first two are followed by the reason. A local failure without a line passes in silence.
  std::string localUnreadable;
  std::string cloudUnreadable;
  std::string downloadFailed;
};

// Calls `load` once, some time after the connection step has first finished.
void LoadAfterConnecting(Component* owner, float delaySeconds, std::function<Routine()> load);
// The bytes of the copy to play on with: the local file, the cloud copy, the backup or none. Never ends while the
// app is paused.
Task<std::optional<std::string>> ChooseSave(SaveSource source);

struct SavedPose {
  Vec3 position;
  Quat rotation;
};

// None for a place that is nowhere near the world.
std::optional<SavedPose> CheckedPose(Vec3 position, Quat rotation);
// None for a number that names no product.
std::optional<ItemType> CheckedProduct(int number);

}  // namespace Tillory::Quornfield
