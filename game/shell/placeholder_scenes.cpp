// Scenes whose content is not built yet: each does nothing until its own
// code replaces it here.
#include "game/shell/scenes.h"

void StageA4Scene() {}
