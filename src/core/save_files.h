// What the owners of shop.dat, rack.json and box.dat have in common: their copies and their developer presets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace Tillory::Quornfield::SaveFiles {

inline constexpr float kBackUpSeconds = 30;

std::filesystem::path Main(std::string_view fileName);
std::filesystem::path BackUp(std::string_view fileName);

// Logs when there is no backup folder.
bool BackUpFolderExists();
// Write on a pool thread, into "BackUpFiles" and "Server". They throw FileError.
Routine WriteBackUp(std::string fileName, std::string bytes);
Routine WriteServerCopy(std::string fileName, std::string bytes);

// Copies content/presets/NAME over the main file.
void SaveDatFilesToPersistentPath(std::string_view fileName);

}  // namespace Tillory::Quornfield::SaveFiles
