// The single-copy lock of the SDL backend: where it lives, and what stands
// at its name. Only another copy holding it keeps the game from starting;
// anything else planted there is Unusable (the backend says so in one line
// and the game runs on), and a symbolic link is never followed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_backend.h"
#include "tools/headless/harness.h"

namespace {

using plat::InstanceLock;

TEST(SdlLock, LivesInTheRuntimeFolderElseInTmpUnderTheUsersId) {
  EXPECT_EQ(plat::InstanceLockPath("Mok Sela:ZuMutex", "/run/user/1000", 1000), "/run/user/1000/Mok Sela:ZuMutex.lock");
  // /tmp is every user's: each has a lock of their own there.
  EXPECT_EQ(plat::InstanceLockPath("Mok Sela:ZuMutex", nullptr, 1000), "/tmp/Mok Sela:ZuMutex.1000.lock");
  EXPECT_EQ(plat::InstanceLockPath("Mok Sela:ZuMutex", "", 1001), "/tmp/Mok Sela:ZuMutex.1001.lock");
}

class SdlLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Ok()); }
  std::string Path(const char* name = "Mok Sela:ZuMutex.lock") const { return folder_.Dir() + name; }
  headless::TempFolder folder_{"lock"};
};

TEST_F(SdlLockTest, ASecondTakeIsRefusedAsAnotherCopyUntilTheFirstIsClosed) {
  int first = -1, second = -1;
  std::string why;
  ASSERT_EQ(plat::TakeInstanceLock(Path(), first, why), InstanceLock::Taken) << why;
  ASSERT_GE(first, 0);
  struct stat st;
  ASSERT_EQ(::stat(Path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(plat::TakeInstanceLock(Path(), second, why), InstanceLock::HeldByAnotherCopy);
  EXPECT_EQ(second, -1);
  ::close(first);
  EXPECT_EQ(plat::TakeInstanceLock(Path(), second, why), InstanceLock::Taken) << why;
  ::close(second);
}

// What stands at the lock's name is not another copy: the lock is
// Unusable, with why, and never silently counted as taken.
TEST_F(SdlLockTest, AnythingButALockFileAtTheNameIsUnusableAndSaysWhy) {
  int fd = -1;
  std::string why;

  ASSERT_EQ(::mkdir(Path().c_str(), 0700), 0);
  EXPECT_EQ(plat::TakeInstanceLock(Path(), fd, why), InstanceLock::Unusable);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(why, "Is a directory");
  ASSERT_EQ(::rmdir(Path().c_str()), 0);

  // A pipe is refused at once, not waited on.
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  EXPECT_EQ(plat::TakeInstanceLock(Path(), fd, why), InstanceLock::Unusable);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(why, "not a regular file");
  ASSERT_EQ(::unlink(Path().c_str()), 0);
}

TEST_F(SdlLockTest, ASymbolicLinkAtTheNameIsNotFollowed) {
  int fd = -1;
  std::string why;
  // A link to where nothing is yet: following it would make the file there.
  const std::string target = Path("elsewhere");
  ASSERT_EQ(::symlink(target.c_str(), Path().c_str()), 0);
  EXPECT_EQ(plat::TakeInstanceLock(Path(), fd, why), InstanceLock::Unusable);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(why, "a symbolic link, not followed");
  EXPECT_NE(::access(target.c_str(), F_OK), 0) << "the link was followed";

  // A link to a lock file that exists is not taken through either.
  int held = -1;
  ASSERT_EQ(plat::TakeInstanceLock(target, held, why), InstanceLock::Taken) << why;
  ::close(held);
  EXPECT_EQ(plat::TakeInstanceLock(Path(), fd, why), InstanceLock::Unusable);
  EXPECT_EQ(fd, -1);
}

// A file another user made at the name could be held by them for ever.
// Only the superuser can make one here to try.
TEST_F(SdlLockTest, AFileOfAnotherUserIsUnusable) {
  if (::getuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  const int made = ::open(Path().c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(made, 0);
  ::close(made);
  ASSERT_EQ(::chown(Path().c_str(), 65534, 65534), 0);
  int fd = -1;
  std::string why;
  EXPECT_EQ(plat::TakeInstanceLock(Path(), fd, why), InstanceLock::Unusable);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(why, "owned by another user");
}

}  // namespace
