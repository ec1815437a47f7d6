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

#include <deque>

namespace plat {
namespace {
Backend* current = nullptr;
std::deque<Event> posted;
bool keys[kKeyCount];

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// Finds the entry of `dir` whose name equals `name` ignoring case; the exact
// name wins when both exist. 0 with `found` set, ENOENT when no entry
// matches, or why the folder could not be listed.
int MatchEntry(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return errno;
  int result = ENOENT;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      result = 0;
      if (found == name) break;
    }
  }
  ::closedir(d);
  return result;
}

// Where a name was looked for in another letter case: what stands on disk,
// or why it could not be found. A folder that could not be listed is not a
// name that is missing: nobody looked in it.
struct Resolved {
  std::string path;      // the name as found; the name as asked when not found
  int error = 0;         // 0, ENOENT when no spelling matches, or why a folder could not be listed
  std::string unlisted;  // that folder, when it exists and could not be listed
};

Resolved Resolve(const std::string& path) {
  if (path.empty() || Exists(path)) return {path, 0, {}};
  std::string out;
  size_t pos = 0;
  if (path[0] == '/') {
    out = "/";
    pos = 1;
  }
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;
    std::string candidate = out + part;
    if (!Exists(candidate)) {
      std::string found;
      if (const int error = MatchEntry(out, part, found); error != 0) {
        std::string folder = out.empty() ? "." : out;
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        // A component that is a file where a folder should be is said as
        // an open of the exact name would say it.
        const bool looked = error == ENOENT || error == ENOTDIR;
        return {path, error, looked ? std::string() : folder};
      }
      candidate = out + found;
    }
    out = candidate;
    if (slash < path.size()) out += '/';
  }
  return {out, 0, {}};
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

std::string ResolvePath(const std::string& path) { return Resolve(path).path; }

namespace {

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Opened without waiting: a pipe with no writer, or a device that waits for
// one, would otherwise hold the open for ever before fstat could refuse it.
// A name missing as written is looked for in any letter case; -1 with errno
// ENOENT only when no spelling of it stands anywhere, and `why` set when a
// folder on the way could not be searched.
int OpenWithoutWaiting(const std::string& path, std::string& why) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path.c_str(), kFlags);
  if (fd >= 0 || errno != ENOENT) return fd;
  const Resolved resolved = Resolve(path);
  if (!resolved.unlisted.empty()) {
    why = "the folder " + resolved.unlisted + " could not be listed: " + std::strerror(resolved.error);
  } else if (resolved.path != path) {
    return ::open(resolved.path.c_str(), kFlags);
  }
  errno = resolved.error ? resolved.error : ENOENT;  // the search may have left its own
  return -1;
}

const char kNotRegular[] = "not a regular file";

// A regular file opened to read without waiting, then set back to ordinary
// reads; -1 otherwise, with why in the system's words or kNotRegular, and
// errno ENOENT only when nothing stands at the name.
int OpenRegular(const std::string& path, struct stat& st, std::string& why) {
  const int fd = OpenWithoutWaiting(path, why);
  if (fd < 0) {
    const int error = errno;
    if (why.empty()) why = std::strerror(error);
    errno = error;
    return -1;
  }
  if (::fstat(fd, &st) != 0)
    why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    why = kNotRegular;
  if (!why.empty()) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

FILE* OpenFile(const std::string& path, std::string* why) {
  struct stat st;
  std::string reason;
  const int fd = OpenRegular(path, st, reason);
  FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "rb");
  if (fd >= 0 && !f) {
    reason = std::strerror(errno);
    ::close(fd);
    errno = EINVAL;
  }
  if (!f && why) *why = reason;
  return f;
}

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error) {
  bytes.clear();
  struct stat st;
  std::string why;
  const int fd = OpenRegular(path, st, why);
  if (fd < 0) return Refuse(error, why == kNotRegular ? why : "cannot open the file (" + why + ")");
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
