#include "game/shell/assets.h"

#include "game/shell/scenes.h"

// For now start-up only opens the title; the screen and the pictures join
// the table as the drawing code lands.
void AssetsLoad() { SceneSetDirect(1); }
