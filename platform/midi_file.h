// Standard MIDI files as the music player takes them: the check that a piece
// has something to play before the player is handed it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Why the bytes of a piece cannot be played, "" when they can, as decided
// by what the installed player (FluidSynth) makes of them. They must begin
// as a MIDI file: "MThd", a length whose low byte is 6, a format whose low
// byte is 0, 1, 2 or above 127, and a division counting ticks a beat, not
// SMPTE frames. Every track the header counts must follow, one after
// another, with no chunk of another kind among them; each track's events,
// up to its end-of-track event, must lie inside the file, and one of them
// must start a note. A track's events, not its stated length, say where it
// ends: a last track claiming bytes the file does not hold plays, so long as
// its stated end lies within 2 GiB of the start of the file. The player
// takes a piece that breaks these rules and plays it as silence, saying
// nothing, or turns it down with a line of its own; here each is refused
// with a reason instead, in the line the game prints for a piece it cannot
// play.
std::string MidiFileTrouble(const std::vector<uint8_t>& bytes);

}  // namespace plat
