// The folder of pictures beside the program (D25): found in any letter case
// as every picture is; when it is not there at all, start-up says so once,
// one line and one box naming the folder, and the program does not start.
// (A single picture missing from the folder keeps its own line and box:
// tests/engine/draw_objects_test.cpp and the runner's tests.)
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/program.h"
#include "game/shell/state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/engine/load_failure.h"
#include "tests/run_alone.h"
#include "tools/headless/harness.h"

namespace {

class PictureFolder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Ok()); }
  void MakeFolder(const std::string& name) { ASSERT_EQ(::mkdir((root_ + "/" + name).c_str(), 0755), 0); }
  headless::TempFolder folder_{"pictures"};
  const std::string root_ = folder_.Path().string();
};

TEST_F(PictureFolder, IsFoundInAnyLetterCase) {
  std::string found;
  MakeFolder("image");
  EXPECT_EQ(PictureFolderMissing(root_ + "/IMAGE", found), "");
  EXPECT_EQ(found, root_ + "/image");
}

TEST_F(PictureFolder, SaysWhyItIsNotThere) {
  std::string found;
  EXPECT_EQ(PictureFolderMissing(root_ + "/IMAGE", found), std::strerror(ENOENT));
  EXPECT_EQ(found, root_ + "/IMAGE");
  // The program folder itself gone.
  EXPECT_EQ(PictureFolderMissing(root_ + "/gone/IMAGE", found), std::strerror(ENOENT));
  // A file where the folder should be is no folder of pictures.
  std::FILE* f = std::fopen((root_ + "/Image").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(PictureFolderMissing(root_ + "/IMAGE", found), std::strerror(ENOENT));
  EXPECT_EQ(found, root_ + "/IMAGE");
}

// A program folder that may be searched but not listed (mode 300) gives
// IMAGE/ as written, and cannot say whether another spelling is there:
// that is said, not taken for missing. As root the look runs as another
// user, whom the mode shuts out.
TEST_F(PictureFolder, AProgramFolderThatCannotBeListedIsSaid) {
  const std::string program = root_ + "/program";
  MakeFolder("program");
  MakeFolder("program/IMAGE");
  const bool drop = alone::MustDrop();
  if (drop) {
    for (const std::string& folder : {root_, program})
      ASSERT_EQ(::chown(folder.c_str(), alone::kNobody, alone::kNobody), 0);
  }
  ASSERT_EQ(::chmod(program.c_str(), 0300), 0);
  const alone::Run run = alone::RunAlone(
      [&] {
        std::string found;
        std::fprintf(stderr, "[%s]\n", PictureFolderMissing(program + "/IMAGE", found).c_str());
        std::fprintf(stderr, "[%s]\n", PictureFolderMissing(program + "/image", found).c_str());
        return 0;
      },
      drop);
  ::chmod(program.c_str(), 0755);
  if (run.CouldNotDrop()) GTEST_SKIP() << "cannot become uid " << alone::kNobody << " to be shut out";
  ASSERT_TRUE(run.Finished()) << run.How();
  EXPECT_EQ(run.err, "[]\n[the folder " + program + " could not be listed: " + std::strerror(EACCES) + "]\n");
}

// Start-up with a program folder holding no pictures: one line, one box,
// and the program ends before it loads any picture or sound, its screen
// released and its lock let go.
TEST_F(PictureFolder, StartUpWithoutItSaysSoOnceAndDoesNotStart) {
  plat::HeadlessBackend backend(root_ + "/", 1000000000);
  plat::SetBackend(&backend);
  std::vector<std::string> events;
  backend.SetReporter([&](const std::string& what) { events.push_back(what); });
  bool started = true;
  const auto said = loadtest::StderrLines([&] { started = ProgramStart(""); });
  EXPECT_FALSE(started);
  loadtest::ExpectLineThenBox(
      said,
      "picture: cannot find the folder of pictures " + root_ + "/IMAGE (in any letter case): " + std::strerror(ENOENT),
      "AssetsLoad : 画像フォルダが見つかりません: " + root_ + "/IMAGE");
  EXPECT_EQ(backend.MessageBoxes(), 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "error AssetsLoad : 画像フォルダが見つかりません: " + root_ + "/IMAGE");
  EXPECT_FALSE(zuDraw::backBuffer);
  EXPECT_EQ(zuSystem::mutex, 0);
  EXPECT_EQ(zuSystem::shutdownDone, 1);
  EXPECT_EQ(sceneState, 0);
  EXPECT_FALSE(PumpMessages());  // the close that Shutdown posts
  plat::SetBackend(nullptr);
  zuSystem::errorFlag = 0;
}

}  // namespace
