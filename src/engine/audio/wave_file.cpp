/*
 * Streams float samples into a ".part" file next to the target, and reads float or 16-bit files
 * back as floats. WaveWriter first puts down a header for zero samples, counts what Write appends,
 * and on Close overwrites that header with the real sizes before renaming the file. Put and Get
 * copy values as they lie in memory, so both directions rely on a little-endian machine. ReadWave
 * walks the chunks in file order and decodes samples by the format read so far, so "fmt " has to
 * come before "data".
 */
#include "engine/audio/wave_file.h"

#include <fmt/core.h>
#include <fmt/std.h>

#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/io/files.h"

namespace Tillory {
namespace {

constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kIntegerFormat = 1;
// Everything before the first sample: 12 bytes up to "WAVE", 26 for the format chunk and 8 for the
// head of the data chunk.
constexpr uint32_t kHeaderBytes = 46;
constexpr size_t kMostBytes = size_t{4} << 30;

template <class T>
void Put(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string Header(int sampleRate, int channels, uint64_t samples) {
  // `samples` counts single floats, not frames, hence 4 bytes each. The cap leaves room for the
  // header, so the RIFF size below cannot wrap round in 32 bits.
  const auto dataBytes =
      static_cast<uint32_t>(std::min<uint64_t>(samples * 4, std::numeric_limits<uint32_t>::max() - kHeaderBytes));
  std::string bytes = "RIFF";
  Put<uint32_t>(bytes, kHeaderBytes - 8 + dataBytes);
  bytes += "WAVEfmt ";
  Put<uint32_t>(bytes, 18);  // Float samples have the longer form, with no extension.
  Put<uint16_t>(bytes, kFloatFormat);
  Put<uint16_t>(bytes, static_cast<uint16_t>(channels));
  Put<uint32_t>(bytes, static_cast<uint32_t>(sampleRate));
  Put<uint32_t>(bytes, static_cast<uint32_t>(sampleRate * channels * 4));
  Put<uint16_t>(bytes, static_cast<uint16_t>(channels * 4));
  Put<uint16_t>(bytes, 32);
  Put<uint16_t>(bytes, 0);
  bytes += "data";
  Put<uint32_t>(bytes, dataBytes);
  return bytes;
}

template <class T>
T Get(std::string_view bytes, size_t at) {
  T value{};
  // A field that would reach past the end reads as zero.
  if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

WaveWriter::WaveWriter(std::filesystem::path to, int rate, int channelCount)
    : path(std::move(to)), partial(path.string() + ".part"), sampleRate(rate), channels(channelCount) {
  file.open(partial, std::ios::binary | std::ios::trunc);
  if (!file) throw FileError(fmt::format("{} cannot be written", partial));
  file << Header(sampleRate, channels, 0);
}

WaveWriter::~WaveWriter() {
  // After Close the stream is no longer open and there is nothing to discard. Otherwise the
  // recording was abandoned, and its partial file goes.
  if (!file.is_open()) return;
  file.close();
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
}

void WaveWriter::Write(std::span<const float> samples) {
  file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
  samplesWritten += samples.size();
}

void WaveWriter::Close() {
  file.seekp(0);
  file << Header(sampleRate, channels, samplesWritten);
  file.close();
  std::error_code error;
  // The stream is tested after closing, because a failed write stays recorded in it and the last
  // flush happens in close. The rename runs only if all of that succeeded.
  if (!file || (std::filesystem::rename(partial, path, error), error))
    throw FileError(fmt::format("{} cannot be written", path));
}

Wave ReadWave(const std::filesystem::path& path) {
  const std::optional<std::string> read = Files::Read(path, kMostBytes);
  if (!read) throw FileError(fmt::format("{} does not exist", path));
  const std::string_view bytes = *read;
  if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw FileError(fmt::format("{} is no WAV file", path));
  Wave wave;
  uint16_t format = 0;
  uint16_t bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    // A chunk that claims more than the file holds is cut to what is there, so the copies below
    // stay inside `bytes`.
    const size_t length = std::min<size_t>(Get<uint32_t>(bytes, at + 4), bytes.size() - at - 8);
    const size_t body = at + 8;
    if (id == "fmt ") {
      format = Get<uint16_t>(bytes, body);
      wave.channels = Get<uint16_t>(bytes, body + 2);
      wave.sampleRate = static_cast<int>(Get<uint32_t>(bytes, body + 4));
      bits = Get<uint16_t>(bytes, body + 14);
    } else if (id == "data") {
      if (format == kFloatFormat && bits == 32) {
        wave.samples.resize(length / 4);
        std::memcpy(wave.samples.data(), bytes.data() + body, wave.samples.size() * 4);
      } else if (format == kIntegerFormat && bits == 16) {
        // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5; the top value, 32767, stays just
        // under 1.
        for (size_t i = 0; i + 1 < length; i += 2)
          wave.samples.push_back(static_cast<float>(Get<int16_t>(bytes, body + i)) / 32768.0f);
      }
    }
    // Chunks start at even offsets: a body of 5 bytes is followed by one byte of padding.
    at = body + length + (length & 1);
  }
  if (wave.channels <= 0 || wave.sampleRate <= 0 || wave.samples.empty())
    throw FileError(fmt::format("{} holds no 16-bit or float sound", path));
  return wave;
}

}  // namespace Tillory
