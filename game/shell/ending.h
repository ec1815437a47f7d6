// The ending's ranking board (EndingScene itself is in the scene table,
// game/shell/scenes.h).
#pragma once

#include <cstdint>

constexpr int kRankingRows = 7;
// The board's rows, top to bottom, as last drawn: rebuilt on every call.
extern int32_t rankingRows[kRankingRows];

void RankingDraw();
