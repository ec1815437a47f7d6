// What every fixed pool of the game shares, whatever its record.
//
// Every game object lives in a fixed global array for the whole run. Each
// owner declares its pools in one list (an X-macro, one line per pool) in
// its own folder; from that list come the array itself, its entry in the
// reset order and the names the headless runner reads its fields by. The
// pieces here are what those lists expand into:
//
//  - MOKSELA_RECORD writes a record type once, as a field list, and gets
//    both the struct and the registry names of its fields from that list;
//  - ForEachRecord walks a pool of any shape (one record, a row of records,
//    a table of rows) and takes the size from the pool itself, so no reset
//    loop carries a literal count;
//  - PoolEntry is one line of a pool table: what kind of pool it is, which
//    boss block resets it, how many records it has, how to reset it and how
//    to register its words. The resets walk these tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "game/shell/registry.h"

constexpr double kPi = 3.14159265358979323846;

// Where an idle record waits: far below the playfield for records with float
// positions, just below it for records with int positions.
constexpr float kParkX = -500.0f;
constexpr float kParkY = 2550.0f;
// The bomber and the wing formations wait above the screen after a reset.
constexpr float kParkHighY = -500.0f;
constexpr int32_t kParkIntX = -500;
constexpr int32_t kParkIntY = 500;

// The angle a reset leaves in most records: -3 degrees, worked out in double
// and stored as a float. A few boss pools get -3*pi/580 instead.
constexpr float kResetAngle = static_cast<float>(-3.0 * kPi / 180.0);
constexpr float kResetAngleNarrow = static_cast<float>(-3.0 * kPi / 580.0);

// ---- Record types from one field list ----
//
//   #define MOKSELA_THING_FIELDS(F) F(int32_t, frame) F(float, x) F(float, y)
//   MOKSELA_RECORD(Thing, MOKSELA_THING_FIELDS)
//
// gives struct Thing { int32_t frame; float x; float y; } and the registry
// names "<pool>[i].frame", "<pool>[i].x", ... for every record of a pool.
#define MOKSELA_FIELD_MEMBER(type, name) type name;
#define MOKSELA_FIELD_WORD(type, name) RegisterWord(prefix + "." #name, &record.name);
#define MOKSELA_RECORD(Type, FIELDS) \
  struct Type {                      \
    FIELDS(MOKSELA_FIELD_MEMBER)     \
  };                                 \
  inline void RegisterRecordWords(const std::string& prefix, Type& record) { FIELDS(MOKSELA_FIELD_WORD) }

// A pool of plain counters (a boss's emitter counters) registers each word
// under the pool's own name: "boss1EmitterCounters[3]".
inline void RegisterRecordWords(const std::string& prefix, int32_t& word) { RegisterWord(prefix, &word); }

// ---- Walking a pool ----

template <class T, class F>
void ForEachRecord(T& pool, F&& f) {
  if constexpr (std::is_array_v<T>) {
    for (auto& element : pool) ForEachRecord(element, f);
  } else {
    f(pool);
  }
}

// Records in a pool of any shape.
template <class T>
constexpr std::size_t RecordCount(const T&) {
  if constexpr (std::is_array_v<T>)
    return sizeof(T) / sizeof(std::remove_all_extents_t<T>);
  else
    return 1;
}

template <class T>
void RegisterPoolWords(const std::string& name, T& pool) {
  if constexpr (std::is_array_v<T>) {
    for (std::size_t i = 0; i < std::extent_v<T>; ++i) RegisterPoolWords(name + "[" + std::to_string(i) + "]", pool[i]);
  } else {
    RegisterRecordWords(name, pool);
  }
}

// ---- Pool tables ----

// What a line of a pool list holds. The kind names the template whose
// operations run on the pool (its operations are generated from the lines
// of its kind, game/enemies/pool_ops.h), and tells the resets at which step
// the pool is set back. A new kind is added here and in pool_ops.h.
enum class PoolKind {
  // Enemy squadrons.
  Family,       // a family's slot table
  SpareTable,   // the two slot tables of no family, read by the lock-on sweep
  LockMarkers,  // lock-on markers beside an enemy table
  AimedShot,
  SlotGradedLine,   // a graded line per enemy slot
  EnemyGradedLine,  // a graded line fired from one fixed slot
  DropShot,
  Stream,
  SlantStream,
  SwingingChain,
  FanVolley,
  SpinnerFanVolley,
  // Bosses and their weapons.
  Boss,
  EmitterCounters,
  LockTargets,
  IntroPicture,
  ArmStrike,
  GradedLine,
  DroppedPair,
  QuadShot,
  Spiral,
  TripleSpiral,
  FallingSpread,
  HeavyDrop,
  Pellet,
  AimedRing,
  CurvingStream,
  LightningChain,
  SmallExplosions,
  BigExplosions,
  // The player.
  LockMissiles,
  LockShots,
  PlayerDebris,
  BombShards,
  PlayerShots,
  BarrageShots,
  ReplayFrames,
  EntryPictures,
};

// The boss whose block of the boss-side reset sets a pool back. A few pools
// are reset in another boss's block than their owner's.
enum class BossBlock { None, Boss1, BossA2, Boss5, Boss3, Boss4, BossA4, Boss2, BossA5 };

struct PoolEntry {
  PoolKind kind;
  BossBlock block;
  const char* name;
  std::size_t records;
  void (*reset)();
  void (*registerWords)();
};

struct PoolTable {
  const PoolEntry* entries;
  std::size_t count;
  const PoolEntry* begin() const { return entries; }
  const PoolEntry* end() const { return entries + count; }
};

// The expansions that turn a list line into its declaration, its definition
// and its table entry. Lines read
//   X(Kind, Name, pool, Record, dims, reset[, block], ...)
// where Name is the instance's own name (the prefix of its operations), pool
// the array, dims its extents ("[3][5]", "[20]", or nothing for one record)
// and reset the callable that parks one record (random draws included).
// Columns after these are left for the templates' own constants.
#define MOKSELA_POOL_DECLARE(Kind, Name, pool, Record, dims, ...) extern Record pool dims;
#define MOKSELA_POOL_DEFINE(Kind, Name, pool, Record, dims, ...) Record pool dims;
#define MOKSELA_POOL_ENTRY(Kind, Name, pool, Record, dims, reset, ...) \
  {PoolKind::Kind,                                                     \
   BossBlock::None,                                                    \
   #pool,                                                              \
   RecordCount(pool),                                                  \
   [] { ForEachRecord(pool, reset); },                                 \
   [] { RegisterPoolWords(#pool, pool); }},
#define MOKSELA_BOSS_POOL_ENTRY(Kind, Name, pool, Record, dims, reset, block, ...) \
  {PoolKind::Kind,                                                                 \
   BossBlock::block,                                                               \
   #pool,                                                                          \
   RecordCount(pool),                                                              \
   [] { ForEachRecord(pool, reset); },                                             \
   [] { RegisterPoolWords(#pool, pool); }},
#define MOKSELA_POOL_TABLE(table) \
  PoolTable { table, sizeof(table) / sizeof(table[0]) }

// A template's constants in a list line: a designated initialiser in
// parentheses, so its commas stay inside one column,
//   ({.muzzleX = 115, .speed = 220})
// and the template's operations write `Desc MOKSELA_DESIGNATED params`.
#define MOKSELA_DESIGNATED(...) __VA_ARGS__
