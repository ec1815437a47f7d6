// The window procedure: turns platform events into the words the engine and
// the scenes read, and carries out the shell's key commands.
#pragma once

#include "platform/platform.h"

void WindowProc(const plat::Event& e);
void GameKeyDown(unsigned key);
// Clears the words the window procedure keeps (at program start).
void WindowProcReset();
