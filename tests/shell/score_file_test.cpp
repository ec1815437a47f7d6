#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/shell/hud.h"
#include "game/shell/score_file.h"
#include "game/shell/state.h"
#include "tools/headless/harness.h"

namespace {

// Each test runs in a fresh current folder, where the files live.
class ScoreFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.Ok()); }
  static std::vector<unsigned char> ReadAll(const char* path) {
    std::vector<unsigned char> bytes;
    if (std::FILE* f = std::fopen(path, "rb")) {
      int c;
      while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
      std::fclose(f);
    }
    return bytes;
  }
  static void WriteFile(const char* path, const std::string& bytes) {
    ::mkdir("SCORE", 0755);
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  headless::TempFolder dir_{"score", true};
};

TEST_F(ScoreFiles, SaveWritesDigitsPaddedTo255BytesAndCreatesTheFolder) {
  for (int value : {0, 123456, 999999999}) {  // rising: a save never lowers the file
    hiScore = value;
    HiScoreSave();
    std::vector<unsigned char> bytes = ReadAll("SCORE/score.dat");
    std::string digits = std::to_string(value);
    ASSERT_EQ(bytes.size(), 255u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(digits.size())), digits);
    for (size_t i = digits.size(); i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_NE(::access("SCORE/score.dat.tmp", F_OK), 0) << "temporary file left behind";
  }
}

TEST_F(ScoreFiles, LoadReadsTheLeadingNumberAndNeverLowersTheHighScore) {
  struct Case {
    std::string file;
    int before;
    int after;
  } cases[] = {
      {std::string("123456") + std::string(249, '\0'), 500, 123456},
      {"700", 500, 700},                       // short file, no padding
      {"A123", 0, 0},                          // not a number: 0, which lowers nothing
      {"  +42xyz", 0, 42},                     // white space and a sign
      {"300", 500, 500},                       // an older, lower file keeps this run's score
      {"-77", 10, 10},                         // negative values clamp to 0
      {"99999999999999999999", 0, 999999999},  // clamped to the score's cap
  };
  for (const auto& c : cases) {
    WriteFile("SCORE/score.dat", c.file);
    hiScore = c.before;
    HiScoreLoad();
    EXPECT_EQ(hiScore, c.after) << "file \"" << c.file.c_str() << "\"";
  }
}

TEST_F(ScoreFiles, MissingFileLeavesTheHighScore) {
  hiScore = 4321;
  HiScoreLoad();
  EXPECT_EQ(hiScore, 4321);
}

TEST_F(ScoreFiles, SaveNeverWritesLessThanTheFileHolds) {
  struct Case {
    std::string file;
    int hi;
    std::string saved;
  } cases[] = {
      {"546150", 500, "546150"},                 // left on the title: the record stays
      {"300", 700, "700"},                       // a new record replaces it
      {"junk", 42, "42"},                        // nothing readable: this run's value
      {"-5", 10, "10"},                          // negative values clamp to 0
      {"99999999999999999999", 1, "999999999"},  // read bounded and clamped, as the load does
  };
  for (const auto& c : cases) {
    WriteFile("SCORE/score.dat", c.file);
    hiScore = c.hi;
    HiScoreSave();
    std::vector<unsigned char> bytes = ReadAll("SCORE/score.dat");
    ASSERT_EQ(bytes.size(), 255u) << c.file;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), c.saved) << "file \"" << c.file << "\"";
    EXPECT_EQ(hiScore, c.hi);  // only the file is raised, not this run's value
  }
}

TEST_F(ScoreFiles, FailedSaveKeepsTheOldFileWhole) {
  hiScore = 777;
  HiScoreSave();
  // A folder where the temporary file should go makes the write fail, even
  // for a user whom permissions do not stop.
  ASSERT_EQ(::mkdir("SCORE/score.dat.tmp", 0755), 0);
  hiScore = 888;
  HiScoreSave();
  std::vector<unsigned char> bytes = ReadAll("SCORE/score.dat");
  ASSERT_EQ(bytes.size(), 255u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "777");
}

TEST(ScoreAdd, OnlyInAGameAndCappedWithTheHighScoreFollowing) {
  struct Case {
    int mode, hard, score, hi, points, wantScore, wantHi;
  } cases[] = {
      {1, 0, 100, 500, 50, 150, 500}, {1, 0, 999999950, 500, 100, 999999999, 999999999},
      {0, 0, 0, 500, 100, 0, 500},    // before the first game nothing scores
      {1, 2, 10, 500, 100, 10, 500},  // no hard mode of 2 scores
      {2, 1, 600, 500, 1, 601, 601},
  };
  for (const auto& c : cases) {
    gameMode = c.mode;
    hardMode = c.hard;
    score = c.score;
    hiScore = c.hi;
    ScoreAdd(c.points);
    EXPECT_EQ(score, c.wantScore);
    EXPECT_EQ(hiScore, c.wantHi);
  }
}

}  // namespace
