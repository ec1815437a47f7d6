// The program started for a benchmark, as moksela-headless runs it.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>

#include "engine/system.h"
#include "game/shell/program.h"
#include "platform/headless/headless.h"
#include "tools/headless/harness.h"

// The program started on the headless platform with the stand-in assets
// and the silent sound device, as moksela-headless runs it, in a folder of
// its own; shut down when the object goes. A benchmark given to it is
// skipped when the program does not start.
class RunningProgram {
 public:
  RunningProgram() : backend_(headless::BinaryDir(), 1000000000) {
    plat::SetBackend(&backend_);
    backend_.EnableAudio(true);
    folder_.emplace("bench", true);
    zuSystem::StartUp();
    started_ = ProgramStart("");
  }
  explicit RunningProgram(benchmark::State& state) : RunningProgram() {
    if (!started_) state.SkipWithError("the program did not start");
  }
  ~RunningProgram() {
    if (started_) {
      zuSystem::Shutdown();
      headless::RunPass(backend_);
    }
    plat::SetBackend(nullptr);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }
  plat::HeadlessBackend& Backend() { return backend_; }
  void Key(plat::EventType type, int vk) {
    plat::Event e;
    e.type = type;
    e.vk = vk;
    backend_.Queue(e);
  }

 private:
  plat::HeadlessBackend backend_;
  std::optional<headless::TempFolder> folder_;
  bool started_ = false;
};
