// The auxiliary system services on the headless platform: the log, the
// boxes (printed, answered by the test, never blocking), the settings and
// base-path files, the date with its weekday in the code page, the version
// codes, and the colour-depth check.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "platform/cp932.h"
#include "platform/headless/headless.h"

namespace {

// Each test gets a fresh temporary folder that serves as both the headless backend's folder and
// the current folder, with the clock fixed at kWednesdayNoon. The zuSystem globals touched here
// are reset in both the constructor and the destructor, so one test's values cannot reach the
// next.
class AuxTest : public ::testing::Test {
 protected:
  AuxTest() : dir_(MakeDir()), backend_(dir_, kWednesdayNoon) {
    plat::SetBackend(&backend_);
    zuSystem::errorFlag = 0;
    zuSystem::basePath[0] = '\0';
    zuSystem::fullScreen = 1;
    zuSystem::shutdownDone = 0;
    zuSystem::closeState = 0;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The old working folder is saved so the destructor can go back to it. If getcwd fails,
    // oldCwd_ stays empty and the destructor skips chdir.
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) oldCwd_ = cwd;
    // Log and the settings functions write in the current folder, and Read and Write look under
    // dir_, so the two must be the same folder.
    if (::chdir(dir_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir_;
  }
  ~AuxTest() override {
    if (!oldCwd_.empty() && ::chdir(oldCwd_.c_str()) != 0) ADD_FAILURE();
    zuSystem::basePath[0] = '\0';
    zuSystem::fullScreen = 1;
    zuSystem::shutdownDone = 0;
    zuSystem::closeState = 0;
    plat::SetBackend(nullptr);
    // The folder is removed only after chdir back, so it is no longer the working folder when
    // deleted.
    std::filesystem::remove_all(dir_);
  }
  static std::string MakeDir() {
    // mkdtemp replaces the six X's with a unique suffix and creates the folder. The added slash
    // lets file names be appended directly.
    char tmpl[] = "/tmp/moksela-aux-XXXXXX";
    return std::string(::mkdtemp(tmpl)) + "/";
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ + name) << text; }

