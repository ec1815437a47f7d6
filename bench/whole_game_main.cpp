// moksela-bench-whole-game KEY FILE: plays the whole game headless from the
// title to the end of the ending, as moksela-headless runs the whole-game
// scenario (Enter on the title, O for no death sequence, the level key KEY,
// then Z held to the end), times every pass and writes the passes to FILE
// (bench/whole_game.h). Run by the boss-fight benchmark, once a process.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_program.h"
#include "bench/whole_game.h"
#include "game/shell/state.h"
#include "platform/platform.h"
#include "tools/headless/harness.h"

namespace {

// A key of the script going down or up before the pass.
struct ScriptKey {
  long pass;
  plat::EventType type;
  int vk;
};

// False when the program did not start, quit, or did not get through the
// ending within the limit.
bool Play(int levelKey, wholegame::Header& header, std::vector<wholegame::Pass>& passes) {
  RunningProgram program;
  if (!program.Started()) return false;
  program.Backend().KeepFrames(false);  // as the runner: nothing reads the presented frames
  // A press is held for three passes, as the runner's `press` holds it.
  const ScriptKey keys[] = {
      {5, plat::EventType::KeyDown, plat::VK_RETURN}, {8, plat::EventType::KeyUp, plat::VK_RETURN},
      {30, plat::EventType::KeyDown, plat::VK_O},     {33, plat::EventType::KeyUp, plat::VK_O},
      {40, plat::EventType::KeyDown, levelKey},       {43, plat::EventType::KeyUp, levelKey},
      {60, plat::EventType::KeyDown, plat::VK_Z},
  };
  for (long pass = 0; pass < wholegame::kPassLimit; ++pass) {
    for (const ScriptKey& k : keys)
      if (k.pass == pass) program.Key(k.type, k.vk);
    // The boss is on in the passes that run the stage's boss zone: each of
    // them moves the boss and steps its move timer, and no other pass does
    // (the defeat's last pass sets the timer back with the stage's reset).
    const int scene = sceneState;
    const wholegame::StageBoss* stage = wholegame::StageBossOf(scene);
    const float timer = stage ? stage->boss->boss->moveTimer : 0.0f;
    const auto start = std::chrono::steady_clock::now();
    const bool running = headless::RunPass(program.Backend());
    const auto stop = std::chrono::steady_clock::now();
    if (!running) return false;
    passes.push_back({.micros = std::chrono::duration<double, std::micro>(stop - start).count(),
                      .scene = scene,
                      .bossFight = stage != nullptr && stage->boss->boss->moveTimer != timer});
    if (scene == kSceneEnding && sceneState != kSceneEnding) {
      header = {.score = score, .passes = static_cast<int32_t>(passes.size())};
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s KEY FILE\n", wholegame::kProgram);
    return 2;
  }
  wholegame::Header header{};
  std::vector<wholegame::Pass> passes;
  passes.reserve(wholegame::kPassLimit);
  if (!Play(std::atoi(argv[1]), header, passes)) {
    std::fprintf(stderr, "%s: the game did not run from the title to the end of the ending\n", wholegame::kProgram);
    return 1;
  }
  std::FILE* f = std::fopen(argv[2], "wb");
  const bool written = f != nullptr && std::fwrite(&header, sizeof header, 1, f) == 1 &&
                       std::fwrite(passes.data(), sizeof passes[0], passes.size(), f) == passes.size();
  if (f != nullptr && std::fclose(f) != 0) return 1;
  return written ? 0 : 1;
}
