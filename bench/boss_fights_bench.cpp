// The boss fights as the game really plays them: the whole game headless
// from the title to the end of the ending, every pass timed, each run in a
// process of its own (moksela-bench-whole-game, bench/whole_game.h).
//
// The game is deterministic, so pass k is the same frame in every run, and
// the least of its times over the runs is its cost without the machine's
// noise (the runs are checked to play the same game). The figures are those
// of the passes of the boss fights: the busiest (the benchmark's time), its
// stage and pass, the busiest of each stage reached, the busiest but for the
// last pass of each fight, the 99th percentile and the mean; and the mean
// pass of the stages beside them. The argument is the
// number of runs. Compare with BM_Memcpy_Screen of the same run
// (draw_bench.cpp).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/whole_game.h"
#include "platform/platform.h"
#include "tools/headless/harness.h"

extern char** environ;

namespace {

using wholegame::Pass;

// One whole game in a new process; false when it failed or wrote no
// whole record of its passes.
bool PlayWholeGame(int levelKey, const std::string& file, wholegame::Header& header, std::vector<Pass>& passes) {
  const std::string program = headless::BinaryDir() + wholegame::kProgram;
  const std::string key = std::to_string(levelKey);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(key.c_str()), const_cast<char*>(file.c_str()),
                  nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return false;
  bool read =
      std::fread(&header, sizeof header, 1, f) == 1 && header.passes > 0 && header.passes <= wholegame::kPassLimit;
  if (read) {
    passes.resize(static_cast<std::size_t>(header.passes));
    read = std::fread(passes.data(), sizeof passes[0], passes.size(), f) == passes.size();
  }
  std::fclose(f);
  return read;
}

bool SameGame(const std::vector<Pass>& a, const std::vector<Pass>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Pass& p, const Pass& q) { return p.scene == q.scene && p.bossFight == q.bossFight; });
}

double Mean(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

// The value with `share` of the values at or below it (nearest rank).
double Percentile(std::vector<double> v, double share) {
  if (v.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(rank), v.end());
  return v[rank];
}

void BM_RealBossFights(benchmark::State& state, int levelKey) {
  const int runs = static_cast<int>(state.range(0));
  const headless::TempFolder folder("bench-passes");
  const std::string file = folder.Dir() + "passes";
  for (auto _ : state) {
    // The least time of each pass over the runs, in the passes of the first.
    std::vector<Pass> least, passes;
    wholegame::Header first{}, header{};
    for (int r = 0; r < runs; ++r) {
      if (!PlayWholeGame(levelKey, file, r == 0 ? first : header, r == 0 ? least : passes)) {
        state.SkipWithError("the whole game did not run to the end");
        return;
      }
      if (r == 0) continue;
      if (header.score != first.score || !SameGame(passes, least)) {
        state.SkipWithError("the runs did not play the same game");
        return;
      }
      for (std::size_t k = 0; k < least.size(); ++k) least[k].micros = std::min(least[k].micros, passes[k].micros);
    }

    // The busiest pass of all the fights, and the busiest but for the last
    // pass of each fight: the defeat's end, which resets the stage and
    // starts the way to the next scene.
    std::vector<double> boss, stages;
    std::size_t busiest = 0, busiestInFight = 0;
    for (std::size_t k = 0; k < least.size(); ++k) {
      if (wholegame::StageBossOf(least[k].scene) != nullptr) stages.push_back(least[k].micros);
      if (least[k].bossFight == 0) continue;
      boss.push_back(least[k].micros);
      if (boss.size() == 1 || least[k].micros > least[busiest].micros) busiest = k;
      const bool endsFight = k + 1 == least.size() || least[k + 1].bossFight == 0;
      if (!endsFight && (least[busiestInFight].bossFight == 0 || least[k].micros > least[busiestInFight].micros))
        busiestInFight = k;
    }
    if (boss.empty()) {
      state.SkipWithError("no boss fight was played");
      return;
    }
    for (const wholegame::StageBoss& s : wholegame::kStageBosses) {
      const Pass* most = nullptr;
      for (const Pass& p : least)
        if (p.bossFight != 0 && p.scene == s.scene && (most == nullptr || p.micros > most->micros)) most = &p;
      if (most == nullptr) continue;  // not reached in this game
      state.counters[std::string(s.name) + "_max_us"] = most->micros;
      state.counters[std::string(s.name) + "_pass"] = static_cast<double>(most - least.data());
    }
    state.counters["in_fight_max_us"] = least[busiestInFight].micros;
    state.counters["in_fight_max_pass"] = static_cast<double>(busiestInFight);
    state.counters["boss_p99_us"] = Percentile(boss, 0.99);
    state.counters["boss_mean_us"] = Mean(boss);
    state.counters["boss_passes"] = static_cast<double>(boss.size());
    state.counters["stage_mean_us"] = Mean(stages);
    state.counters["score"] = first.score;
    state.SetLabel(std::string("busiest: ") + wholegame::StageBossOf(least[busiest].scene)->name + " pass " +
                   std::to_string(busiest));
    state.SetIterationTime(least[busiest].micros / 1e6);
  }
}
BENCHMARK_CAPTURE(BM_RealBossFights, level1, int{plat::VK_F1})
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RealBossFights, level3, int{plat::VK_F2})
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
