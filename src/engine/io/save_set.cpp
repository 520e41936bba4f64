#include "engine/io/save_set.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace Tillory::SaveSet {
namespace {

namespace fs = std::filesystem;

constexpr char kStagedSuffix[] = ".next";
constexpr float kRetrySeconds = 1;
// A part that stays in the middle of a change this long is taken as it was, rather than holding every save back.
constexpr float kLongestWaitSeconds = 10;

std::string Fingerprint(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  return fmt::format("{:016x}-{}", hash, bytes.size());
}

fs::path Staged(const fs::path& path) { return path.string() + kStagedSuffix; }

// What the writer's thread knows of one set. Only its jobs touch it.
struct Journal {
  int64_t moment = 0;
  // By file name, the fingerprint of each file of the last whole set.
  std::map<std::string, std::string> files;
  // By path, what this run last put there, and how the file looked just after.
  struct Written {
    std::string fingerprint;
    fs::file_time_type time;
    uintmax_t size = 0;
  };
  std::map<fs::path, Written> written;
};

Journal::Written Note(const fs::path& path, std::string fingerprint) {
  std::error_code error;
  return {std::move(fingerprint), fs::last_write_time(path, error), fs::file_size(path, error)};
}

bool StillAsWritten(const fs::path& path, const Journal::Written& written, const std::string& fingerprint) {
  std::error_code error;
  return written.fingerprint == fingerprint && fs::last_write_time(path, error) == written.time && !error &&
         fs::file_size(path, error) == written.size && !error;
}

std::map<fs::path, Journal>& Journals() {
  static std::map<fs::path, Journal> journals;
  return journals;
}

Journal ReadManifest(const fs::path& manifest) {
  Journal journal;
  try {
    const std::optional<std::string> text = Files::Read(manifest);
    if (!text) return journal;
    const Json json = Json::Parse(*text);
    if (const Json* moment = json.Find("moment"); moment && moment->If<int64_t>())
      journal.moment = *moment->If<int64_t>();
    const Json* files = json.Find("files");
    if (const auto* members = files ? files->If<Json::Members>() : nullptr) {
      for (const auto& [name, fingerprint] : *members) {
        if (const auto* text = fingerprint.If<std::string>()) journal.files[name] = *text;
      }
    }
  } catch (const std::runtime_error&) {
    // A manifest is written whole or not at all; one that cannot be read names no set, so no half set is finished.
    Files::SetAside(manifest);
    return {};
  }
  return journal;
}

void WriteManifest(const fs::path& manifest, const Journal& journal) {
  Json::Members files;
  for (const auto& [name, fingerprint] : journal.files) files.push_back({name, fingerprint});
  Json json;
  json.Set("moment", Json(journal.moment));
  json.Set("files", Json(std::move(files)));
  Files::Write(manifest, json.Dump());
}

// Finishes the set that the manifest names, and drops the files of one that it never named.
void Recover(const fs::path& manifest) {
  Journal& journal = Journals()[manifest] = ReadManifest(manifest);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(manifest.parent_path(), error)) {
    const fs::path staged = entry.path();
    if (staged.extension() != kStagedSuffix || !entry.is_regular_file(error)) continue;
    const fs::path target = staged.parent_path() / staged.stem();
    const auto named = journal.files.find(target.filename().string());
    const std::optional<std::string> bytes = Files::Read(staged);
    if (bytes && named != journal.files.end() && named->second == Fingerprint(*bytes)) {
      Files::Rename(staged, target);
      Log::Info("Finished writing {} of the last whole save", target.string());
    } else {
      Files::Remove(staged);
    }
  }
}

using Files_ = std::vector<std::pair<fs::path, std::string>>;

// Returns the paths whose bytes changed. On the writer's thread.
std::vector<fs::path> WriteSet(const std::optional<fs::path>& manifest, const Files_& files) {
  Journal& journal = Journals()[manifest.value_or(fs::path())];
  std::vector<fs::path> changed;
  // A file that is still as this run wrote it, byte for byte, is not written again.
  for (const auto& [path, bytes] : files) {
    const auto last = journal.written.find(path);
    if (last == journal.written.end() || !StillAsWritten(path, last->second, Fingerprint(bytes))) {
      changed.push_back(path);
    }
  }
  if (changed.empty()) return changed;
  try {
    if (!manifest) {
      for (const auto& [path, bytes] : files) {
        if (std::ranges::find(changed, path) == changed.end()) continue;
        Files::Write(path, bytes);
        journal.written[path] = Note(path, Fingerprint(bytes));
      }
      return changed;
    }
    for (const auto& [path, bytes] : files) {
      if (std::ranges::find(changed, path) != changed.end()) Files::Write(Staged(path), bytes);
    }
    ++journal.moment;
    for (const auto& [path, bytes] : files) journal.files[path.filename().string()] = Fingerprint(bytes);
    WriteManifest(*manifest, journal);
    for (const fs::path& path : changed) Files::Rename(Staged(path), path);
    for (const auto& [path, bytes] : files) journal.written[path] = Note(path, Fingerprint(bytes));
  } catch (...) {
    // What is on the disk is no longer known: the next set writes every file again.
    journal.written.clear();
    throw;
  }
  return changed;
}

// A set handed over and not yet begun takes in the files of a later one.
struct Pending {
  std::mutex mutex;
  bool begun = false;
  std::map<fs::path, FileQueue::Encoder> files;
  std::map<fs::path, FileQueue::Report> reports;
  std::vector<fs::path> changed;
};

struct Member {
  const void* owner;
  fs::path file;
  Provider provider;
  FileQueue::Report report;
};

