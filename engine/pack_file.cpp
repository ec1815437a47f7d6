#include "engine/pack_file.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/system.h"
#include "platform/cp932.h"
#include "platform/platform.h"

namespace zuPack {

void PutU16(std::vector<uint8_t>& entry, uint32_t v) {
  entry.push_back(static_cast<uint8_t>(v));
  entry.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& entry, uint32_t v) {
  PutU16(entry, v);
  PutU16(entry, v >> 16);
}

void PutName(std::vector<uint8_t>& entry, const char* name) {
  entry.insert(entry.end(), name, name + std::strlen(name) + 1);
}

bool AppendWhole(const std::string& path, const std::vector<uint8_t>& entry) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  std::fseek(f, 0, SEEK_END);
  const long before = std::ftell(f);
  bool ok = std::fwrite(entry.data(), 1, entry.size(), f) == entry.size();
  ok = std::fflush(f) == 0 && ok;
  if (!ok && before >= 0 && ::ftruncate(::fileno(f), before) != 0) ok = false;
  std::fclose(f);
  return ok;
}

namespace {

// A pack made beside the one at `path` (a file of its own in the same
// folder), which takes that one's place only once whole: a build that fails
// leaves the old pack byte for byte as it was, and the file of its own is
// removed again. Made() is false when that file could not be made.
class NewPack {
 public:
  explicit NewPack(const std::string& path);
  ~NewPack();
  NewPack(const NewPack&) = delete;
  NewPack& operator=(const NewPack&) = delete;

  bool Made() const { return fd_ >= 0; }
  // The old pack's bytes first, with its permissions: the old pack and the
  // entries added to it. None when there is no old pack; false when there
  // is one that could not be read whole (or something else at its name).
  bool CopyOld();
  bool Add(const std::vector<uint8_t>& entry) { return Write(entry.data(), entry.size()); }
  // Puts the new pack, written out, in the old one's place; false when it
  // could not be.
  bool Replace();

 private:
  bool Write(const uint8_t* bytes, size_t n);

  std::string path_;
  std::string temp_;  // the file of its own, until it takes the old one's place
  int fd_ = -1;
};

NewPack::NewPack(const std::string& path) : path_(path) {
  // A name no other build is using: made new here, so that it is ours
  // alone (never a link, nor a file someone else holds).
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  for (int i = 0; i < 100 && fd_ < 0; ++i) {
    temp_ = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(i);
    fd_ = ::open(temp_.c_str(), kFlags, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) temp_.clear();
}

NewPack::~NewPack() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool NewPack::Write(const uint8_t* bytes, size_t n) { return fd_ >= 0 && plat::WriteFully(fd_, bytes, n); }

bool NewPack::CopyOld() {
  if (fd_ < 0) return false;
  // Opened without waiting, so that a FIFO at the name cannot hold the build.
  const int old = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (old < 0) return errno == ENOENT;
  struct stat st {};
  bool ok = ::fstat(old, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd_, st.st_mode & 0777) == 0;
  uint8_t chunk[1 << 16];
  while (ok) {
    const ssize_t n = ::read(old, chunk, sizeof chunk);
    if (n == 0) break;
    ok = n > 0 ? Write(chunk, static_cast<size_t>(n)) : errno == EINTR;
  }
  ::close(old);
  return ok;
}

bool NewPack::Replace() {
  if (fd_ < 0) return false;
  // Written out before it takes the old one's place, so that a crash
  // cannot leave the name holding a pack cut short.
  bool ok = ::fsync(fd_) == 0;
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (!ok || ::rename(temp_.c_str(), path_.c_str()) != 0) return false;
  temp_.clear();
  return true;
}

}  // namespace

plat::Lookup ListFiles(const std::string& folder, const char* extension, std::string& found,
                       std::vector<std::string>& files) {
  files.clear();
  const plat::FoundPath lookup = plat::FindPath(folder, true);
  found = lookup.path;
  if (lookup.outcome != plat::Lookup::Found) return lookup.outcome;
  std::vector<std::string> names;
  std::string why;
  if (!plat::ListFolder(lookup.path, names, why)) return plat::Lookup::Refused;
  const size_t ext = std::strlen(extension);
  for (const std::string& name : names)
    if (name.size() > ext && ::strcasecmp(name.c_str() + name.size() - ext, extension) == 0) files.push_back(name);
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return plat::CharUpper(a) < plat::CharUpper(b); });
  return plat::Lookup::Found;
}

