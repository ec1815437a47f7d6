#include "engine/pack_file.h"

#include <dirent.h>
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

std::vector<std::string> ListFiles(const std::string& folder, const char* extension) {
  std::vector<std::string> files;
  const size_t ext = std::strlen(extension);
  if (DIR* d = ::opendir(plat::ResolvePath(folder).c_str())) {
    while (dirent* e = ::readdir(d)) {
      const size_t n = std::strlen(e->d_name);
      if (n > ext && ::strcasecmp(e->d_name + n - ext, extension) == 0) files.emplace_back(e->d_name);
    }
    ::closedir(d);
  }
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return plat::CharUpper(a) < plat::CharUpper(b); });
  return files;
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
  if (deleteFirst) std::remove((exeDir + packName).c_str());
  int result = 1;
  for (const std::string& file : ListFiles(exeDir + sub + (sub.empty() ? "" : "/"), extension)) {
    const std::string path = plat::CharUpper(sub.empty() ? file : sub + "/" + file);
    if (append(packName, path.c_str()) == 0) result = 0;
  }
  return result;
}

}  // namespace zuPack
