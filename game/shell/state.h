// The game's state words, shared by every scene.
#pragma once

#include <cstdint>

// Scene machine.
extern int sceneState;
extern int nextScene;
extern int previousScene;
extern int sceneEntered;

// A game in progress.
extern int score;
extern int hiScore;
extern int lives;
extern int bombStock;
extern int level;
extern int gameMode;
extern int hardMode;
extern int paused;
extern int continuePrompt;
extern int continueDeclined;   // N was answered at the continue prompt
extern int gameOverCountdown;  // one-second waits left before a declined continue ends the game
extern int gameOver;
extern int replayPlayback;
extern int backgroundOff;
extern int noDeathOption;
extern int mouseControl;
extern int keyControl;
extern int shipKind;
extern int blendEffects;
extern uint32_t lastKey;  // kept with the engine's key input (engine/input.cpp)
extern float scrollPos;
extern int stageFrame;

// Mouse words written by the window procedure.
extern uint32_t mouseX, mouseY;
extern int mouseLeft, mouseRight, mouseDoubleClick;
