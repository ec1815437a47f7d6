#include "game/player/player.h"

float playerX = 0.0f, playerY = 0.0f;
int playerAlive = 1;