struct State {
  std::vector<Member> members;
  std::vector<std::pair<const void*, std::function<void()>>> prepares;
  std::vector<std::function<void()>> listeners;
  bool requested = false;
  float retrySeconds = 0;
  float waitedSeconds = 0;
  std::shared_ptr<Pending> pending;
  std::optional<std::pair<fs::path, std::vector<std::string>>> copyWanted;
};

// The preferences are a part, and outlive the engine and its statics; so does this.
std::optional<fs::path> openManifest;
bool abandoned = false;
State state;

void Post(std::map<fs::path, FileQueue::Encoder> files, std::map<fs::path, FileQueue::Report> reports) {
  if (const std::shared_ptr<Pending>& last = state.pending) {
    const std::scoped_lock lock(last->mutex);
    if (!last->begun) {
      for (auto& [path, encode] : files) last->files[path] = std::move(encode);
      for (auto& [path, report] : reports) last->reports[path] = std::move(report);
      return;
    }
  }
  auto pending = std::make_shared<Pending>();
  pending->files = std::move(files);
  pending->reports = std::move(reports);
  state.pending = pending;
  FileQueue::Post(
      [pending, manifest = openManifest] {
        std::map<fs::path, FileQueue::Encoder> files;
        {
          const std::scoped_lock lock(pending->mutex);
          pending->begun = true;
          files = std::move(pending->files);
        }
        Files_ bytes;
        for (const auto& [path, encode] : files) bytes.emplace_back(path, encode());
        std::vector<fs::path> changed;
        try {
          changed = WriteSet(manifest, bytes);
        } catch (...) {
          for (const auto& [path, _] : bytes) pending->changed.push_back(path);
          throw;
        }
        pending->changed = std::move(changed);
      },
      [pending](const std::optional<std::string>& failure) {
        if (failure) state.retrySeconds = kRetrySeconds;
        for (const fs::path& path : pending->changed) {
          if (const auto found = pending->reports.find(path); found != pending->reports.end() && found->second) {
            found->second(failure);
          }
        }
      });
}

}  // namespace

void Join(const void* owner, fs::path file, Provider provider, FileQueue::Report report) {
  state.members.push_back({owner, std::move(file), std::move(provider), std::move(report)});
}

void BeforeTaking(const void* owner, std::function<void()> prepare) {
  state.prepares.emplace_back(owner, std::move(prepare));
}

void Leave(const void* owner) {
  std::erase_if(state.members, [owner](const Member& member) { return member.owner == owner; });
  std::erase_if(state.prepares, [owner](const auto& prepare) { return prepare.first == owner; });
}

void Request() { state.requested = true; }

bool Take() {
  if (abandoned) return true;
  // A prepare may itself ask for the set, which this taking answers.
  for (const auto& [owner, prepare] : std::vector(state.prepares)) prepare();
  std::map<fs::path, FileQueue::Encoder> files;
  std::map<fs::path, FileQueue::Report> reports;
  for (const Member& member : state.members) {
    Part part = member.provider();
    if (part.kind == Part::Kind::Later && state.waitedSeconds < kLongestWaitSeconds) {
      state.requested = true;
      return false;
    }
    if (part.kind == Part::Kind::Later) {
      Log::Error("Saved the shop without waiting any longer for {}", member.file.filename().string());
      continue;
    }
    if (part.kind != Part::Kind::Bytes) continue;
    files[member.file] = std::move(part.encode);
    reports[member.file] = member.report;
  }
  state.requested = false;
  state.waitedSeconds = 0;
  for (const auto& listener : std::vector(state.listeners)) listener();
  if (!files.empty()) Post(std::move(files), std::move(reports));
  if (auto copy = std::exchange(state.copyWanted, std::nullopt)) CopyInto(copy->first, std::move(copy->second));
  return true;
}

void EndOfFrame(float realSeconds) {
  if (state.retrySeconds > 0 && (state.retrySeconds -= realSeconds) <= 0) state.requested = true;
  if (!state.requested) return;
  if (!Take()) state.waitedSeconds += realSeconds;
}

void CopyInto(const fs::path& folder, std::vector<std::string> names) {
  if (!openManifest || abandoned) return;
  auto copied = std::make_shared<bool>(false);
  FileQueue::Post(
      [from = openManifest->parent_path(), folder, names, copied] {
        Files_ files;
        for (const std::string& name : names) {
          std::optional<std::string> bytes = Files::Read(from / name);
          if (!bytes) return;
          files.emplace_back(folder / name, std::move(*bytes));
        }
        WriteSet(folder / kManifestName, files);
        *copied = true;
      },
      // A set that is not whole yet, as in a new game, is copied as soon as one is.
      [folder, names, copied](const std::optional<std::string>&) {
        if (!*copied) state.copyWanted = {folder, names};
      });
}

void OnTaken(std::function<void()> listener) {
  state.listeners.clear();
  if (listener) state.listeners.push_back(std::move(listener));
}

void Abandon() {
  abandoned = true;
  state.requested = false;
  FileQueue::Abandon();
}

SetFile::SetFile(const fs::path& manifest, std::vector<fs::path> otherFolders) {
  abandoned = false;
  state.requested = false;
  state.retrySeconds = state.waitedSeconds = 0;
  state.pending.reset();
  state.copyWanted.reset();
  FileQueue::Resume();
  FileQueue::Post([manifest, otherFolders = std::move(otherFolders)] {
    Recover(manifest);
    for (const fs::path& folder : otherFolders) {
      if (Files::Exists(folder / kManifestName)) Recover(folder / kManifestName);
    }
  });
  FileQueue::Drain();
  openManifest = manifest;
}

SetFile::~SetFile() {
  FileQueue::Drain();
  openManifest.reset();
}

}  // namespace Tillory::SaveSet