  // 2001-09-12 12:34:56 UTC, a Wednesday.
  static constexpr int64_t kWednesdayNoon = 1000298096;
  // dir_ must be declared before backend_ because the constructor passes dir_ to backend_, and
  // members are initialized in declaration order.
  std::string dir_;
  std::string oldCwd_;
  plat::HeadlessBackend backend_;
};

TEST_F(AuxTest, LogAppendsOneLineAPerCallToTheCurrentFolder) {
  zuSystem::Log("frame %d at %s", 12, "title");
  zuSystem::Log("%s", std::string(5000, 'x').c_str());
  // The 5000-character line shows that Log does not cut long messages and ends each call with
  // exactly one line feed.
  EXPECT_EQ(Read("DEBUG.TXT"), "frame 12 at title\n" + std::string(5000, 'x') + "\n");
}

TEST_F(AuxTest, BoxesArePrintedAnsweredByTheTestAndCutWhenLong) {
  zuSystem::cursorShown = 0;
  zuSystem::Message("score %d", 1500);
  EXPECT_EQ(backend_.MessageBoxes(), 1);
  EXPECT_EQ(backend_.LastBoxText(), "score 1500\r\n");
  // Showing a box sets cursorShown to 1, and messageBoxUp is back at 0 once the box is answered.
  EXPECT_EQ(zuSystem::cursorShown, 1);
  EXPECT_EQ(zuSystem::messageBoxUp, 0);
  EXPECT_EQ(zuSystem::Ask("again?"), 0);  // the headless answer is No unless set
  backend_.SetAskAnswer(true);
  EXPECT_EQ(zuSystem::Ask("again?"), 1);
  // Three boxes in all: the Message and both Asks, since each question counts as a box.
  EXPECT_EQ(backend_.MessageBoxes(), 3);
  // A text past the box's buffer is cut, not written past it, and never in
  // the middle of a character.
  std::string longText;
  // Each "長" takes three bytes (the check on the first six bytes relies on this), so 600 of them
  // make 1800 bytes, well past the 1024-byte limit checked below.
  for (int i = 0; i < 600; ++i) longText += "長";
  zuSystem::Message("%s", longText.c_str());
  const std::string shown = backend_.LastBoxText();
  EXPECT_LT(shown.size(), 1024u);
  EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");
  // The length without the "\r\n" is a multiple of three, which shows the cut fell between whole
  // characters.
  EXPECT_EQ((shown.size() - 2) % 3, 0u);
  EXPECT_EQ(shown.substr(0, 6), "長長");
}

TEST_F(AuxTest, SettingsReadBackAndGiveZeroWhenMissingOrEmpty) {
  zuSystem::WriteSetting("full.cfg", 42);
  EXPECT_EQ(Read("full.cfg"), "42");
  EXPECT_EQ(zuSystem::ReadSetting("full.cfg"), 42);
  zuSystem::WriteSetting("full.cfg", -7);
  EXPECT_EQ(zuSystem::ReadSetting("full.cfg"), -7);
  // A missing file gives kSettingDefault, while an empty file or one without a number gives 0, so
  // the two cases can be told apart.
  EXPECT_EQ(zuSystem::ReadSetting("missing.cfg"), zuSystem::kSettingDefault);
  Write("empty.cfg", "");
  EXPECT_EQ(zuSystem::ReadSetting("empty.cfg"), 0);
  Write("words.cfg", "on\n");
  EXPECT_EQ(zuSystem::ReadSetting("words.cfg"), 0);
}

TEST_F(AuxTest, BasePathIsTheFirstLineWithoutItsLineFeedAndTrailingSeparator) {
  struct Case {
    std::string file, expected;
  } cases[] = {
      {"D:\\DATA\\\n", "D:\\DATA"},
      {"/srv/games/\r\nsecond line\n", "/srv/games"},
      {"/srv/games", "/srv/games"},
      {std::string(400, 'p') + "\n", std::string(255, 'p')},
  };
  // Each case rewrites base.txt and reads it again, overwriting basePath. The 400-character line
  // shows the path is cut to 255 characters.
  for (const Case& c : cases) {
    Write("base.txt", c.file);
    zuSystem::ReadBasePath("base.txt");
    EXPECT_EQ(std::string(zuSystem::basePath), c.expected);
  }
  // A missing file clears basePath instead of keeping the last case's value.
  zuSystem::ReadBasePath("missing.txt");
  EXPECT_EQ(std::string(zuSystem::basePath), "");
}

TEST_F(AuxTest, DateAndTimeComeFromTheCalendarWithTheWeekdayInTheCodePage) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // weekday is filled with 'z' beforehand so the test can see how many bytes GetDate writes: the
  // two-byte CP932 weekday plus its terminator.
  char weekday[8] = "zzzzzzz";
  zuSystem::GetDate(&year, &month, &day, weekday);
  zuSystem::GetTime(&hour, &minute, &second);
  // TZ=UTC, set in the constructor, makes the fixed tick convert to the same calendar fields
  // whatever the machine's own zone is.
  EXPECT_EQ(year, 2001);
  EXPECT_EQ(month, 9);
  EXPECT_EQ(day, 12);
  EXPECT_EQ(std::string(weekday), plat::Utf8ToCp932("水"));
  EXPECT_EQ(std::string(weekday).size(), 2u);
  EXPECT_EQ(weekday[3], 'z');  // three bytes written, no more
  EXPECT_EQ(hour, 12);
  EXPECT_EQ(minute, 34);
  EXPECT_EQ(second, 56);
}

TEST_F(AuxTest, VersionCodesFollowTheTable) {
  using namespace zuSystem;
  struct Case {
    int platform, major, minor, code;
  } cases[] = {
      {kPlatformWin32s, 3, 11, 310},    {kPlatformWindows9x, 4, 0, 950},  {kPlatformWindows9x, 4, 10, 980},
      {kPlatformWindows9x, 3, 95, 395}, {kPlatformWindowsNT, 5, 1, 2000}, {kPlatformWindowsNT, 4, 0, 4000},
      {kPlatformWindowsNT, 6, 1, 6010}, {kPlatformLinux, 6, 1, 6010},     {99, 1, 0, -1},
  };
  // The table is not one formula: NT 5.1 gives 2000 but NT 6.1 gives 6010, and 9x 4.0 gives 950
  // but 4.10 gives 980. An unknown platform id gives -1.
  for (const Case& c : cases)
    EXPECT_EQ(OsVersionCode(c.platform, c.major, c.minor), c.code) << c.major << "." << c.minor;
  utsname u;
  ASSERT_EQ(::uname(&u), 0);
  int major = 0, minor = 0;
  ASSERT_EQ(std::sscanf(u.release, "%d.%d", &major, &minor), 2);
  // The running kernel's release is read as major.minor, so a release "6.1.x" must give 6010.
  EXPECT_EQ(GetOsVersion(), major * 1000 + minor * 10);
}

