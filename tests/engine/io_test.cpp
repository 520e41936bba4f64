/*
 * Checks that files, preferences and sets of saves survive failures at each step of being written,
 * and that JSON records keep their form. Several tests arm Files::FailNthOperation with 1, 2, 3
 * and so on, and stop once a round ends with the failure still pending, since that round had fewer
 * operations. Background writes go through FileQueue and have to be drained before their results
 * are read. The preferences, the save set and the data folder are each held open by an object, and
 * the tests use scopes to close and reopen them.
 */
#include <gmock/gmock.h>

#include <future>
#include <map>
#include <thread>

#include "engine/io/file_queue.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/record.h"
#include "engine/io/save_set.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace Tillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Io : public EngineTest {
 protected:
  // The armed failure is shared by the whole process, so it is disarmed here lest it strike the
  // next test.
  ~Io() override { Files::FailNthOperation(0); }

  TemporaryFolder folder;
  const std::filesystem::path file = folder / "file";
};

TEST_F(Io, AWriteThatFailsAtAnyStepSaysSoAndLeavesTheOldBytes) {
  int failures = 0;
  for (int step = 1;; ++step) {
    Files::Write(file, "old");
    Files::FailNthOperation(step);
    bool written = true;
    try {
      Files::Write(file, "newer");
    } catch (const FileError&) {
      written = false;
      ++failures;
    }
    // A failure still pending means that the write was over before its turn came: steps 1 to 4
    // fail, and step 5 ends the loop.
    if (Files::FailurePending()) break;
    EXPECT_EQ(Files::Read(file), written ? "newer" : "old") << "step " << step;
    EXPECT_FALSE(Files::Exists(folder / "file.tmp"));
  }
  EXPECT_EQ(failures, 4) << "open, write, flush and rename";
}

TEST_F(Io, ReadingTellsMissingFromUnreadable) {
  EXPECT_EQ(Files::Read(file), std::nullopt);
  Files::Write(file, "12345");
  // The second argument limits the size, and five bytes exceed four.
  EXPECT_THROW(Files::Read(file, 4), FileError);
  EXPECT_THROW(Files::Read(folder.path), FileError);
}

TEST_F(Io, TheDataFolderServesOneGameAtATime) {
  {
    const DataFolder first(folder / "saves");
    EXPECT_THAT([&] { DataFolder second(folder / "saves"); }, ThrowsMessage<FileError>(HasSubstr("Another copy")));
    EXPECT_EQ(DataFolder::Path("a"), folder / "saves/a");
  }
  // The first holder gave the folder up at the end of its scope, so it can be opened again.
  EXPECT_NO_THROW(DataFolder(folder / "saves"));
  Files::Write(file, "");
  EXPECT_THAT([&] { DataFolder inFile(file / "saves"); }, ThrowsMessage<FileError>(HasSubstr("Cannot write")));
}

TEST_F(Io, PreferencesKeepTheirTypesAcrossRuns) {
  {
    const PreferencesFile store(file);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole", 40);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "{\"Zoë\"\n");
    // This byte is not valid UTF-8. It must not keep the other values from being saved.
    Preferences::SetString("broken", "\xff");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
  }
  const PreferencesFile store(file);
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  // The value 40 was stored as a float and must come back as one, so asking for an int yields the
  // default.
  EXPECT_EQ(Preferences::GetInt("whole", 3), 3);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetString("text"), "{\"Zoë\"\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Io, PreferencesReachTheDiskWithinASecondAndOnPause) {
  const PreferencesFile store(file);
  // The wait after this loop runs no frames, so the write must have been started within these 60.
  // It may hold an early value; the pause has to bring the file up to the last frame, 59.
  for (int frame = 0; frame < 60; ++frame) {
    Preferences::SetInt("frame", frame);
    Step();
  }
  while (!Files::Exists(file)) std::this_thread::yield();
  engine->Pause();
  EXPECT_EQ(Files::Read(file), R"({"frame":59})");
}

TEST_F(Io, DamagedPreferencesAreSetAsideForTheirLastGoodCopy) {
  for (const char* damage : {"", "{\"cash\":", "[1]"}) {
    {
      const PreferencesFile store(file);
      // Each round stores its own damage text as the value, so a copy left from an earlier round
      // would not pass.
      Preferences::SetString("cash", damage);
    }
    Files::Write(file, damage);
    const PreferencesFile store(file);
    EXPECT_EQ(Preferences::GetString("cash", "lost"), damage);
    EXPECT_EQ(Files::Read(folder / "file.unreadable"), damage);
  }
}

