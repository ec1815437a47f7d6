#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tools/headless/harness.h"

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ok());
    ::mkdir((root_ + "/IMAGE").c_str(), 0755);
    ::mkdir((root_ + "/IMAGE/ZAKU").c_str(), 0755);
    Write("/IMAGE/ZAKU/SZAK1.BMP", "lower");
    Write("/IMAGE/FLZ01_l.BMP", "mixed");
  }
  void Write(const std::string& rel, const char* text) {
    FILE* f = std::fopen((root_ + rel).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  std::string Read(const std::string& rel) {
    FILE* f = plat::OpenFile(root_ + rel);
    if (!f) return "<none>";
    char buf[64] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    return std::string(buf, n);
  }
  headless::TempFolder folder_{"files"};
  std::string root_ = folder_.Path().string();
};

TEST_F(Files, ExactNameThenCaseInsensitiveFallback) {
  EXPECT_EQ(Read("/IMAGE/ZAKU/SZAK1.BMP"), "lower");
  EXPECT_EQ(Read("/image/zaku/szak1.bmp"), "lower");
  EXPECT_EQ(Read("/Image/Zaku/Szak1.Bmp"), "lower");
  EXPECT_EQ(Read("/IMAGE/FLZ01_L.BMP"), "mixed");
  EXPECT_EQ(Read("/IMAGE/ZAKU/SZAK2.BMP"), "<none>");
  EXPECT_EQ(Read("/NOPE/SZAK1.BMP"), "<none>");
}

TEST_F(Files, ExactSpellingWinsOverAnotherCase) {
  Write("/IMAGE/flz01_l.BMP", "other");
  EXPECT_EQ(Read("/IMAGE/FLZ01_l.BMP"), "mixed");
  EXPECT_EQ(Read("/IMAGE/flz01_l.BMP"), "other");
}

// Files from outside: nothing that stands at a name (a folder, a pipe
// with no writer, a device, a runaway file) holds the program up or fills
// its memory; each is refused with its reason and leaves no bytes behind.
TEST_F(Files, WholeFileRefusesAnythingButARegularFileWithinTheBound) {
  constexpr size_t kBound = 16u * 1024 * 1024;
  ASSERT_EQ(::mkfifo((root_ + "/pipe").c_str(), 0600), 0);
  Write("/huge", "x");
  ASSERT_EQ(::truncate((root_ + "/huge").c_str(), 4LL << 30), 0);  // sparse: takes no room
  Write("/locked", "secret");
  ::chmod((root_ + "/locked").c_str(), 0);
  struct Case {
    std::string path, why;
  } cases[] = {
      {root_ + "/IMAGE", "not a regular file"},
      {root_ + "/pipe", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {root_ + "/huge", "file too large (4294967296 bytes, at most 16777216)"},
      {root_ + "/IMAGE/none.bmp", "cannot open the file (No such file or directory)"},
      {root_ + "/IMAGE/FLZ01_l.BMP/x", "cannot open the file (Not a directory)"},
      {root_ + "/locked", "cannot open the file (Permission denied)"},
  };
  ::alarm(20);  // an open that waits for the pipe's writer ends the test here
  for (const Case& c : cases) {
    if (c.path == root_ + "/locked" && ::geteuid() == 0) continue;  // the superuser reads it regardless
    std::vector<uint8_t> bytes = {1, 2, 3};
    std::string why;
    EXPECT_FALSE(plat::ReadWholeFile(c.path, kBound, bytes, &why)) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    EXPECT_TRUE(bytes.empty()) << c.path;
    // The readers that go through a file bit by bit (sounds, packs,
    // settings) open it the same way.
    if (c.why == "not a regular file") {
      std::string openWhy;
      EXPECT_EQ(plat::OpenFile(c.path, &openWhy), nullptr) << c.path;
      EXPECT_EQ(openWhy, c.why) << c.path;
    }
  }
  ::alarm(0);
}

TEST_F(Files, WholeFileReadsARegularFileUpToTheBoundByAnyLetterCase) {
  struct Case {
    std::string path;
    size_t bound;
    bool ok;
    std::string bytes, why;
  } cases[] = {
      {root_ + "/IMAGE/ZAKU/SZAK1.BMP", 5, true, "lower", ""},
      {root_ + "/image/zaku/szak1.bmp", 5, true, "lower", ""},
      {root_ + "/IMAGE/ZAKU/SZAK1.BMP", 4, false, "", "file too large (5 bytes, at most 4)"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_EQ(plat::ReadWholeFile(c.path, c.bound, bytes, &why), c.ok) << c.path << " " << c.bound;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.path << " " << c.bound;
    EXPECT_EQ(why, c.why) << c.path << " " << c.bound;
  }
  Write("/empty", "");
  std::vector<uint8_t> bytes = {1};
  EXPECT_TRUE(plat::ReadWholeFile(root_ + "/empty", 4, bytes, nullptr));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
