// zuSystem: the services that tie the engine to the process and its window:
// the error box, the once-only shutdown, the program folder, the cursor, the
// frame limiter and the wait slots.
#pragma once

#include <cstdint>
#include <string>

// Seconds since the previous frame; every motion is scaled by it.
extern float frameDelta;

namespace zuSystem {

// Words kept up to date by the window procedure and the shell.
extern int active;
extern int fullScreen;
extern int closeState;  // 0 running, 1 handling the close request, 2 shut down
extern int shutdownDone;
extern int errorFlag;
extern int cursorClipped;
extern int cursorShown;
extern int clipCursorWanted;
extern int messageBoxUp;
extern int altKeyMode;
extern int windowX, windowY;
extern int mutex;  // 1 while the single-instance lock is held
extern char basePath[256];
extern char commandLine[256];

// The error box. Returns 0, the failure result of every engine loader.
int Error(const char* where, const char* text, int code);
// The text the box shows: "<where> : <text>".
std::string ErrorText(const char* where, const char* text);
// The box's text is fixed and names no file, so a loader that gives up on a
// file says first, on the error stream, which one and why:
// "<kind>: cannot load <file>: <reason>".
void ReportLoadFailure(const char* kind, const std::string& file, const std::string& reason);
// That line, then the box; Error's result.
int FileError(const char* where, const char* text, int code, const char* kind, const std::string& file,
              const std::string& reason);
// How the line names an entry of a pack: "<entry> from <pack>", or the entry
// alone when no pack is set.
std::string InPack(const std::string& entry, const std::string& pack);
int HasError();
int QuitOnError();
int Shutdown();
int Init();
const char* GetExeDir(int useBasePath);

void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursorToWindow();
void UnclipCursor();
void ReleaseCursorClip();
int IsCursorClipped();
void SetCursorPosition(int x, int y);
void EnableIme(int on);
void SetActive(int flag);
void OnActivate(int flag);
void SetAltKeyMode(int mode);
int GetDesktopDepth();
int IsWindowed();

// ---- Auxiliary services ----

// Appends one formatted line to DEBUG.TXT in the current folder.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A box with the formatted text (UTF-8, like the error box's), and a
// question box: 1 for Yes. A text past the box's buffer is cut.
void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Ask(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One decimal integer in a file at GetExeDir(1) + fileName; a file that is
// missing or holds no number reads as kSettingDefault.
constexpr int kSettingDefault = 0;
void WriteSetting(const char* fileName, int value);
int ReadSetting(const char* fileName);
// basePath from the first line of fileName in the platform's system folder
// (without its line break and one trailing separator); empty when the file
// cannot be read.
void ReadBasePath(const char* fileName);
// The local date, the weekday as its one two-byte character of the code page
// (weekday needs room for 3 bytes), and the local time.
void GetDate(int* year, int* month, int* day, char* weekday);
void GetTime(int* hour, int* minute, int* second);
// Free bytes on the disk holding the program (there are no drive letters
// here: every letter means that disk), and free physical memory, in 64 bits.
uint64_t GetDiskFree(char driveLetter);
uint64_t GetFreeMemory();
// The system's version code: the platforms of the table, and Linux, whose
// kernel version major.minor gives major × 1000 + minor × 10.
enum : int { kPlatformWin32s = 0, kPlatformWindows9x = 1, kPlatformWindowsNT = 2, kPlatformLinux = 3 };
int OsVersionCode(int platformId, int major, int minor);
int GetOsVersion();
const char* GetCommandLine();
// A windowed screen on a desktop of fewer colours: says so and offers full
// screen ("*": without writing settingFile; "": not at all). 1 to go on, 0
// after shutting the engine down.
int CheckColorDepth(const char* settingFile);

// ---- Frame timing and wait slots ----

// The limiter's state. Clocks count from program start in 64 bits, so no
// wrap or large uptime can make a frame or a wait slot misfire.
struct FrameLimiter {
  int useQpc = 0;
  int useTimeGetTime = 0;
  int waitEnabled = 0;
  int64_t counterFrequency = 0;
  int64_t ticksPerFrame = 0;
  int64_t lastTick = 0;
  int64_t nowTick = 0;
  int64_t framesPerSecond = 0;
  uint64_t lastMs = 0;
};
extern FrameLimiter limiter;

constexpr int kWaitSlots = 12;
// A disarmed slot's due time: later than any clock reading can ever be.
constexpr uint64_t kWaitDisarmed = UINT64_MAX;
extern uint64_t waitSlots[kWaitSlots];
extern uint64_t lastFrameTime;

// A frame that took longer than this is counted as this long: below ten
// frames per second the game slows down instead of jumping ahead.
constexpr float kMaxFrameDelta = 0.1f;

// The millisecond clock: milliseconds since program start.
uint64_t TimeMs();

int SetFrameRate(int framesPerSecond);
void SetFrameWait(int on);
int WaitFrame();
// Microseconds until the limiter's next frame is due (0 when due now).
uint32_t MicrosUntilNextFrame();
void ResetFrameTime();
void UpdateFrameTime();
int SetWait(int slot, unsigned milliseconds);
int InitWait(int slot);
int IsWaitOver(int slot);
void Delay(unsigned milliseconds);

// Start-up that must follow the choice of platform: 2π, the frame-rate
// display's time base and the frame timer.
void StartUp();

}  // namespace zuSystem

// The frame timer: sets the limiter to 60 frames per second with waiting on.
class zuFrameTimer {
 public:
  zuFrameTimer();
  ~zuFrameTimer();
};

namespace zuDraw {
extern double twoPi;
extern uint64_t fpsSampleStart;
}  // namespace zuDraw
