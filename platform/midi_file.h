// Standard MIDI files as the music player takes them: the check that a piece
// has something to play before the player is handed it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Why the bytes of a piece cannot be played, "" when they can: they must
// begin as a MIDI file (an "MThd" header 6 bytes long, of format 0, 1 or
// 2), and the header counts tracks that follow it with no chunk of another
// kind among them, each lying wholly inside the file, one of which must
// start a note. The player takes a piece with nothing to play (a bare
// header, a track claiming more bytes than the file holds, a foreign chunk
// among the tracks) without a word and plays it as silence, and turns down another
// header with a line of its own; here each is refused with a reason
// instead, in the line the game prints for a piece it cannot play.
std::string MidiFileTrouble(const std::vector<uint8_t>& bytes);

}  // namespace plat
