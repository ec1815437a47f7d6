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

ReadDirCall readDir = nullptr;

dirent* NextEntry(DIR* d) { return readDir ? readDir(d) : ::readdir(d); }

std::string Shown(const std::string& dir) {
  std::string shown = dir.empty() ? "." : dir;
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  return shown;
}

// What stands at a spelling, through links.
enum class Seen { Folder, Other, Nothing, Unknown };

Seen Look(const std::string& p, int& error) {
  struct stat st;
  if (::stat(p.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? Seen::Folder : Seen::Other;
  error = errno;
  // ENOENT: nothing there, or a link to nothing. Anything else (no right to
  // look, a loop of links, a failing disk) tells nothing of what is there.
  return error == ENOENT ? Seen::Nothing : Seen::Unknown;
}

FoundPath NotFound(Lookup outcome, const std::string& why) { return {outcome, {}, false, why, {}}; }
FoundPath CannotLook(const std::string& p, int error) {
  return NotFound(Lookup::Refused, "cannot look at " + p + " (" + std::strerror(error) + ")");
}
FoundPath FoundAt(const std::string& p, Seen seen) { return {Lookup::Found, p, seen == Seen::Folder, {}, {}}; }

bool List(const std::string& dir, std::vector<std::string>& names, std::string& why) {
  names.clear();
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) {
    why = "the folder " + Shown(dir) + " could not be listed: " + std::strerror(errno);
    return false;
  }
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* e = NextEntry(d);
    if (!e) {
      error = errno;
      break;
    }
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  ::closedir(d);
  if (error == 0) return true;
  why = "the folder " + Shown(dir) + " could not be listed: " + std::strerror(error);
  names.clear();
  return false;
}

// The spelling of `name` in the folder `dir` (a prefix of a path: "" or
// ending in '/') when it does not stand as written: every other spelling is
// looked at, and only a folder counts when `folder`.
FoundPath MatchEntry(const std::string& dir, const std::string& name, bool folder) {
  std::vector<std::string> names;
  std::string why;
  if (!List(dir, names, why)) return NotFound(Lookup::Refused, why);
  std::vector<std::string> found;
  Seen kind = Seen::Nothing;
  for (const std::string& entry : names) {
    if (entry == name || ::strcasecmp(entry.c_str(), name.c_str()) != 0) continue;
    int error = 0;
    const Seen seen = Look(dir + entry, error);
    if (seen == Seen::Unknown) return CannotLook(dir + entry, error);
    if (seen == Seen::Nothing || (folder && seen != Seen::Folder)) continue;
    kind = seen;
    found.push_back(dir + entry);
  }
  if (found.empty()) return NotFound(Lookup::Missing, std::strerror(ENOENT));
  if (found.size() == 1) return FoundAt(found[0], kind);
  // Folder order is no order at all: the same disk could pick another.
  std::sort(found.begin(), found.end());
  std::string listed;
  for (size_t i = 0; i < found.size(); ++i) listed += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + found[i];
  FoundPath ambiguous = NotFound(Lookup::Ambiguous, "ambiguous: " + listed + " match");
  ambiguous.spellings = std::move(found);
  return ambiguous;
}

// The spelling of `path` that stands, one component at a time.
FoundPath Resolve(const std::string& path, bool asFolder) {
  int error = 0;
  if (path.empty()) return NotFound(Lookup::Missing, std::strerror(ENOENT));
  // The usual case: the whole name stands as written, every folder on the
  // way included.
  const Seen whole = Look(path, error);
  if (whole == Seen::Folder || (whole == Seen::Other && !asFolder)) return FoundAt(path, whole);
  std::string out;
  size_t pos = 0;
  if (path[0] == '/') {
    out = "/";
    pos = 1;
  }
  Seen seen = Seen::Folder;
  while (pos < path.size()) {
    size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;
    const bool folder = asFolder || path.find_first_not_of('/', slash) != std::string::npos;
    std::string candidate = out + part;
    seen = Look(candidate, error);
    if (seen == Seen::Unknown) return CannotLook(candidate, error);
    if (seen == Seen::Nothing || (folder && seen != Seen::Folder)) {
      const FoundPath match = MatchEntry(out, part, folder);
      if (match.outcome != Lookup::Found) return match;
      candidate = match.path;
      seen = match.folder ? Seen::Folder : Seen::Other;
    }
    out = candidate;
    if (folder) out += '/';
  }
  // A path of slashes alone, or one that ends in a slash, names a folder.
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return FoundAt(out, seen);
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

FoundPath FindPath(const std::string& path, bool asFolder) {
  FoundPath found = Resolve(path, asFolder);
  if (found.outcome != Lookup::Found) found.path = path;
  return found;
}

bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::string& why) {
  return List(folder.empty() || folder.back() == '/' ? folder : folder + "/", names, why);
}

void SetReadDirForTest(ReadDirCall call) { readDir = call; }

namespace {

const char kNotRegular[] = "not a regular file";

// A file from outside held open to read, or why not.
struct Held {
  Lookup outcome = Lookup::Missing;
  int fd = -1;
  struct stat st {};
  std::string path;
  std::string why;
};

Held NotHeld(Lookup outcome, const std::string& path, const std::string& why) {
  Held h;
  h.outcome = outcome;
  h.path = path;
  h.why = why;
  return h;
}

// Found by the lookup, then opened without waiting: a pipe with no writer,
// or a device that waits for one, would otherwise hold the open for ever
// before fstat could refuse it. The regular file is then set back to
// ordinary reads.
Held OpenRegular(const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const FoundPath found = FindPath(path);
  if (found.outcome != Lookup::Found) return NotHeld(found.outcome, path, found.why);
  Held h;
  h.path = found.path;
  h.fd = ::open(found.path.c_str(), kFlags);
  if (h.fd < 0) {
    // Gone since it was found: as good as never there.
    const int error = errno;
    return NotHeld(error == ENOENT ? Lookup::Missing : Lookup::Refused, path, std::strerror(error));
  }
  if (::fstat(h.fd, &h.st) != 0)
    h.why = std::strerror(errno);
  else if (!S_ISREG(h.st.st_mode))
    h.why = kNotRegular;
  if (!h.why.empty()) {
    ::close(h.fd);
    return NotHeld(Lookup::Refused, h.path, h.why);
  }
  ::fcntl(h.fd, F_SETFL, ::fcntl(h.fd, F_GETFL) & ~O_NONBLOCK);
  h.outcome = Lookup::Found;
  return h;
}

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

OpenedFile OpenFile(const std::string& path) {
  Held h = OpenRegular(path);
  OpenedFile opened{h.outcome, nullptr, h.path, h.why};
  if (h.outcome != Lookup::Found) return opened;
  opened.file.reset(::fdopen(h.fd, "rb"));
  if (!opened.file) {
    opened = {Lookup::Refused, nullptr, h.path, std::strerror(errno)};
    ::close(h.fd);
  }
  return opened;
}

bool WriteFully(int fd, const void* bytes, size_t size) {
  const auto* at = static_cast<const uint8_t*>(bytes);
  for (size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, at + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0) {
      errno = EIO;
      return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error) {
  bytes.clear();
  Held h = OpenRegular(path);
  if (h.outcome != Lookup::Found)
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
