// The frame every stage runs. One call of a stage's scene function is one
// frame of play, in fixed phases that draw from the bottom layer up, present
// the frame and then run the player's passes:
//
//   Entry, FreezeGate (ContinueKeys), MusicStart, Clear, ScrollAdvance,
//   Scenery, BombLayer, BossZone (AttackTimetable, TimeOutKill), ShotsDraw,
//   SquadronPass, ItemPass, ShipDraw, BossWeaponPass, BulletPass, Hud,
//   Present, PlayerPass, ReplayFire, GameOverCheck.
//
// The phases are written once, in StageFrame; what differs from stage to
// stage is a StageDesc: its constants, its tables (the squadron pass with
// its wave windows, the attack timetable, the item windows, the boss-weapon
// and bullet passes, the lock-on flights) and a few switches for the places
// where a stage leaves the common shape. A stage's scene function is
//
//   void Stage2Scene() { StageFrame(kStage2); }
//
// Window conventions: a window (lo, hi) on scrollPos holds while lo <
// scrollPos < hi; an item window and the time-out hold from lo to hi with
// both ends; an attack window holds from lo to hi with both ends, on the
// counter after this frame's increment. The order of rows and of the calls
// in a row is part of the behaviour: it decides which sprites lie over which
// and which pools have moved before the player's shots test them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "game/stages/common/boss_records.h"

struct StageDesc;
using StageOp = void (*)();

// ---- One call of a row ----

// A routine with no argument, two run one after the other (a pool's Move
// and Draw, a family's Update and Draw), a swarm routine with its slot, or a
// pass over the stage's swarm slots.
struct StageCall {
  StageOp first = nullptr;
  StageOp second = nullptr;
  void (*withSlot)(int) = nullptr;
  int slot = 0;
  void (*withStage)(const StageDesc&) = nullptr;
};
constexpr StageCall C(StageOp f) { return {.first = f}; }
constexpr StageCall C(StageOp f, StageOp g) { return {.first = f, .second = g}; }
constexpr StageCall C(void (*f)(int), int slot) { return {.withSlot = f, .slot = slot}; }
constexpr StageCall C(void (*f)(const StageDesc&)) { return {.withStage = f}; }
// A pool moved then drawn, a family updated then drawn.
#define MOKSELA_MOVE_DRAW(Name) C(Name##Move, Name##Draw)
#define MOKSELA_UPDATE_DRAW(Name) C(Name##Update, Name##Draw)

constexpr int kStageRowCalls = 12;
using StageCalls = std::array<StageCall, kStageRowCalls>;

// The swarm's slots: each flies its own pattern and shows its own body and
// bullet looks. The two passes below walk the stage's table.
struct SwarmSlot {
  int pattern;     // SwarmUpdate's movement pattern
  int body;        // SwarmDraw's body
  int aimedLook;   // SwarmAimedShotDraw's look; -1: the slot's aimed shot is not run
  int gradedLook;  // SwarmGradedLineDraw's look; -1: the slot's line is not run
};
// SwarmUpdate then SwarmDraw of every slot.
void SwarmSlotsFly(const StageDesc& stage);
// The slots' aimed shots, then the graded lines of the slots that have one.
void SwarmSlotsShots(const StageDesc& stage);

// ---- Guards ----

// What else a row needs besides its window.
enum class StageGate {
  Always,
  Level1,      // level is 1
  Level2Or3,   // level is 2 or 3
  Level3,      // level is 3
  Mode1,       // gameMode is 1
  Mode2,       // gameMode is 2
  NotMode1,    // gameMode is not 1
  Hard,        // hardMode is 1
  ModeOrHard,  // gameMode is 2 or hardMode is 1
};

// A window on the stage clock, open at both ends; kEveryFrame always holds.
struct ClockWindow {
  float lo, hi;
};
constexpr ClockWindow kEveryFrame = {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

// A row of the squadron pass or of a fixed pass: its calls run in every
// frame in which the window and the gate hold.
struct StageRow {
  ClockWindow window = kEveryFrame;
  StageGate gate = StageGate::Always;
  StageCalls calls;
};

// What an attack row's window is laid on: the boss's attack counter after
// this frame's increment, or its hit points (a row that fires while the
// boss is worn down to a band of them).
enum class AttackOn { Counter, Hp };

// A row of the attack timetable: a window closed at both ends.
struct AttackRow {
  int32_t lo, hi;
  StageGate gate = StageGate::Always;
  StageCalls calls;
  AttackOn on = AttackOn::Counter;
};

// An item window on the stage clock, closed at both ends.
struct ItemWindow {
  float lo, hi;
};

// A table of a description: its rows and how many.
template <class Row>
struct StageTable {
  const Row* rows = nullptr;
  std::size_t count = 0;
  const Row* begin() const { return rows; }
  const Row* end() const { return rows + count; }
};
template <class Row, std::size_t N>
constexpr StageTable<Row> TableOf(const Row (&rows)[N]) {
  return {rows, N};
}

// ---- The description ----

// The background: with the background on, a strip under the streaks, the
// streaks (none when spread is 0) and a strip over them; with it off, the
// streaks alone with their own arguments.
struct StageScenery {
  StageOp under;
  int spread, base;
  StageOp over;
  int offSpread, offBase;
};

// The attack counter's cycle by level: at or above it the counter goes
// back to 0 after the rows have run.
struct AttackCycle {
  int32_t level1, level2, level3;
};

struct StageBoss {
  BossRecord* record;
  StageOp move, draw, defeat;
  ClockWindow zone;  // open at both ends
  float attackGate;  // the timetable runs while 0 < hp < attackGate
  AttackCycle cycle;
  ItemWindow timeOut;  // closed at both ends: hp is forced to 0
};

struct StageDesc {
  // Entry: the pause words are cleared on the first frame after a scene
  // change (the resets have already cleared them for most stages).
  bool entryClearsPause = false;
  // MusicStart: the piece started, looping, on the stage's first frame.
  // None: the stage has no MusicStart at all; it neither counts stageFrame
  // nor starts a piece, so whatever was playing plays on.
  const char* music = nullptr;
  // Entry: the piece starts instead on the frame the scene is entered,
  // paused or not, and there is no MusicStart: stageFrame is not counted.
  bool musicOnEntry = false;
  float scrollSpeed;  // units of scrollPos a second
  StageScenery scenery;
  StageTable<SwarmSlot> swarm;
  StageBoss boss;
  StageTable<AttackRow> attacks;
  StageTable<StageRow> squadrons;
  StageTable<ItemWindow> items;
  // ItemPass: the item is moved before it is drawn, so it is drawn where
  // this frame's move put it, and not at all once the move parked it.
  bool itemMovesFirst = false;
  StageTable<StageRow> bossWeapons;
  // The boss-weapon pass runs straight after the player's shots are drawn,
  // under the squadrons, the items and the ship, instead of after the ship.
  bool bossWeaponsAfterShots = false;
  StageTable<StageRow> bullets;
  int continueBombs;  // bombStock after a Y at the continue prompt
  // Hud: the side panels are drawn over the strips beside the playfield
  // after the HUD, last before the present.
  bool sidePanels = false;
  // PlayerPass: the bomb is launched only while no narrow shot is ready.
  bool bombWaitsForNarrowShot = false;
  // The four lock-on missile launches at level 3.
  bool levelThreeMissiles = false;
  StageTable<StageRow> lockFlights;
  // ReplayFire: a replay fires the ship's shots and launches the homing
  // shots.
  bool replayFire = false;
};

// One frame of the stage.
void StageFrame(const StageDesc& stage);
