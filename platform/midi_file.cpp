#include "platform/midi_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace plat {

namespace {

// The player keeps its place in a file, and a track's length, in signed
// 32-bit numbers: a track whose stated end lies farther from the start of
// the file makes it fail to skip there, and the whole piece is silent.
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

std::string Bytes(uint32_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

std::string Hex(uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return {digits[b >> 4], digits[b & 15]};
}

// The meta events whose length the player holds to one value: one of
// another length it turns the whole piece down for, with a line of its own.
struct FixedMeta {
  uint8_t type;
  uint32_t length;
  const char* name;
};
constexpr FixedMeta kFixedMetas[] = {
    {0x2F, 0, "an end-of-track event"}, {0x51, 3, "a tempo event"},   {0x54, 5, "an SMPTE offset"},
    {0x58, 4, "a time signature"},      {0x59, 2, "a key signature"},
};

// One track as the player reads it.
struct Track {
  size_t next = 0;      // where the player looks for the track after it
  bool notes = false;   // a note starts in it
  std::string trouble;  // why the player plays the whole piece as silence
};

// Reads the track whose bytes begin at `at` and whose length says `length`
// (at most kFarthest - at) as the player does: event after event, each read
// whole even where it runs past the stated length, until the end-of-track
// event or until an event ends at or past the stated length. Notes after
// either are never played, and the next track is looked for where the stated
// length ends, or where the last event read ends if that is farther.
// `running` is the status that data bytes without one of their own take:
// that of the last channel message, system-exclusive or meta event, in this
// track or one before it (the player keeps it from track to track).
//
// The player reads the whole piece before it plays a note: an event running
// past the end of the file, an event it does not know (a system message
// other than an exclusive one or a meta event, the F7 escape among them,
// data with no status before it), a number of five bytes, or a meta event
// of a length it does not take make it play the whole piece as silence,
// whatever notes came before; `trouble` says which.
Track ReadTrack(const uint8_t* file, size_t size, size_t at, uint32_t length, uint8_t& running) {
  const size_t stated = at + length;
  Track track;
  const auto fault = [&track](std::string why) {
    track.trouble = std::move(why);
    return track;
  };
  const std::string cut = "a track runs past the end of the file";
  const std::string tooLong = "a number of more than four bytes";
  uint32_t value;
  while (at < stated) {
    const Number delta = ReadNumber(file, size, at, value);  // the event's delta time
    if (delta == Number::TooLong) return fault(tooLong);
    if (delta == Number::PastTheEnd || at >= size) return fault(cut);
    uint8_t status = file[at];
    if (status & 0x80) {
      ++at;
    } else if (running) {
      status = running;  // the byte is the first of the event's own
    } else {
      return fault("data with no status before it");
    }
    if (status >= 0xF0 && status != 0xF0 && status != 0xFF)
      return fault("an event the player does not know (" + Hex(status) + ")");
    running = status;
    if (status == 0xFF || status == 0xF0) {
      // A meta event (with its type byte) or a system-exclusive message,
      // skipped by its length. Data after one is another of its kind: after
      // a meta event its first byte is the type ("2F 00" ends the track),
      // after a system-exclusive one it begins the length; either may claim
      // bytes past the end of the file.
      uint8_t type = 0;
      if (status == 0xFF) {
        if (at >= size) return fault(cut);
        type = file[at++];
      }
      const Number n = ReadNumber(file, size, at, value);
      if (n == Number::TooLong) return fault(tooLong);
      if (n == Number::PastTheEnd || value > size - at) return fault(cut);
      at += value;
      if (status == 0xFF)
        for (const FixedMeta& meta : kFixedMetas)
          if (type == meta.type && value != meta.length)
            return fault(std::string(meta.name) + " of " + Bytes(value) + ", not " + std::to_string(meta.length));
      if (type == 0x2F) break;  // the end of the track
      continue;
    }
    const uint8_t kind = status & 0xF0;
    const size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (data > size - at) return fault(cut);
    // Data bytes are taken as they are, the top bit set or not; the synth
    // sounds a note-on only with a key below 128 and a velocity from 1 to
    // 127 (one of velocity 0 is a note-off), and passes over the rest.
    const uint8_t key = file[at], velocity = data == 2 ? file[at + 1] : 0;
    track.notes = track.notes || (kind == 0x90 && key < 0x80 && velocity != 0 && velocity < 0x80);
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
  if (file[7] != 6) return "a header of " + Bytes(header) + ", not 6";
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
  bool notes = false, heldNothing = false;
  uint8_t running = 0;
  for (size_t at = 14; tracks > 0; --tracks) {
    if (at > size || size - at < 8) return "fewer tracks than the header counts";
    if (std::memcmp(file + at, "MTrk", 4) != 0) return "a chunk of another kind where a track should be";
    const uint32_t length = BigEndian32(file + at + 4);
    at += 8;
    // A length of 2 GiB or more (its top bit set) the player reads as a
    // track holding nothing, and looks for the next right after its head.
    if (length > kFarthest) {
      heldNothing = true;
      continue;
    }
    // A last track may claim bytes the file does not hold: its events, not
    // its length, say where it ends.
    if (at + uint64_t{length} > kFarthest) return "a track's length runs past 2 GiB";
    const Track track = ReadTrack(file, size, at, length, running);
    if (!track.trouble.empty()) return track.trouble;
    notes = notes || track.notes;
    at = track.next;
  }
  if (notes) return "";
  return heldNothing ? "no notes (a track stating a length of 2 GiB or more holds nothing for the player)" : "no notes";
}

}  // namespace plat
