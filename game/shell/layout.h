// The screen layout a build targets. The 640×480 and 800×600 builds share
// every source file; they differ only in which of these descriptions the
// program entry picks.
#pragma once

struct Layout {
  int screenWidth, screenHeight;
  int clipLeft, clipTop, clipRight, clipBottom;  // the playfield (right, bottom exclusive)
  int offsetX;               // how far right everything drawn in the playfield moves against the 640×480 layout
  int frontEndX, frontEndY;  // where the title and level pictures are drawn
};

extern const Layout layout640;
extern const Layout layout800;
// The layout in use; the program entry sets it before anything else runs.
extern const Layout* layout;
