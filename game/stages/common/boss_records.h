// The records every boss has: the boss itself, its defeat explosions and
// the picture some bosses show before they enter; and the quad shot's
// record. How the boss-side reset parks each of them.
#pragma once

#include "game/enemies/pool.h"
#include "game/enemies/records.h"
#include "platform/random.h"

// One boss. Its emitter counters, whose number differs from boss to boss
// (12, 0, 6, 6, 18 ...), are an array of their own beside the record
// (boss1EmitterCounters ...), so one record type serves all eight bosses.
#define MOKSELA_BOSS_RECORD_FIELDS(F) \
  F(int32_t, fireCycle)               \
  F(int32_t, fireFrame)               \
  F(int32_t, attackCounter)           \
  F(float, x)                         \
  F(float, y)                         \
  F(float, spare1)                    \
  F(float, spare2)                    \
  F(float, moveTimer)                 \
  F(float, hp)                        \
  F(float, defeatTimer)               \
  F(int32_t, dead)                    \
  F(int32_t, hitShown)                \
  F(int32_t, hitFlag)
MOKSELA_RECORD(BossRecord, MOKSELA_BOSS_RECORD_FIELDS)

#define MOKSELA_BOSS_EXPLOSION_FIELDS(F) \
  F(int32_t, frame)                      \
  F(float, x)                            \
  F(float, y)
MOKSELA_RECORD(BossExplosion, MOKSELA_BOSS_EXPLOSION_FIELDS)

// The picture that rises or flies by before a boss enters.
#define MOKSELA_INTRO_PICTURE_FIELDS(F) \
  F(float, x)                           \
  F(float, y)                           \
  F(float, spare)                       \
  F(float, speed)
MOKSELA_RECORD(IntroPicture, MOKSELA_INTRO_PICTURE_FIELDS)

#define MOKSELA_QUAD_SHOT_RECORD_FIELDS(F) \
  F(int32_t, frame)                        \
  F(int32_t, reserved)                     \
  F(int32_t, volleyCounter)                \
  F(float, x)                              \
  F(float, y)                              \
  F(float, spare1)                         \
  F(float, spare2)                         \
  F(float, dx)                             \
  F(float, dy)                             \
  F(float, x0)                             \
  F(float, y0)                             \
  F(float, angle)                          \
  F(float, speed)                          \
  F(int32_t, spare3)                       \
  F(int32_t, active)
MOKSELA_RECORD(QuadShotRecord, MOKSELA_QUAD_SHOT_RECORD_FIELDS)

static_assert(sizeof(QuadShotRecord) == 60, "one 32-bit word per field");

// ---- Resets ----

// Whether the boss reset clears the hit words: the stage-1 and stage-2
// bosses clear every field; the others leave hitShown and hitFlag as they
// are.
enum class BossHitWords { Clear, Keep };

struct BossReset {
  float hp;
  BossHitWords hitWords;
  constexpr BossReset(float fullHp, BossHitWords words) : hp(fullHp), hitWords(words) {}
  void operator()(BossRecord& r) const {
    r.fireCycle = 0;
    r.fireFrame = 0;
    r.attackCounter = 0;
    r.x = kParkX;
    r.y = kParkY;
    r.spare1 = r.spare2 = 0.0f;
    r.moveTimer = 0.0f;
    r.hp = hp;
    r.defeatTimer = 0.0f;
    r.dead = 0;
    if (hitWords == BossHitWords::Clear) {
      r.hitShown = 0;
      r.hitFlag = 0;
    }
  }
};

inline void ResetCounter(int32_t& counter) { counter = 0; }

inline void ResetBossExplosion(BossExplosion& r) {
  r.frame = 0;
  r.x = kParkX;
  r.y = kParkY;
}

inline void ResetIntroPicture(IntroPicture& r) {
  r.x = kParkX;
  r.y = kParkY;
  r.spare = 0.0f;
  r.speed = 0.0f;
}

// The reserved and last spare words keep their values.
inline void ResetQuadShot(QuadShotRecord& r) {
  ParkShotMotion(r, 7, kResetAngle);
  r.volleyCounter = 0;
}
