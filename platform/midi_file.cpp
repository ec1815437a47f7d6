#include "platform/midi_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace plat {

namespace {

// The player keeps its place in a file in a signed 32-bit number: a track
// whose stated end lies farther from the start of the file makes it fail to
// skip there, and the whole piece is silent.
constexpr uint64_t kFarthest = 0x7fffffff;

uint32_t BigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

enum class Number { Read, PastTheEnd, TooLong };

// A variable-length number (seven bits a byte, at most four bytes) at `at`,
// which moves past it.
Number ReadNumber(const uint8_t* file, size_t size, size_t& at, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= size) return Number::PastTheEnd;
    const uint8_t b = file[at++];
    value = value << 7 | (b & 0x7f);
    if (!(b & 0x80)) return Number::Read;
  }
  return Number::TooLong;
}

// One track as the player reads it.
struct Track {
  size_t next = 0;     // where the player looks for the track after it
  bool notes = false;  // a note starts in it
  bool cut = false;    // its events run past the end of the file
};

// Reads the track whose bytes begin at `at` and whose length says `length`
// (at most kFarthest - at) as the player does: event after event, each read
// whole even where it runs past the stated length, until the end-of-track
// event or until an event ends at or past the stated length. Notes after
// either are never played, and the next track is looked for where the stated
// length ends, or where the last event read ends if that is farther. An event
// running past the end of the file makes the player play the whole piece as
// silence. An event it does not know (a system message other than an
// exclusive one or a meta event, the F7 escape among them, data with no
// status before it, a number of five bytes) it turns the piece down for with
// a line of its own, which the game passes on: the reading stops there, and
// the notes before it count.
Track ReadTrack(const uint8_t* file, size_t size, size_t at, uint32_t length) {
  const size_t stated = at + length;
  const Track cut = {.cut = true};
  Track track;
  // The status that data bytes without one of their own take: that of the
  // last channel message, system-exclusive or meta event.
  uint8_t running = 0;
  uint32_t value;
  while (at < stated) {
    const Number delta = ReadNumber(file, size, at, value);  // the event's delta time
    if (delta == Number::TooLong) break;
    if (delta == Number::PastTheEnd || at >= size) return cut;
    uint8_t status = file[at];
    if (status & 0x80) {
      ++at;
    } else if (running) {
      status = running;  // the byte is the first of the event's own
    } else {
      break;
    }
    running = status;
    if (status == 0xFF || status == 0xF0) {
      // A meta event (with its type byte) or a system-exclusive message,
      // skipped by its length. Data after one is another of its kind: after
      // a meta event its first byte is the type ("2F 00" ends the track),
      // after a system-exclusive one it begins the length; either may claim
      // bytes past the end of the file.
      uint8_t type = 0;
      if (status == 0xFF) {
        if (at >= size) return cut;
        type = file[at++];
      }
      const Number n = ReadNumber(file, size, at, value);
      if (n == Number::TooLong) break;
      if (n == Number::PastTheEnd || value > size - at) return cut;
      at += value;
      if (type == 0x2F) break;  // the end of the track
      continue;
    }
    if (status >= 0xF0) break;
    const uint8_t kind = status & 0xF0;
    const size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (data > size - at) return cut;
    // A note-on of velocity 0 is a note-off.
    track.notes = track.notes || (kind == 0x90 && file[at + 1] != 0);
    at += data;
  }
  track.next = std::max(at, stated);
  return track;
}

}  // namespace

std::string MidiFileTrouble(const std::vector<uint8_t>& bytes) {
  const uint8_t* file = bytes.data();
  const size_t size = bytes.size();
  if (size < 14 || std::memcmp(file, "MThd", 4) != 0) return "not a MIDI file";
  // The player turns down a header whose length's low byte is not 6, or
  // whose format's low byte, read as a signed number, is above 2, with a
  // line of its own; the other bytes of both it never looks at. It reads
  // the first track right after the six bytes, whatever the length says.
  const uint32_t header = BigEndian32(file + 4);
  if (file[7] != 6) return "a header of " + std::to_string(header) + " bytes, not 6";
  const unsigned format = static_cast<unsigned>(file[8]) << 8 | file[9];
  if (static_cast<int8_t>(file[9]) > 2) return "format " + std::to_string(format) + " (only formats 0, 1 and 2 play)";
  // A division whose top bit is set counts SMPTE frames, which the player
  // turns down with a line of its own.
  if (file[12] & 0x80) return "SMPTE timing (the player counts only ticks a beat)";
  // The player reads as many tracks as the header counts, one after another.
  // One missing (the file ending before its 8-byte head) or a chunk of
  // another kind in its place makes it play the whole piece as silence,
  // saying nothing; a chunk after the last is never read.
  unsigned tracks = static_cast<unsigned>(file[10]) << 8 | file[11];
  bool notes = false;
  for (size_t at = 14; tracks > 0; --tracks) {
    if (at > size || size - at < 8) return "fewer tracks than the header counts";
    if (std::memcmp(file + at, "MTrk", 4) != 0) return "a chunk of another kind where a track should be";
    const uint32_t length = BigEndian32(file + at + 4);
    at += 8;
    // A last track may claim bytes the file does not hold: its events, not
    // its length, say where it ends.
    if (at + uint64_t{length} > kFarthest) return "a track's length runs past 2 GiB";
    const Track track = ReadTrack(file, size, at, length);
    if (track.cut) return "a track runs past the end of the file";
    notes = notes || track.notes;
    at = track.next;
  }
  return notes ? "" : "no notes";
}

}  // namespace plat
