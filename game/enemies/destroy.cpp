#include "game/enemies/destroy.h"

#include <cassert>

#include "game/enemies/records.h"

namespace {

// One template for all 25 families: mark the slot, nothing more. The
// callers own the index, as the families' own operations do.
template <class Record, std::size_t N>
void MarkSlotDestroyed(Record (&table)[N], int slot) {
  assert(slot >= 0 && static_cast<std::size_t>(slot) < N);
  table[slot].destroyed = 1;
}

}  // namespace

#define MOKSELA_OPS_Family(Name, pool, ...) \
  void Name##Destroy(int slot) { MarkSlotDestroyed(pool, slot); }
#include "game/enemies/pool_ops.h"

MOKSELA_ENEMY_POOLS(MOKSELA_OPS)
