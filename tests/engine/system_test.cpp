/*
 * Checks core zuSystem services on the headless fixture. Error returns 0, sets the error flag,
 * reports "error <where> : <text>" and shows one box. Shutdown posts at most one Close event over
 * repeated calls, and none when closeState is already 1. GetExeDir gives the program folder with a
 * trailing slash, or basePath followed by the folder's last name when asked and basePath is set.
 */
#include <gtest/gtest.h>

#include "engine/system.h"
#include "platform/platform.h"
#include "tests/headless_fixture.h"

namespace {

using System = HeadlessTest;

TEST_F(System, ErrorBoxTextAndResult) {
  int r = zuSystem::Error("zuDraw::LoadObject", "BMPファイルを読み込めません", 5);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(zuSystem::HasError(), 1);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "error zuDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(backend_.MessageBoxes(), 1);
}

TEST_F(System, ShutdownRunsOnceAndPostsOneCloseRequest) {
  zuSystem::shutdownDone = 0;
  zuSystem::closeState = 0;
  EXPECT_EQ(zuSystem::Shutdown(), 1);
  EXPECT_EQ(zuSystem::Shutdown(), 1);
  // After a Shutdown with closeState 0, closeState ends at 2. The loop drains the event queue and
  // counts Close events to prove only one was posted.
  EXPECT_EQ(zuSystem::closeState, 2);
  int closes = 0;
  plat::Event e;
  while (plat::PollEvent(e)) closes += e.type == plat::EventType::Close;
  EXPECT_EQ(closes, 1);
}

TEST_F(System, ShutdownFromTheCloseRequestPostsNothing) {
  zuSystem::shutdownDone = 0;
  zuSystem::closeState = 1;
  zuSystem::Shutdown();
  plat::Event e;
  EXPECT_FALSE(plat::PollEvent(e));
}

TEST_F(System, ExeDirHasTrailingSlashAndBasePathTakesFolderName) {
  plat::HeadlessBackend b("/games/shoot", 0);
  plat::SetBackend(&b);
  EXPECT_STREQ(zuSystem::GetExeDir(0), "/games/shoot/");
  std::snprintf(zuSystem::basePath, sizeof zuSystem::basePath, "/data");
  EXPECT_STREQ(zuSystem::GetExeDir(1), "/data/shoot/");
  zuSystem::basePath[0] = 0;
  EXPECT_STREQ(zuSystem::GetExeDir(1), "/games/shoot/");
  // The fixture's backend is put back so the rest of the test runs against it again and not
  // against the local one.
  plat::SetBackend(&backend_);
}

}  // namespace
