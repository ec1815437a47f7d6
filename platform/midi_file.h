// Standard MIDI files as the music player takes them: the check that a piece
// has something to play before the player is handed it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Why the bytes of a piece cannot be played, "" when they can, as decided
// by what the installed player (FluidSynth) makes of them: each rule was
// found by rendering pieces through it, and tools/midi-differential holds
// the check to it over pieces mutated by machine.
//
// They must begin as a MIDI file: "MThd", a length whose low byte is 6, a
// format whose low byte is 0, 1, 2 or above 127, and a division counting
// ticks a beat, not SMPTE frames. Every track the header counts must follow,
// one after another, with no chunk of another kind among them. A track's
// events, not its stated length, say where it ends: the player reads event
// after event, each whole, until the end-of-track event or one that ends at
// or past the stated length, and looks for the next track where the stated
// length ends or where the last event read ends, if that is farther. A last
// track may so claim bytes the file does not hold, so long as its stated end
// lies within 2 GiB of the start of the file; a track stating 2 GiB or more
// (the top bit of its length set) holds nothing, and the next is looked for
// right after its head.
//
// The player reads the whole piece before it plays a note, and plays all of
// it as silence, the notes before the fault too, for any of these in what it
// reads: an event running past the end of the file; an event it does not
// know (a system message F1-F6 or F8-FE, the F7 escape, data with no status
// before it: the running status goes on from one track into the next); a
// number of more than four bytes; or a meta event of a length it does not
// take (end of track other than 0, tempo other than 3, SMPTE offset other
// than 5, time signature other than 4, key signature other than 2). At least
// one note-on must be read whose key is below 128 and whose velocity is from
// 1 to 127: data bytes are taken as they are, and the synth passes over a
// note whose key or velocity is 128 or more without a word.
//
// The player takes a piece that breaks these rules and plays it as silence,
// saying nothing or a line of its own that names no piece, or turns it down;
// here each is refused with a reason instead, in the line the game prints,
// naming the piece, for a piece it cannot play. What the check passes may
// still be quiet: a note the soundfont has no sample for, one at velocity 1,
// or a first note far into the piece.
std::string MidiFileTrouble(const std::vector<uint8_t>& bytes);

}  // namespace plat
