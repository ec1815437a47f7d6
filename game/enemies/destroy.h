// The destroy operation of every enemy family, one per Family line of the
// enemy list (game/enemies/pools.h): SwarmDestroy(slot), GunshipDestroy(slot)
// ... RiseWingRDestroy(slot).
//
// Each marks slot `slot` of its family's table as destroyed and does nothing
// else: no test of the index, no sound, no score. The family's draw then
// plays the explosion and parks the slot. Calling it again on a wreck
// changes nothing. The hit pass, the bomb and the lock-on shots call them;
// they own the boxes and the points.
#pragma once

#include "game/enemies/pools.h"

// ---- Picking the lines of one kind out of a pool list in a header ----
//
// pool_ops.h writes operations in a .cpp (it defines every other kind as
// empty, once per file). A header that only declares the operations of one
// kind uses this test instead, so it can be included beside pool_ops.h:
//
//   #define MOKSELA_KIND_PROBE_Family ~, 1,
//   MOKSELA_WHEN(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind), declaration)
//
// gives the declaration for the lines whose Kind has a probe and nothing for
// the others.
#define MOKSELA_KIND_SECOND_(a, b, ...) b
#define MOKSELA_KIND_SECOND(...) MOKSELA_KIND_SECOND_(__VA_ARGS__)
#define MOKSELA_KIND_IS(probe) MOKSELA_KIND_SECOND(probe, 0, ~)
#define MOKSELA_WHEN_1(...) __VA_ARGS__
#define MOKSELA_WHEN_0(...)
#define MOKSELA_WHEN_(cond, ...) MOKSELA_WHEN_##cond(__VA_ARGS__)
#define MOKSELA_WHEN(cond, ...) MOKSELA_WHEN_(cond, __VA_ARGS__)

#define MOKSELA_KIND_PROBE_Family ~, 1,
#define MOKSELA_DESTROY_DECLARE(Kind, Name, ...) \
  MOKSELA_WHEN(MOKSELA_KIND_IS(MOKSELA_KIND_PROBE_##Kind), void Name##Destroy(int slot);)

MOKSELA_ENEMY_POOLS(MOKSELA_DESTROY_DECLARE)
