// Keeping the memory the game plays in faulted in before it plays.
//
// On the hosts the game runs on, the first touch of a page costs a fault that
// takes longer than drawing a dozen bullets; faulting whole ranges in at
// start-up, in one call where the kernel can, costs a small part of that.
//
// The game allocates as it loads and plays: pictures and the buffers they are
// read through, and while playing a bullet turned to a new angle is kept as a
// small picture, a glyph is kept once drawn. ReserveHeap, called before the
// pictures are loaded and again after them, faults the given amount of heap
// in, and keeps the allocator from handing freed memory back to the system
// or taking large blocks from fresh mappings, so that the loads and every
// later allocation reuse pages already in.
//
// The pools, tables and the replay buffer are static; FaultInStatics faults
// all of the program's static data in, so that no frame is the first to write
// a page of it.
#pragma once

#include <cstddef>

namespace plat {

void ReserveHeap(std::size_t bytes);
void FaultInStatics();

// Maps the pages of [begin, begin + bytes) writable without changing a byte.
void FaultIn(void* begin, std::size_t bytes);

}  // namespace plat
