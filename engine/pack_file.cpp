#include "engine/pack_file.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/system.h"
#include "platform/cp932.h"

namespace zuPack {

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

plat::Lookup ListFiles(const std::string& folder, const char* extension, std::vector<std::string>& files) {
  files.clear();
  const plat::FoundPath found = plat::FindPath(folder, true);
  if (found.outcome != plat::Lookup::Found) return found.outcome;
  std::vector<std::string> names;
  std::string why;
  if (!plat::ListFolder(found.path, names, why)) return plat::Lookup::Refused;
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

int ConvertFolder(const char* packName, const char* folder, int deleteFirst, const char* extension,
                  int (*append)(const char* packName, const char* path)) {
  if (!packName) return 0;
  std::string sub = folder ? folder : "";
  std::replace(sub.begin(), sub.end(), '\\', '/');
  const std::string exeDir = zuSystem::GetExeDir(0);
  // The folder is listed whole before the old pack goes: a folder nobody
  // could list, or one asked for under two spellings, leaves it as it was.
  // A folder that is not there makes an empty pack, as it always has.
  std::vector<std::string> files;
  const plat::Lookup listed = ListFiles(exeDir + sub, extension, files);
  if (listed != plat::Lookup::Found && listed != plat::Lookup::Missing) return 0;
  if (deleteFirst) std::remove((exeDir + packName).c_str());
  int result = 1;
  for (const std::string& file : files) {
    const std::string path = plat::CharUpper(sub.empty() ? file : sub + "/" + file);
    if (append(packName, path.c_str()) == 0) result = 0;
  }
  return result;
}

}  // namespace zuPack
