#include "engine/pack_file.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/system.h"
#include "platform/cp932.h"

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

// Appends the entry of the file at `path` under `name` to program folder +
// packName: 1, or 0 when the file could not be read (error box, nothing
// written) or the pack could not be written.
int AppendEntry(const Builder& builder, const char* packName, const std::string& path, const char* name) {
  std::vector<uint8_t> entry;
  if (!builder.makeEntry(path, name, entry)) return zuSystem::Error(builder.append, builder.unreadable, 0);
  return AppendWhole(zuSystem::GetExeDir(0) + std::string(packName), entry) ? 1 : 0;
}

}  // namespace

int AppendFile(const Builder& builder, const char* packName, const char* path) {
  if (!packName || !path) return 0;
  return AppendEntry(builder, packName, zuSystem::GetExeDir(0) + std::string(path), BaseName(path));
}

int ConvertFolder(const Builder& builder, const char* packName, const char* folder, int deleteFirst) {
  if (!packName) return 0;
  std::string sub = folder ? folder : "";
  std::replace(sub.begin(), sub.end(), '\\', '/');
  const std::string exeDir = zuSystem::GetExeDir(0);
  // The folder is listed whole before the old pack goes: a folder nobody
  // could list, or one asked for under two spellings, leaves it as it was.
  // A folder that is not there makes an empty pack, as it always has.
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
  if (deleteFirst) std::remove((exeDir + packName).c_str());
  // Each file is read as listed, so that no second look can take another
  // spelling of it.
  const std::string in = found.empty() || found.back() == '/' ? found : found + "/";
  int result = 1;
  for (const std::string& file : files)
    if (AppendEntry(builder, packName, in + file, plat::CharUpper(file).c_str()) == 0) result = 0;
  return result;
}

}  // namespace zuPack
