#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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
    FILE* f = plat::OpenFile(root_ + rel, "r");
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

}  // namespace
