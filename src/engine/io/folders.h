// The two places where the game keeps files: the player's data folder, and the read-only folder beside the program.
#pragma once

#include <filesystem>
#include <string_view>

namespace Tillory {

// The folder of the saves. It is open, and locked against a second copy of the game, while this object lives.
class DataFolder {
 public:
  // Makes the folder. Throws FileError when it cannot be written or is in use.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // $XDG_DATA_HOME/tillory.
  static std::filesystem::path Default();
  // `name` inside the open folder; an absolute `name` stays as it is.
  static std::filesystem::path Path(const std::filesystem::path& name);

 private:
  int lock = -1;
};

// `name` inside content/ or assets/ beside the program.
std::filesystem::path ContentPath(std::string_view name);
std::filesystem::path AssetPath(std::string_view name);

}  // namespace Tillory
