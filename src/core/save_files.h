// What the owners of shop.dat, rack.json and box.dat have in common: their copies and their developer presets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/io/file_queue.h"
#include "engine/io/save_set.h"

namespace Tillory::Quornfield::SaveFiles {

inline constexpr float kBackUpSeconds = 30;

std::filesystem::path Main(std::string_view fileName);
std::filesystem::path BackUp(std::string_view fileName);

// Hands the main file to the saves' writer, behind every file handed over before it; `report` logs the outcome.
// Pause, a reload and the end of the run wait until it is on the disk.
void WriteMain(std::string_view fileName, FileQueue::Encoder encode, FileQueue::Report report);

// Logs when there is no backup folder.
bool BackUpFolderExists();
// Copies shop.dat, rack.json and box.dat of the last whole set of saves into "BackUpFiles", as one set.
void BackUpTheSet();
// Writes on a pool thread, into "Server". Throws FileError.
Routine WriteServerCopy(std::string fileName, std::string bytes);

// Copies content/presets/NAME over the main file.
void SaveDatFilesToPersistentPath(std::string_view fileName);

}  // namespace Tillory::Quornfield::SaveFiles
