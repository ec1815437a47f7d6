/*
 * Helpers that let the headless runner, tests and benchmarks drive the game. BinaryDir and
 * MakeTempFolder find and make folders, and TempFolder owns a made folder for its lifetime,
 * optionally as the current folder. AdvanceToNextFrame and RunPass step the backend's virtual
 * clock and the game's main loop one frame at a time. RunPass relies on zuSystem::limiter, which
 * the game updates, and on the backend having been set up and the program started first.
 */
#include "tools/headless/harness.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <system_error>

#include "engine/system.h"
#include "game/shell/program.h"
#include "platform/headless/headless.h"

namespace headless {

// readlink does not NUL-terminate, so the string is built from the returned length n. The buffer
// is one byte short of PATH_MAX, and when the link cannot be read at all the current folder "./"
// is used. The substr keeps everything up to and including the last slash:
// "/opt/x/moksela-headless" gives "/opt/x/".
std::string BinaryDir() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string p(buf, static_cast<size_t>(n));
  return p.substr(0, p.rfind('/') + 1);
}

// On failure this returns an empty path, which TempFolder::Ok and Run test instead of catching an
// exception. mkdtemp replaces the six Xs in place, which is why the pattern is a mutable
// std::string passed through data().
std::filesystem::path MakeTempFolder(const std::string& what) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // The standard library makes no unique names; mkdtemp does, atomically.
  std::string pattern = (base / ("moksela-" + what + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

// The folder is entered only when it was made and `enter` is set. previous_ is recorded only after
// the change of folder succeeded, so the destructor goes back only to a folder that was really
// left.
TempFolder::TempFolder(const std::string& what, bool enter) : path_(MakeTempFolder(what)) {
  if (path_.empty() || !enter) return;
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) return;
  std::filesystem::current_path(path_, ec);
  if (!ec) previous_ = here;
}

// The old current folder is restored before removal, so the process is no longer inside the folder
// being deleted. Every step reports through ec and none throws, because a destructor must not
// throw.
TempFolder::~TempFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!previous_.empty()) fs::current_path(previous_, ec);
  if (path_.empty()) return;
  // A test may have taken the write bit away (to make a save fail); without
  // it nothing inside could be removed.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  // The walk stops at the first error. Any folder it did not reach keeps its permissions, and
  // remove_all may then leave part of the tree.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

// lastTick and ticksPerFrame are compared with NowMicros, so they share its unit. With lastTick
// 1000000, ticksPerFrame 16667 and now 1010000, the clock advances by 6667. When now is already
// 1020000, nothing is advanced.
void AdvanceToNextFrame(plat::HeadlessBackend& backend) {
  const auto& lim = zuSystem::limiter;
  const uint64_t due = static_cast<uint64_t>(lim.lastTick + lim.ticksPerFrame);
  if (backend.NowMicros() < due) backend.Advance(due - backend.NowMicros());
}

// The order matters. The frame is made due first, so the pass that follows runs exactly one frame.
// Queued messages are handled before the frame runs, and audio is drained last, after the frame
// has played its sounds.
bool RunPass(plat::HeadlessBackend& backend) {
  AdvanceToNextFrame(backend);
  if (!PumpMessages()) return false;
  if (zuSystem::active) MainLoopPass();
  backend.DrainAudio();
  return true;
}

}  // namespace headless
