// A fresh folder that is deleted with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Tillory {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tillory-test-XXXXXX";
    // mkdtemp puts the real name into the pattern in place, so the path can be read from it only
    // after this call has succeeded.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  // A copy would delete the folder while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

  std::filesystem::path path;
};

}  // namespace Tillory
