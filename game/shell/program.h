// The program entry and its main loop.
#pragma once

// Start-up: shell words, single-instance check, window, random seed, assets.
// Returns false when the program must end at once (second instance, no
// window, no folder of pictures beside the program).
bool ProgramStart(const char* commandLine);

// Takes every waiting message to the window procedure. False once the quit
// message has arrived.
bool PumpMessages();

// One pass of the main loop (messages already taken). True when a scene
// function ran.
bool MainLoopPass();

// The whole program: start-up, then the main loop until the window is gone.
// 0 once the loop has ended; 1 when the program could not start (a copy of
// it already runs, no window could be made, or there is no folder of
// pictures).
int WinMain(const char* commandLine);

void ShellStateReset();
int SingleInstanceCheck(const char* windowName);

// The window's title and the name the single-instance lock is derived from.
extern const char* const kGameTitle;