TEST_F(Io, PreferencesSurviveAFailureOfAnyFileOperation) {
  for (int step = 1;; ++step) {
    {
      const PreferencesFile store(file);
      Preferences::SetInt("cash", 0);
    }
    Files::FailNthOperation(step);
    {
      const PreferencesFile store(file);
      // The armed failure may strike while the file is being opened, and even then the old value
      // must be read.
      ASSERT_EQ(Preferences::GetInt("cash", -1), 0) << "step " << step;
      Preferences::SetInt("cash", step);
      Preferences::Flush();
    }
    if (Files::FailurePending()) break;
    const PreferencesFile store(file);
    // When the failure hits the flush, the value still has to reach the disk by the time the store
    // is closed.
    EXPECT_EQ(Preferences::GetInt("cash"), step) << "a failed write is tried again";
  }
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("Failed to save the preferences")));
}

TEST_F(Io, TheSavesWriterKeepsTheOrderAndReportsEachOutcomeOnTheThreadThatDrains) {
  std::promise<void> gate;
  std::vector<std::string> reports;
  // Makes a callback that notes its job's name and any failure, and checks that it runs on the
  // thread that made the test's calls, not on the writer's.
  const auto report = [&reports, caller = std::this_thread::get_id()](std::string name) {
    return [&reports, caller, name](const std::optional<std::string>& failure) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      reports.push_back(failure ? name + ": " + *failure : name);
    };
  };
  const auto bytes = [](std::string text) { return [text] { return text; }; };
  std::optional<std::string> aBeforeB;

  // The first job holds the writer, so that the others wait behind it.
  FileQueue::Post([opened = gate.get_future().share()] { opened.wait(); }, report("gate"));
  FileQueue::Write(folder / "a", bytes("a1"), report("a1"));
  // Nothing stands between this write and the last one to the same file, so a1 is dropped and
  // makes no report. The later a3 must not replace a2, because the job for b lies between them and
  // reads a.
  FileQueue::Write(folder / "a", bytes("a2"), report("a2"));
  FileQueue::Write(
      folder / "b",
      [&] {
        aBeforeB = Files::Read(folder / "a");
        return std::string("b1");
      },
      report("b1"));
  FileQueue::Write(folder / "a", bytes("a3"), report("a3"));
  FileQueue::Post([] { throw FileError("Cannot write c: No space left on device"); }, report("c"));
  // The first job still holds the writer, so there is nothing to report yet.
  FileQueue::ReportDone();
  EXPECT_THAT(reports, testing::IsEmpty());

  gate.set_value();
  FileQueue::Drain();
  EXPECT_THAT(reports, ElementsAre("gate", "a2", "b1", "a3", "c: Cannot write c: No space left on device"))
      << "a newer copy replaces only the one just before it";
  EXPECT_EQ(aBeforeB, "a2");
  EXPECT_EQ(Files::Read(folder / "a"), "a3");
  EXPECT_EQ(Files::Read(folder / "b"), "b1");
}

// Every step of writing a set is stopped in turn, as a sudden end would stop it: the next opening finds either the
// whole old set or the whole new one, and the next set after a stop is written whole again.
TEST_F(Io, ASetOfSavesStoppedAtAnyStepComesBackWhole) {
  const std::filesystem::path manifest = folder / SaveSet::kManifestName;
  std::map<std::string, std::string> now;
  // The address of this variable serves as the key under which parts join and leave; its value is
  // not used.
  const int owner = 0;
  const auto join = [&] {
    for (const char* name : {"a", "b", "c"}) {
      // The text is copied when the part is taken, so that later changes to the map cannot reach a
      // write that is still waiting.
      SaveSet::Join(&owner, folder / name,
                    [&now, name] { return SaveSet::Part::Of([text = now[name]] { return text; }); });
    }
  };
  const auto onDisk = [&] {
    std::string all;
    for (const char* name : {"a", "b", "c"}) all += Files::Read(folder / name).value_or("-");
    return all;
  };
  int stops = 0;
  for (int step = 1;; ++step) {
    {
      const SaveSet::SetFile set(manifest);
      join();
      now = {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}};
      SaveSet::Take();
      FileQueue::Drain();
      // Part b stays as it was, so a mixture of old and new would show up as a1b1c2 or a2b1c1.
      now = {{"a", "a2"}, {"b", "b1"}, {"c", "c2"}};
      Files::FailNthOperation(step);
      SaveSet::Take();
      FileQueue::Drain();
      SaveSet::Leave(&owner);
    }
    // This is read before disarming, which would clear the pending failure.
    const bool reached = !Files::FailurePending();
    Files::FailNthOperation(0);
    {
      // Opening the set again finishes or drops what was left half done, so the disk is read after
      // it.
      const SaveSet::SetFile reopened(manifest);
      const std::string found = onDisk();
      EXPECT_THAT(found, testing::AnyOf("a1b1c1", "a2b1c2")) << "step " << step;
      stops += found == "a1b1c1";
      join();
      now = {{"a", "a3"}, {"b", "b3"}, {"c", "c3"}};
      SaveSet::Take();
      FileQueue::Drain();
      EXPECT_EQ(onDisk(), "a3b3c3") << "step " << step;
      SaveSet::Leave(&owner);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      EXPECT_NE(entry.path().extension(), ".next") << "step " << step;
    }
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directories(folder.path);
    // Without a stop, the round has covered the whole of the writing, and no later step is left to
    // try.
    if (!reached) break;
  }
  EXPECT_GT(stops, 3) << "some stops fall before the set is named, and leave the old one";
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Io, TheBackUpIsACopyOfTheLastWholeSetAndWaitsForOne) {
  const SaveSet::SetFile set(folder / SaveSet::kManifestName);
  std::string a = "a1";
  const int owner = 0;
  SaveSet::Join(&owner, folder / "a", [&a] { return SaveSet::Part::Of([a] { return a; }); });
  SaveSet::Join(&owner, folder / "b", [] { return SaveSet::Part::Keep(); });
  const std::filesystem::path backUp = folder / "BackUpFiles";
  SaveSet::Take();
  // Part b is kept as it lies on the disk, where it does not exist yet. The copy therefore has to
  // wait and is made after the next set, with a2 in it.
  SaveSet::CopyInto(backUp, {"a", "b"});
  FileQueue::Drain();
  EXPECT_FALSE(Files::Exists(backUp / "a")) << "b is not on the disk yet";

  Files::Write(folder / "b", "b1");
  a = "a2";
  SaveSet::Take();
  FileQueue::Drain();
  EXPECT_EQ(Files::Read(backUp / "a"), "a2") << "the copy that waited is made after the next set";
  EXPECT_EQ(Files::Read(backUp / "b"), "b1");
  EXPECT_TRUE(Files::Exists(backUp / SaveSet::kManifestName));
  SaveSet::Leave(&owner);
}

