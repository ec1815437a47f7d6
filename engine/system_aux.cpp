// The rest of zuSystem: the debug log, message and question boxes, the
// settings files and the base path, the date and time, disk and memory
// figures, the system's version code, the command line, and the start-up
// check of a windowed screen against the desktop's colours.
//
// Every text is formatted into a bounded buffer (a long message is cut, never
// written past its end), and every file that cannot be opened or holds
// nothing usable gives a defined result.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "platform/cp932.h"
#include "platform/platform.h"

namespace zuSystem {

namespace {

// Room for the longest engine message in UTF-8 (three bytes a Japanese
// character, where the code page took two).
constexpr size_t kBoxTextSize = 1024;

// The box text: the formatted message cut to leave room for the line break,
// never in the middle of a UTF-8 character.
std::string BoxText(const char* format, va_list args) {
  char buffer[kBoxTextSize];
  std::vsnprintf(buffer, sizeof buffer - 2, format ? format : "", args);
  size_t n = std::strlen(buffer);
  // A character whose bytes were cut off is left out whole.
  size_t start = n;
  while (start > 0 && (static_cast<unsigned char>(buffer[start - 1]) & 0xC0) == 0x80) --start;
  if (start > 0) {
    const unsigned char lead = static_cast<unsigned char>(buffer[start - 1]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (n - (start - 1) < length) n = start - 1;
  }
  return std::string(buffer, n) + "\r\n";
}

// Shows a box; true when it was a question answered Yes.
bool Box(const std::string& text, bool question) {
  if (zuDraw::ddraw) zuDraw::FlipToGDISurface();
  if (cursorShown == 0) {
    plat::backend().ShowCursor(true);
    cursorShown = 1;
  }
  messageBoxUp = 1;
  bool yes = false;
  if (question)
    yes = plat::backend().AskYesNo("メッセージ", text.c_str());
  else
    plat::backend().MessageBox("メッセージ", text.c_str());
  messageBoxUp = 0;
  // The time the box was up is not a frame's time.
  ResetFrameTime();
  return yes;
}

std::string SettingPath(const char* fileName) { return std::string(GetExeDir(1)) + (fileName ? fileName : ""); }

// Depth classes 0–3 and their names.
int DepthClass(int depth) {
  if (depth == 8) return 1;
  if (depth == 16) return 2;
  if (depth == 24 || depth == 32) return 3;
  return 0;
}
const char* const kDepthNames[] = {"16", "256", "65536", "1670万"};

std::tm LocalNow() {
  const std::time_t now = static_cast<std::time_t>(plat::backend().CalendarSeconds());
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

}  // namespace

void Log(const char* format, ...) {
  std::FILE* f = std::fopen("DEBUG.TXT", "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  if (format) std::vfprintf(f, format, args);
  va_end(args);
  std::fputs("\n", f);
  std::fclose(f);
}

void Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = BoxText(format, args);
  va_end(args);
  Box(text, false);
}

int Ask(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = BoxText(format, args);
  va_end(args);
  return Box(text, true) ? 1 : 0;
}

void WriteSetting(const char* fileName, int value) {
  std::FILE* f = std::fopen(SettingPath(fileName).c_str(), "w");
  if (!f) return;
  std::fprintf(f, "%d", value);
  std::fclose(f);
}

int ReadSetting(const char* fileName) {
  int value = kSettingDefault;
  const plat::FilePtr f = plat::OpenFile(SettingPath(fileName)).file;
  if (f && std::fscanf(f.get(), "%d", &value) != 1) value = kSettingDefault;
  return value;
}

void ReadBasePath(const char* fileName) {
  std::string path = plat::backend().SystemDir();
  if (!path.empty() && path.back() != '/') path += '/';
  path += fileName ? fileName : "";
  basePath[0] = '\0';
  const plat::FilePtr f = plat::OpenFile(path).file;
  char line[256];
  if (!f || !std::fgets(line, sizeof line, f.get())) return;
  size_t n = std::strlen(line);
  if (n > 0 && line[n - 1] == '\n') --n;
  if (n > 0 && line[n - 1] == '\r') --n;
  if (n > 0 && (line[n - 1] == '\\' || line[n - 1] == '/')) --n;
  line[n] = '\0';
  std::snprintf(basePath, sizeof basePath, "%s", line);
}

void GetDate(int* year, int* month, int* day, char* weekday) {
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  const std::tm t = LocalNow();
  if (year) *year = t.tm_year + 1900;
  if (month) *month = t.tm_mon + 1;
  if (day) *day = t.tm_mday;
  if (weekday) {
    // One two-byte character of the code page, and its NUL.
    const std::string name = plat::Utf8ToCp932(kWeekdays[t.tm_wday % 7]);
    std::snprintf(weekday, 3, "%s", name.c_str());
  }
}

void GetTime(int* hour, int* minute, int* second) {
  const std::tm t = LocalNow();
  if (hour) *hour = t.tm_hour;
  if (minute) *minute = t.tm_min;
  if (second) *second = t.tm_sec;
}

uint64_t GetDiskFree(char) {
  // There are no drive letters here: every letter means the disk that
  // holds the program.
  return plat::DiskFreeBytes(plat::backend().ProgramDir());
}

uint64_t GetFreeMemory() { return plat::FreeMemoryBytes(); }

int OsVersionCode(int platformId, int major, int minor) {
  switch (platformId) {
    case kPlatformWin32s:
      return 310;
    case kPlatformWindows9x:
      if (major == 4) return minor == 0 ? 950 : 980;
      return major * 100 + minor;
    case kPlatformWindowsNT:
      if (major == 5) return 2000;
      return major * 1000 + minor * 10;
    case kPlatformLinux:
      return major * 1000 + minor * 10;
    default:
      return -1;
  }
}

int GetOsVersion() {
  const plat::SystemVersion v = plat::GetSystemVersion();
  return OsVersionCode(v.isLinux ? kPlatformLinux : -1, v.major, v.minor);
}

const char* GetCommandLine() { return commandLine; }

int CheckColorDepth(const char* settingFile) {
  const int k = DepthClass(zuDraw::colorDepth);
  if (k == 0) return 1;
  if (fullScreen || GetDesktopDepth() >= zuDraw::colorDepth) return 1;
  Message("%s%s%s%s", "　ウィンドウ状態で実行しようとしていますが、",
          (std::string("画面が") + kDepthNames[k - 1] + "色以下に設定されています。\n").c_str(),
          (std::string("正しく動作させるには、") + kDepthNames[k] + "色以上に設定するか、").c_str(),
          "フルスクリーンで実行させて下さい。");
  const char* question = "";
  if (settingFile && settingFile[0] != '\0')
    question =
        std::strcmp(settingFile, "*") == 0 ? "フルスクリーンに切り換えますか？" : "フルスクリーンに設定し直しますか？";
  if (question[0] != '\0' && Ask("%s", question)) {
    if (std::strcmp(settingFile, "*") != 0) WriteSetting(settingFile, 1);
    fullScreen = 1;
    return 1;
  }
  Shutdown();
  return 0;
}

}  // namespace zuSystem