TEST_F(AuxTest, DiskAndMemoryFiguresAreWholeByteCounts) {
  // 64-bit results: on any machine of today at least some bytes, and the
  // disk figure is that of the program's folder, whatever the letter.
  EXPECT_GT(zuSystem::GetDiskFree('C'), 0u);
  // Comparing whole mebibytes allows free space to change a little between calls while still
  // showing that the drive letter makes no difference.
  EXPECT_EQ(zuSystem::GetDiskFree('C') / (1u << 20), zuSystem::GetDiskFree('Z') / (1u << 20));
  EXPECT_GT(zuSystem::GetFreeMemory(), 0u);
  // snprintf bounded by the array's size keeps the write inside commandLine.
  std::snprintf(zuSystem::commandLine, sizeof zuSystem::commandLine, "%s", "--layout 800");
  EXPECT_STREQ(zuSystem::GetCommandLine(), "--layout 800");
}

TEST_F(AuxTest, ColourDepthCheckOffersFullScreenOnADesktopOfTooFewColours) {
  zuDraw::SetColorDepth(16, 0, 0);
  backend_.SetDesktopDepth(8);
  zuSystem::fullScreen = 1;
  EXPECT_EQ(zuSystem::CheckColorDepth("*"), 1);  // full screen: nothing to check
  EXPECT_EQ(backend_.MessageBoxes(), 0);

  zuSystem::fullScreen = 0;
  backend_.SetAskAnswer(true);
  EXPECT_EQ(zuSystem::CheckColorDepth("*"), 1);
  // Two boxes appear, the depth notice and the question. The Yes answer then turns fullScreen on.
  EXPECT_EQ(backend_.MessageBoxes(), 2);
  EXPECT_EQ(backend_.LastBoxText(), "フルスクリーンに切り換えますか？\r\n");
  EXPECT_EQ(zuSystem::fullScreen, 1);
  // With "*" as the settings name, no file is written for the answer.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "*"));

  zuSystem::fullScreen = 0;
  EXPECT_EQ(zuSystem::CheckColorDepth("screen.cfg"), 1);
  EXPECT_EQ(backend_.LastBoxText(), "フルスクリーンに設定し直しますか？\r\n");
  // With a real file name, the Yes answer is stored there as setting 1.
  EXPECT_EQ(zuSystem::ReadSetting("screen.cfg"), 1);

  zuSystem::fullScreen = 0;
  backend_.SetAskAnswer(false);
  EXPECT_EQ(zuSystem::CheckColorDepth("screen.cfg"), 0);
  // Answering No returns 0 and runs Shutdown, which sets shutdownDone.
  EXPECT_EQ(zuSystem::shutdownDone, 1);

  zuSystem::shutdownDone = 0;
  backend_.SetDesktopDepth(16);
  EXPECT_EQ(zuSystem::CheckColorDepth(""), 1);  // the desktop has enough colours
}

TEST_F(AuxTest, ColourDepthMessageNamesTheTwoClasses) {
  zuDraw::SetColorDepth(16, 0, 0);
  backend_.SetDesktopDepth(8);
  zuSystem::fullScreen = 0;
  EXPECT_EQ(zuSystem::CheckColorDepth(""), 0);  // no question: the engine shuts down
  EXPECT_EQ(backend_.MessageBoxes(), 1);
  const std::string text = backend_.LastBoxText();
  // The notice states the 256-colour limit and asks for 65536 colours or more.
  EXPECT_NE(text.find("画面が256色以下に設定されています。\n"), std::string::npos) << text;
  EXPECT_NE(text.find("65536色以上に設定するか、"), std::string::npos) << text;
}

}  // namespace
