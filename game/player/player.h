// The player's ship: the words every other part of the game reads.
#pragma once

extern float playerX, playerY;  // top-left of the 60×70 ship
extern int playerAlive;         // 1 while the ship can be hit
