// The start-up asset table: the screen, the playfield clip, every picture and
// sound, and the first scene.
#pragma once

#include "game/shell/asset_table.h"

// One handle word per loaded file: a picture's object number or a sound's
// number, as its loader returned it.
#define MOKSELA_DECLARE_HANDLE(handle, file) extern int handle;
MOKSELA_ASSET_TABLE(MOKSELA_DECLARE_HANDLE, MOKSELA_DECLARE_HANDLE)
#undef MOKSELA_DECLARE_HANDLE

// The ship picture the level screen loads (from the program folder's root).
extern int shipObject;

// Pictures the asset table never loads: their words stay 0, so whatever
// draws them blits object 0. (Defined with the scenery, game/shell/background.cpp.)
extern int imgBackStripA4, imgBackStripX1, imgBackStripX2;  // the drifting strips
extern int imgSidePanel;                                    // both side panels
extern int imgBackOverlay1, imgBackOverlay2, imgBackOverlay3;
// The body pictures of the alternative stages' bosses (the parade draws
// them; defined with it, game/shell/boss_parade.cpp).
extern int imgBossBodyA2, imgBossBodyA4, imgBossBodyA5;

void AssetsLoad();