TILLORY_ENUM(Kind, Small, Large)

struct Part {
  // A record without this key keeps the 3.
  uint8_t count = 3;
  Kind kind{};
};
TILLORY_RECORD(Part, count, kind)

struct Whole {
  std::string name;
  float price = 0;
  Vec3 position;
  std::vector<Part> parts;
  std::optional<bool> open;
};
// The order of the names here is the order of the keys in the text.
TILLORY_RECORD(Whole, name, price, position, parts, open)

TEST(Records, AreWrittenCompactlyInOrderAndReadBack) {
  const std::string text =
      R"({"name":"a\"{","price":0.1,"position":{"x":1.0,"y":-2.5,"z":0.0},"parts":[{"count":3,"kind":1},{"count":9,"kind":0}],"open":null})";
  // The float 0.1 is written in short form and whole coordinates keep their ".0". An enum becomes
  // its number and an empty optional becomes null. The second part gives just a count, so its kind
  // is 0.
  EXPECT_EQ(ToJsonText(Whole{"a\"{", 0.1f, {1, -2.5f, 0}, {{3, Kind::Large}, {9}}}), text);
  EXPECT_EQ(ToJsonText(FromJsonText<Whole>(text)), text);

  // Read leniently, an unknown key is skipped and missing ones keep their defaults. An enum may
  // also be given by name.
  const auto sparse = FromJsonText<Whole>(R"({"later":1,"price":2,"parts":[{"kind":"Large"}]})");
  EXPECT_EQ(sparse.price, 2);
  EXPECT_EQ(sparse.parts.at(0).count, 3);
  EXPECT_EQ(sparse.parts.at(0).kind, Kind::Large);
}

TEST(Records, ABadDocumentIsRefusedWithThePlace) {
  // The problem names the path to the value, such as parts[1].count for the second part. 1e99 is
  // too large for a float, and the long run of brackets must be refused before the nesting uses up
  // the stack.
  const std::map<std::string, std::string> problems{
      {R"({"parts":[{},{"count":256}]})", "parts[1].count: expected a number from 0 to 255"},
      {R"({"parts":[{"count":1.5}]})", "parts[0].count: expected a whole number"},
      {R"({"parts":[{"kind":"Huge"}]})", "parts[0].kind: unknown name"},
      {R"({"parts":[{"kind":2}]})", "parts[0].kind: not one of"},
      {R"({"position":[1,2]})", "position: expected 3 numbers"},
      {R"({"prize":1})", "prize: unknown key"},
      {R"({"price":1e99})", "overflow"},
      {"{\n\"name\"", "line 2"},
      {"[]", "expected an object"},
      {std::string(100'000, '['), "nested too deeply"}};
  for (const auto& [text, problem] : problems) {
    // The true asks for strict reading, which makes an unknown key an error.
    EXPECT_THAT([&] { FromJson<Whole>(Json::Parse(text), true); }, ThrowsMessage<FormatError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace Tillory