const char* BaseName(const char* path) {
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') base = p + 1;
  return base;
}

namespace {

// The first names of `files` (in the order of their upper-cased names) that
// upper-case alike, two or more, in byte order; empty when no two do.
std::vector<std::string> CaseClash(const std::vector<std::string>& files) {
  std::vector<std::string> clash;
  for (size_t i = 0; i < files.size() && clash.size() < 2; ++i) {
    clash.clear();
    const std::string upper = plat::CharUpper(files[i]);
    for (size_t j = i; j < files.size() && plat::CharUpper(files[j]) == upper; ++j) clash.push_back(files[j]);
  }
  if (clash.size() < 2) return {};
  std::sort(clash.begin(), clash.end());
  return clash;
}

// "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

// The line and the box for a file whose name, `length` bytes long, is longer
// than a load can ask for: its entry would never load.
int NameTooLong(const Builder& builder, const char* where, const std::string& path, size_t length) {
  return zuSystem::FileError(where, builder.nameTooLong, 0, builder.kind, path,
                             "its name is " + std::to_string(length) + " bytes long, longer than the " +
                                 std::to_string(builder.longestName) + " a load can ask for");
}

}  // namespace

int AppendFile(const Builder& builder, const char* packName, const char* path) {
  if (!packName || !path) return 0;
  const std::string file = zuSystem::GetExeDir(0) + std::string(path);
  const char* name = BaseName(path);
  if (std::strlen(name) > builder.longestName) return NameTooLong(builder, builder.append, file, std::strlen(name));
  std::vector<uint8_t> entry;
  if (!builder.makeEntry(file, name, entry)) return zuSystem::Error(builder.append, builder.unreadable, 0);
  return AppendWhole(zuSystem::GetExeDir(0) + std::string(packName), entry) ? 1 : 0;
}

int ConvertFolder(const Builder& builder, const char* packName, const char* folder, int deleteFirst) {
  if (!packName) return 0;
  std::string sub = folder ? folder : "";
  std::replace(sub.begin(), sub.end(), '\\', '/');
  const std::string exeDir = zuSystem::GetExeDir(0);
  // The folder is listed whole before anything is written: a folder nobody
  // could list, or one asked for under two spellings, leaves the old pack
  // as it was. A folder that is not there makes an empty pack, as it always
  // has.
  std::string found;
  std::vector<std::string> files;
  const plat::Lookup listed = ListFiles(exeDir + sub, builder.extension, found, files);
  if (listed != plat::Lookup::Found && listed != plat::Lookup::Missing) return 0;
  // Two files whose names upper-case alike would make two entries of one
  // name, of which a load finds the first only, and nobody could say which
  // file that is: the old pack stays too.
  if (const std::vector<std::string> clash = CaseClash(files); !clash.empty())
    return zuSystem::FileError(builder.convert, builder.unreadable, 0, builder.kind, found,
                               Listed(clash) + " differ only in letter case");
  const std::string in = found.empty() || found.back() == '/' ? found : found + "/";
  // So would a name longer than a load can ask for: no load could reach its
  // entry (and a sound entry's name past the reader's 127 bytes would end
  // the walk at it for every entry after).
  for (const std::string& file : files)
    if (file.size() > builder.longestName) return NameTooLong(builder, builder.convert, in + file, file.size());
  const std::string pack = exeDir + packName;
  if (files.empty()) {
    if (deleteFirst) std::remove(pack.c_str());
    return 1;
  }
  // The new pack is made beside the old one, which stays as it was until
  // the new one is whole. Each file is read as listed, so that no second
  // look can take another spelling of it.
  NewPack made(pack);
  if (!made.Made() || (!deleteFirst && !made.CopyOld())) return 0;
  std::vector<uint8_t> entry;
  for (const std::string& file : files) {
    if (!builder.makeEntry(in + file, plat::CharUpper(file).c_str(), entry))
      return zuSystem::Error(builder.append, builder.unreadable, 0);
    if (!made.Add(entry)) return 0;
  }
  return made.Replace() ? 1 : 0;
}

}  // namespace zuPack
