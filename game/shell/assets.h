// The start-up asset table: the screen, the playfield clip, every picture and
// sound, and the first scene.
#pragma once

#include <string>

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

// The folder beside the program that every picture of the table is read
// from.
inline constexpr char kPictureFolder[] = "IMAGE";

// Why the picture folder `folder` (found as a folder by the lookup every
// picture's name goes through) cannot be read from at all: the lookup's
// reason (missing, refused, ambiguous), or that the folder found cannot be
// listed or entered. Empty when it is there. `found` is the folder's path
// as found, or as asked when it is not found.
std::string PictureFolderMissing(const std::string& folder, std::string& found);

// The check of the picture folder beside the program, made before the
// table is loaded. Without the folder every picture would fail alone, a box
// and a line each; instead one line on the error stream says which folder
// and why, and one error box names it (D25). True when the folder is there.
// A single picture missing from it still has its own line and box when the
// table is loaded.
bool PictureFolderPresent();

// Start-up's load: the screen, the clip, every picture and sound of the
// table, the first scene. False, before any picture is loaded, when there
// is no folder of pictures: the program must end. (A screen that cannot be
// set up shows its box and closes the program, which its main loop then
// ends.)
bool AssetsLoad();
