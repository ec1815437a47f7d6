/*
 * Holds the process-wide state words that the window procedure and shell read and write, and the
 * services built on them. Error raises the box, resets frame time and sets errorFlag; QuitOnError
 * turns that flag into Shutdown. Shutdown runs at most once, guarded by shutdownDone: it releases
 * the cursor clip, fonts, sound and drawing, drops the instance lock and posts a close event
 * unless a close is already under way. GetExeDir returns static storage that each call overwrites.
 */
#include "engine/system.h"

#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "platform/platform.h"

namespace zuSystem {

int active = 0;
int fullScreen = 1;
int closeState = 0;
int shutdownDone = 0;
int errorFlag = 0;
int cursorClipped = 0;
int cursorShown = 1;
int clipCursorWanted = 0;
int messageBoxUp = 0;
int altKeyMode = 0;
int windowX = 0, windowY = 0;
int mutex = 0;
// Left empty, GetExeDir ignores it and returns the program folder itself.
char basePath[256] = "";
char commandLine[256] = "";

namespace {
char exeDir[256];
// Kept between calls: when the program folder's name cannot be cut out, the previous name (empty
// at first) is used.
char folderName[256];
}  // namespace

std::string ErrorText(const char* where, const char* text) {
  std::string message = std::string(where ? where : "") + " : " + (text ? text : "");
  return message;
}

void ReportLoadFailure(const char* kind, const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "%s: cannot load %s: %s\n", kind, file.c_str(), reason.c_str());
}

int FileError(const char* where, const char* text, int code, const char* kind, const std::string& file,
              const std::string& reason) {
  ReportLoadFailure(kind, file, reason);
  return Error(where, text, code);
}

std::string InPack(const std::string& entry, const std::string& pack) {
  return pack.empty() ? entry : entry + " from " + pack;
}

// Returns 0 so a loader can end with `return Error(...)` as its failure result; the code argument
// is ignored.
int Error(const char* where, const char* text, int /*code*/) {
  std::string message = ErrorText(where, text);
  zuDraw::FlipToGDISurface();
  zuSound::ErrorBeep();
  plat::backend().Report("error " + message);
  plat::backend().MessageBox("エラー発生", message.c_str());
  // The box may have been up for a long time: do not count it as game time.
  ResetFrameTime();
  errorFlag = 1;
  return 0;
}

int HasError() { return errorFlag; }

int QuitOnError() {
  if (errorFlag) Shutdown();
  return errorFlag;
}

int Shutdown() {
  // The second and later calls do nothing and still report 1.
  if (shutdownDone) return 1;
  shutdownDone = 1;
  ReleaseCursorClip();
  zuDraw::ReleaseFonts();
  zuSound::Release();
  zuDraw::Release();
  if (mutex) {
    plat::backend().ReleaseInstanceLock();
    mutex = 0;
  }
  // Only a shutdown that did not start from a close request posts a Close event, so the main loop
  // sees it; when closeState is already 1, no second event is posted.
  if (closeState == 0) {
    plat::Event e;
    e.type = plat::EventType::Close;
    plat::PostEvent(e);
  }
  closeState = 2;
  return 1;
}

int Init() {
  for (int slot = 1; slot < kWaitSlots; ++slot) waitSlots[slot] = kWaitDisarmed;
  EndKeyCapture();
  SetAltKeyMode(0);
  if (fullScreen) ClipCursorToWindow();
  return 1;
}

const char* GetExeDir(int useBasePath) {
  std::string dir = plat::backend().ProgramDir();
  if (useBasePath && basePath[0]) {
    // The program folder's own name, placed under the base folder.
    std::string trimmed = dir.substr(0, dir.empty() ? 0 : dir.size() - 1);
    size_t cut = trimmed.rfind('/');
    if (cut != std::string::npos && cut + 1 < trimmed.size()) {
      std::snprintf(folderName, sizeof folderName, "%s/", trimmed.c_str() + cut + 1);
    }
    dir = std::string(basePath) + "/" + folderName;
  }
  // Cut at 255 bytes to fit the static buffer.
  std::snprintf(exeDir, sizeof exeDir, "%s", dir.c_str());
  return exeDir;
}

void ClipCursorRect(int, int, int, int) {
  // The rectangle is not passed on: the backend is only told to confine the cursor.
  plat::backend().ConfineCursor(true);
  cursorClipped = 1;
}

void ClipCursorToWindow() { ClipCursorRect(0, 0, zuDraw::screenWidth, zuDraw::screenHeight); }

void UnclipCursor() {
  // Can run when no backend exists; the flag is cleared either way.
  if (plat::HasBackend()) plat::backend().ConfineCursor(false);
  cursorClipped = 0;
}

void ReleaseCursorClip() { UnclipCursor(); }
int IsCursorClipped() { return cursorClipped; }
// Turns window coordinates into desktop ones by adding the window's position.
void SetCursorPosition(int x, int y) { plat::backend().WarpCursor(x + windowX, y + windowY); }
// There is no input method to switch off here; keys arrive as plain keys.
void EnableIme(int) {}
void SetActive(int flag) { active = flag; }
void OnActivate(int) {}
void SetAltKeyMode(int mode) { altKeyMode = mode; }
int GetDesktopDepth() { return plat::backend().DesktopDepth(); }
int IsWindowed() { return fullScreen == 0; }

}  // namespace zuSystem
