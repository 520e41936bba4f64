// The saves' own writer: one thread that writes files one after another, in the order they were handed over, so that
// the frame that saves never waits for the disk, and whatever a sudden end leaves on the disk is the state of some
// moment of the game. The frame hands over what to write; the disk has it once Drain returns.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Tillory::FileQueue {

// Runs on the writer's thread. What it throws is its failure.
using Job = std::function<void()>;
// Makes a file's bytes, on the writer's thread, from a copy of what the frame had.
using Encoder = std::function<std::string()>;
// Runs on the thread that drains, once the job has run: with the message of its failure, or with none.
using Report = std::function<void(const std::optional<std::string>& failure)>;

// A job with a `key` takes the place of the last job still waiting if that has the same key, as nothing stands between
// the two. Any thread.
void Post(Job job, Report report = {}, std::string key = {});
// Files::Write of what `encode` makes, on the writer's thread; a newer copy of the same file replaces one that still
// waits at the end.
void Write(std::filesystem::path path, Encoder encode, Report report = {});

// Returns once every job handed over has run, and then runs their reports. Main thread.
void Drain();
// Runs the reports of the jobs that have run, without waiting. Main thread.
void ReportDone();

// As a sudden end leaves it: the jobs that still wait are dropped, with their reports, and so is every job handed
// over until Resume. The one that runs finishes. Main thread.
void Abandon();
void Resume();

// For the sudden-end tests: the writer kills the process at the `step`th file step of the `job`th job from now (the
// steps of Files), or, with `step` 0 or a job of fewer steps, just after that job. 0 calls it off.
void DieInJob(int job, int step);

}  // namespace Tillory::FileQueue
