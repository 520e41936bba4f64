// Sound as WAV files: a recording streamed out as it is rendered, and a file read back to be measured.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace Tillory {

// 32-bit float samples, interleaved. The file takes its name only once it is whole, on Close.
class WaveWriter {
 public:
  // Throws FileError.
  WaveWriter(std::filesystem::path path, int sampleRate, int channels);
  ~WaveWriter();
  WaveWriter(const WaveWriter&) = delete;
  WaveWriter& operator=(const WaveWriter&) = delete;

  void Write(std::span<const float> samples);
  // Throws FileError.
  void Close();

 private:
  std::filesystem::path path;
  std::filesystem::path partial;
  std::ofstream file;
  int sampleRate;
  int channels;
  uint64_t samplesWritten = 0;
};

struct Wave {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // Interleaved, in -1..1.
};

// 16-bit or 32-bit float. Throws FileError.
Wave ReadWave(const std::filesystem::path& path);

}  // namespace Tillory
