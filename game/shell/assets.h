// The start-up asset table: the screen, the playfield clip, every picture and
// sound, and the first scene.
#pragma once

void AssetsLoad();
