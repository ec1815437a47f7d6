// The high-score file SCORE/score.dat and the replay file Replay.dat, both
// relative to the current folder. A save locks the file's folder, so that
// copies of the game saving into one folder at once save one after the
// other; one that finds the lock still held by another program after a
// short wait writes nothing and says so.
#pragma once

// The file's fixed size: the value as decimal text, padded with zero bytes.
constexpr int kScoreFileSize = 255;
constexpr int kReplayFileSize = 64999;
constexpr int kHiScoreMax = 999999999;
// How long a save waits for another program to let go of the folder's lock
// before it gives up, writing nothing.
constexpr int kFolderLockWaitSeconds = 3;

void HiScoreSave();
void HiScoreLoad();
void ReplayFileSave();
void ReplayFileLoad();

// The decimal number at the start of a text, as the files hold it: leading
// white space, an optional sign, digits; anything else ends it; no digits
// read as 0. Saturates instead of overflowing.
long long LeadingNumber(const char* text, int length);

// For tests: the call that makes a save's temporary file last (::fsync,
// given its descriptor), so that a save can be made to stall inside it, under
// its folder's lock, as on a slow disk. nullptr puts ::fsync back.
using SaveSyncCall = int (*)(int fd);
void SetSaveSyncForTest(SaveSyncCall call);
