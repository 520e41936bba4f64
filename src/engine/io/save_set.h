// The saves as one set: every file of the game's state is taken at one moment, at the end of a frame, and reaches the
// disk as a whole, so that however the game ends, the next start finds the files of one moment and never a mix of
// two. A small record of our own, the set's manifest, names the bytes of every file of the last whole set.
//
// Writing a set: each changed file goes to NAME.next; then the manifest names the new set; then each NAME.next is
// renamed over NAME. A start that finds NAME.next files finishes the renames of the set that the manifest names, and
// deletes the files of a set that it does not name. Without an open manifest (tests of one file) the files are simply
// written one after another.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/file_queue.h"

namespace Tillory::SaveSet {

// What a part of the set gives when the set is taken.
struct Part {
  enum class Kind {
    // The encoder makes the file as it is now.
    Bytes,
    // The file on the disk is still true (its owner has not loaded yet, or has nothing of its own).
    Keep,
    // The part is in the middle of a change: the whole set waits for a later frame.
    Later,
  };
  Kind kind = Kind::Keep;
  FileQueue::Encoder encode;

  static Part Of(FileQueue::Encoder encode) { return {Kind::Bytes, std::move(encode)}; }
  static Part Keep() { return {}; }
  static Part Later() { return {Kind::Later, {}}; }
};
using Provider = std::function<Part()>;

// Makes `file` a part of the set until Leave(owner). `report` hears, on the main thread, how each writing of the
// file went. Main thread.
void Join(const void* owner, std::filesystem::path file, Provider provider, FileQueue::Report report = {});
// Runs before every taking of the set, so that an owner can bring another part up to date (the order queue keeps its
// entries in the preferences).
void BeforeTaking(const void* owner, std::function<void()> prepare);
void Leave(const void* owner);

// The set is taken at the end of this frame.
void Request();
// Takes the set now and hands it to the saves' writer. False when a part asked for a later frame.
bool Take();
// The engine, at the end of every frame: takes the set when it was asked for.
void EndOfFrame(float realSeconds);
// Hands the writer a copy of the files `names` of the last whole set, which lie beside the manifest, into `folder`,
// as a set of their own. Nothing is copied while one of them is missing.
void CopyInto(const std::filesystem::path& folder, std::vector<std::string> names);

// Heard after each taking, on the main thread, before the writer has the set. One listener; none calls it off.
void OnTaken(std::function<void()> listener);

// As a sudden end leaves it: nothing more is taken or written until the next SetFile opens.
void Abandon();

// Keeps the set's manifest at `manifest` while it lives. Opening finishes or drops the set that a sudden end left
// half written, beside the manifest and in `otherFolders` (the backups), before anything is read.
class SetFile {
 public:
  explicit SetFile(const std::filesystem::path& manifest, std::vector<std::filesystem::path> otherFolders = {});
  ~SetFile();
  SetFile(const SetFile&) = delete;
  SetFile& operator=(const SetFile&) = delete;
};

// The manifest's name, beside the files of its set.
inline constexpr char kManifestName[] = "save_set.json";

}  // namespace Tillory::SaveSet
