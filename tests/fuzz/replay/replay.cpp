// Stands in for libFuzzer in an ordinary build: feeds a fuzzer the files it is given, every cut of them short, and
// each of them with one byte turned over, so that every test run tries a few thousand damaged saves.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (!std::filesystem::is_directory(argv[i])) {
      files.emplace_back(argv[i]);
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }

  size_t inputs = 0;
  for (const std::filesystem::path& file : files) {
    const std::string bytes = ReadAll(file);
    for (size_t length = 0; length <= bytes.size(); ++length, ++inputs) Feed(bytes.substr(0, length));
    for (size_t at = 0; at < bytes.size(); ++at, ++inputs) {
      std::string flipped = bytes;
      flipped[at] = static_cast<char>(~flipped[at]);
      Feed(flipped);
    }
  }
  std::printf("%zu inputs from %zu files\n", inputs, files.size());
  return 0;
}
