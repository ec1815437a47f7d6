#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <deque>

namespace plat {
namespace {
Backend* current = nullptr;
std::deque<Event> posted;
bool keys[kKeyCount];

using Outcome = OpenedFile::Outcome;

ReadDirCall readDir = nullptr;

dirent* NextEntry(DIR* d) { return readDir ? readDir(d) : ::readdir(d); }

bool Stands(const std::string& p, bool folder) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && (!folder || S_ISDIR(st.st_mode));
}

FoundPath Missing() { return {Outcome::Missing, {}, std::strerror(ENOENT)}; }
FoundPath Refused(const std::string& why) { return {Outcome::Refused, {}, why}; }

// The entry of the folder `dir` (a prefix of a path: "" or ending in '/')
// that is `name` in any letter case; only a folder when `folder`. The exact
// name wins; two or more other spellings match none. A listing that cannot
// be made or ends early is no proof that the name is missing.
FoundPath MatchEntry(const std::string& dir, const std::string& name, bool folder) {
  std::string shown = dir.empty() ? "." : dir;
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return Refused("the folder " + shown + " could not be listed: " + std::strerror(errno));
  std::vector<std::string> found;
  bool exact = false;
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* e = NextEntry(d);
    if (!e) {
      error = errno;
      break;
    }
    if (::strcasecmp(e->d_name, name.c_str()) != 0 || (folder && !Stands(dir + e->d_name, true))) continue;
    exact = exact || name == e->d_name;
    found.emplace_back(dir + e->d_name);
  }
  ::closedir(d);
  if (error != 0) return Refused("the folder " + shown + " could not be listed: " + std::strerror(error));
  if (exact) return {Outcome::Opened, dir + name, {}};
  if (found.empty()) return Missing();
  if (found.size() == 1) return {Outcome::Opened, found[0], {}};
  // Folder order is no order at all: the same disk could pick another.
  std::sort(found.begin(), found.end());
  std::string listed;
  for (size_t i = 0; i < found.size(); ++i) listed += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + found[i];
  return Refused("ambiguous: " + listed + " match");
}

// The spelling of `path` that stands, one component at a time: one that
// stands as written is taken, any other is looked for in its folder.
FoundPath Resolve(const std::string& path) {
  if (path.empty() || Stands(path, false)) return {Outcome::Opened, path, {}};
  std::string out;
  size_t pos = 0;
  if (path[0] == '/') {
    out = "/";
    pos = 1;
  }
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(pos, slash - pos);
    const bool folder = slash < path.size();  // something follows it
    pos = slash + 1;
    if (part.empty()) continue;
    std::string candidate = out + part;
    if (!Stands(candidate, folder)) {
      FoundPath match = MatchEntry(out, part, folder);
      if (match.outcome != Outcome::Opened) return match;
      candidate = match.path;
    }
    out = candidate;
    if (folder) out += '/';
  }
  return {Outcome::Opened, out, {}};
}
}  // namespace

Backend& backend() { return *current; }
void SetBackend(Backend* b) { current = b; }
bool HasBackend() { return current != nullptr; }

void PostEvent(const Event& e) { posted.push_back(e); }

bool PollEvent(Event& e) {
  if (!posted.empty()) {
    e = posted.front();
    posted.pop_front();
    return true;
  }
  if (!current || !current->PollEvent(e)) return false;
  if (e.type == EventType::KeyDown || e.type == EventType::SysKeyDown) SetKeyDown(e.vk, true);
  if (e.type == EventType::KeyUp || e.type == EventType::SysKeyUp) SetKeyDown(e.vk, false);
  return true;
}

bool KeyIsDown(int vk) { return vk >= 0 && vk < kKeyCount && keys[vk]; }

void SetKeyDown(int vk, bool down) {
  if (vk < 0 || vk >= kKeyCount) return;
  keys[vk] = down;
  // The generic Shift and Ctrl keys read as down while either side is.
  if (vk == VK_LSHIFT || vk == VK_RSHIFT) keys[VK_SHIFT] = keys[VK_LSHIFT] || keys[VK_RSHIFT];
  if (vk == VK_LCONTROL || vk == VK_RCONTROL) keys[VK_CONTROL] = keys[VK_LCONTROL] || keys[VK_RCONTROL];
}

void ClearKeys() {
  for (bool& k : keys) k = false;
}

FoundPath FindPath(const std::string& path) {
  FoundPath found = Resolve(path);
  if (found.outcome != Outcome::Opened) found.path = path;
  return found;
}

