/*
 * Defines the shared game words read and written by scenes, resets and the score file; all start
 * at zero except level and keyControl (1) and gameOverCountdown (800, as StageReset restores).
 */
#include "game/shell/state.h"

int sceneState = 0;
int nextScene = 0;
int previousScene = 0;
int sceneEntered = 0;

int score = 0;
int hiScore = 0;
int lives = 0;
int bombStock = 0;
int level = 1;
int gameMode = 0;
int hardMode = 0;
int paused = 0;
int continuePrompt = 0;
int continueDeclined = 0;
int gameOverCountdown = 800;
int gameOver = 0;
int replayPlayback = 0;
int backgroundOff = 0;
int noDeathOption = 0;
int mouseControl = 0;
int keyControl = 1;
int shipKind = 0;
int blendEffects = 0;
float scrollPos = 0.0f;
int stageFrame = 0;

uint32_t mouseX = 0, mouseY = 0;
int mouseLeft = 0, mouseRight = 0, mouseDoubleClick = 0;
