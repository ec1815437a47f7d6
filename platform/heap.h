// Keeping the heap's pages faulted in while the game plays.
//
// The game allocates as it plays: a bullet turned to a new angle is kept as a
// small picture, a glyph is kept once drawn. Each such picture that grows the
// heap lands on pages the process has never touched, and the first write to
// each costs a page fault inside the frame, a dozen of them in the frames
// where a boss first fires at new headings. ReserveHeap, called once after the
// pictures are loaded, faults the given amount in ahead of play, and keeps the
// allocator from handing freed memory back to the system, so that every later
// allocation of that size reuses pages already in.
#pragma once

#include <cstddef>

namespace plat {

void ReserveHeap(std::size_t bytes);

}  // namespace plat
