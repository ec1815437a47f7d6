// The window procedure: turns platform events into the words the engine and
// the scenes read (the active flag, the key last pressed, the mouse), and
// carries out the shell's key commands: Escape quits, R starts a replay
// game, S pauses, T returns to the title.
#pragma once

#include "platform/platform.h"

void WindowProc(const plat::Event& e);
// Every key press (auto-repeats included) goes through here.
void GameKeyDown(unsigned key);
// Clears the words the window procedure keeps: the key matcher's key and
// mouse words, the help and captured keys, the key counter (at program
// start).
void WindowProcReset();