std::string ResolvePath(const std::string& path) { return FindPath(path).path; }

void SetReadDirForTest(ReadDirCall call) { readDir = call; }

namespace {

const char kNotRegular[] = "not a regular file";

// A file from outside held open to read, or why not.
struct Held {
  Outcome outcome = Outcome::Missing;
  int fd = -1;
  struct stat st {};
  std::string why;
};

Held NotHeld(Outcome outcome, const std::string& why) {
  Held h;
  h.outcome = outcome;
  h.why = why;
  return h;
}

// Opened without waiting: a pipe with no writer, or a device that waits for
// one, would otherwise hold the open for ever before fstat could refuse it.
// A name that is not there as written is looked for in any letter case.
// The regular file is then set back to ordinary reads.
Held OpenRegular(const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  Held h;
  h.fd = ::open(path.c_str(), kFlags);
  if (h.fd < 0 && errno == ENOENT) {
    const FoundPath found = Resolve(path);
    if (found.outcome != Outcome::Opened) return NotHeld(found.outcome, found.why);
    // Found as written, yet not there to open: a dangling link.
    if (found.path == path) return NotHeld(Outcome::Missing, std::strerror(ENOENT));
    h.fd = ::open(found.path.c_str(), kFlags);
  }
  if (h.fd < 0) {
    const int error = errno;
    return NotHeld(error == ENOENT ? Outcome::Missing : Outcome::Refused, std::strerror(error));
  }
  if (::fstat(h.fd, &h.st) != 0)
    h.why = std::strerror(errno);
  else if (!S_ISREG(h.st.st_mode))
    h.why = kNotRegular;
  if (!h.why.empty()) {
    ::close(h.fd);
    return NotHeld(Outcome::Refused, h.why);
  }
  ::fcntl(h.fd, F_SETFL, ::fcntl(h.fd, F_GETFL) & ~O_NONBLOCK);
  h.outcome = Outcome::Opened;
  return h;
}

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

OpenedFile OpenFile(const std::string& path) {
  Held h = OpenRegular(path);
  OpenedFile opened{h.outcome, nullptr, h.why};
  if (h.outcome != Outcome::Opened) return opened;
  opened.file.reset(::fdopen(h.fd, "rb"));
  if (!opened.file) {
    opened = {Outcome::Refused, nullptr, std::strerror(errno)};
    ::close(h.fd);
  }
  return opened;
}

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error) {
  bytes.clear();
  Held h = OpenRegular(path);
  if (h.outcome != Outcome::Opened)
    return Refuse(error, h.why == kNotRegular ? h.why : "cannot open the file (" + h.why + ")");
  const int fd = h.fd;
  const struct stat& st = h.st;
  std::string why;
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    why = "file too large (" + std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes) + ")";
  } else {
    // A file that grows meanwhile is read as far as its size when it was
    // looked at, one that shrinks as far as it goes.
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n == 0) break;
      if (n > 0) {
        got += static_cast<size_t>(n);
      } else if (errno != EINTR) {
        why = std::string("cannot read the file (") + std::strerror(errno) + ")";
        break;
      }
    }
    bytes.resize(why.empty() ? got : 0);
  }
  ::close(fd);
  return why.empty() || Refuse(error, why);
}

std::string Backend::SystemDir() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return std::string(config) + "/";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/";
}

uint64_t DiskFreeBytes(const std::string& path) {
  struct statvfs st;
  if (::statvfs(path.empty() ? "." : path.c_str(), &st) != 0) return 0;
  return static_cast<uint64_t>(st.f_bavail) * static_cast<uint64_t>(st.f_frsize);
}

uint64_t FreeMemoryBytes() {
  // What the kernel estimates programs can still have without swapping;
  // plain free memory where it does not say.
  if (FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    unsigned long long kb = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) found = std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1;
    std::fclose(f);
    if (found) return static_cast<uint64_t>(kb) * 1024;
  }
  struct sysinfo info;
  if (::sysinfo(&info) != 0) return 0;
  return static_cast<uint64_t>(info.freeram) * info.mem_unit;
}

SystemVersion GetSystemVersion() {
  SystemVersion v;
  struct utsname u;
  if (::uname(&u) != 0) return v;
  v.isLinux = std::strcmp(u.sysname, "Linux") == 0;
  std::sscanf(u.release, "%d.%d", &v.major, &v.minor);
  return v;
}

}  // namespace plat
