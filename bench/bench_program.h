// The program started for a benchmark, as moksela-headless runs it: the
// headless backend, the stand-in assets, the start-up of every service.
// A failed start marks the benchmark skipped; ok() says whether to go on.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/program.h"
#include "platform/headless/headless.h"
#include "tools/headless/harness.h"

class BenchProgram {
 public:
  explicit BenchProgram(benchmark::State& state) : backend_(headless::BinaryDir(), 1000000000) {
    plat::SetBackend(&backend_);
    zuSystem::StartUp();
    ok_ = ProgramStart("");
    if (!ok_) state.SkipWithError("the program did not start");
  }
  ~BenchProgram() {
    if (ok_) zuDraw::Release();
    plat::SetBackend(nullptr);
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;
  bool ok() const { return ok_; }

 private:
  plat::HeadlessBackend backend_;
  bool ok_ = false;
};
