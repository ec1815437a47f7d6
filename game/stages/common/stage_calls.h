// Short spellings for the calls in the stages' tables, shared by the scene
// files so that a wave or a pass is written the same way in every stage.
// The names are short on purpose: include this from a stage's scene file
// only, never from a header.
#pragma once

#include "game/stages/common/stage_frame.h"

// A pool moved then drawn; a family updated then drawn.
#define MD MOKSELA_MOVE_DRAW
#define UD MOKSELA_UPDATE_DRAW

// A swarm slot spawned and its aimed shot fired; the same with its graded
// line fired as well.
#define SWARM_SLOT(s) C(SwarmSpawn, s), C(SwarmAimedShotFire, s)
#define SWARM_SLOT_LINE(s) SWARM_SLOT(s), C(SwarmGradedLineFire, s)

// A cruiser spawned with its five drop shots fired; the same with its
// three fan volleys scheduled as well.
#define CRUISER_DROPS(S)                                                                                          \
  C(Cruiser##S##Spawn), C(Cruiser##S##DropShot1Fire), C(Cruiser##S##DropShot2Fire), C(Cruiser##S##DropShot3Fire), \
      C(Cruiser##S##DropShot4Fire), C(Cruiser##S##DropShot5Fire)
#define CRUISER(S)                                                                        \
  CRUISER_DROPS(S), C(Cruiser##S##FanVolley1Schedule), C(Cruiser##S##FanVolley2Schedule), \
      C(Cruiser##S##FanVolley3Schedule)

// A spinner's and a cruiser's bullets, each pool moved then drawn.
#define SPINNER_SHOTS(S)                                                                                        \
  MD(Spinner##S##DropShot1), MD(Spinner##S##DropShot2), MD(Spinner##S##DropShot3), MD(Spinner##S##GradedLine2), \
      MD(Spinner##S##GradedLine3), MD(Spinner##S##GradedLine1), MD(Spinner##S##FanVolley)
#define CRUISER_SHOTS(S)                                                                                      \
  MD(Cruiser##S##DropShot1), MD(Cruiser##S##DropShot2), MD(Cruiser##S##DropShot3), MD(Cruiser##S##DropShot4), \
      MD(Cruiser##S##DropShot5), MD(Cruiser##S##FanVolley1), MD(Cruiser##S##FanVolley2), MD(Cruiser##S##FanVolley3)

// The lock-on flights of the enemies' missiles and homing shots; a boss's
// homing shots, A before B.
#define ENEMY_LOCK_FLIGHTS                                                                                            \
  C(LockMissileSpinnerLMove), C(LockMissileSpinnerRMove), C(LockMissileSideCraftLMove), C(LockMissileSideCraftRMove), \
      C(LockShotDiverLMove), C(LockShotDiverRMove)
#define BOSS_LOCK_FLIGHTS(Boss) C(Boss##LockShotAMove), C(Boss##LockShotBMove)

// The side craft's rows of one window, in their order: the left craft's
// hard-mode drop shots come after its aimed shot, the right craft's first
// and third around its second.
// clang-format off
#define SIDE_CRAFT(lo, hi)                                                                                        \
  {.window = {lo, hi}, .calls = {C(SideCraftLSpawn), C(SideCraftLAimedShotFire)}},                                  \
  {.window = {lo, hi}, .gate = StageGate::Hard, .calls = {C(SideCraftLDropShot1Fire), C(SideCraftLDropShot2Fire)}}, \
  {.window = {lo, hi}, .calls = {C(SideCraftLDropShot3Fire), C(SideCraftRSpawn), C(SideCraftRAimedShotFire)}},      \
  {.window = {lo, hi}, .gate = StageGate::Hard, .calls = {C(SideCraftRDropShot1Fire)}},                             \
  {.window = {lo, hi}, .calls = {C(SideCraftRDropShot2Fire)}},                                                      \
  {.window = {lo, hi}, .gate = StageGate::Hard, .calls = {C(SideCraftRDropShot3Fire)}}
// clang-format on

// A diver train spawned with its four drop shots fired.
#define DIVER_TRAIN(S)                                                                       \
  C(DiverTrain##S##Spawn), C(DiverTrain##S##DropShot1Fire), C(DiverTrain##S##DropShot2Fire), \
      C(DiverTrain##S##DropShot3Fire), C(DiverTrain##S##DropShot4Fire)
// Both light fighters spawned, each firing its aimed shot.
#define LIGHT_FIGHTERS \
  C(LightFighterLSpawn), C(LightFighterLAimedShotFire), C(LightFighterRSpawn), C(LightFighterRAimedShotFire)
