#include "platform/midi_file.h"

#include <cstddef>
#include <cstring>

namespace plat {

namespace {

uint32_t BigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

// A variable-length number (seven bits a byte, at most four bytes) at `at`,
// which moves past it; false when it runs off the end.
bool ReadNumber(const uint8_t* data, size_t size, size_t& at, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4 && at < size; ++i) {
    const uint8_t b = data[at++];
    value = value << 7 | (b & 0x7f);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// Whether the track's events start a note (a note-on of a velocity above 0:
// at 0 it is a note-off) before they end or stop making sense.
bool StartsANote(const uint8_t* track, size_t size) {
  size_t at = 0;
  uint8_t running = 0;  // the status that data bytes without one of their own take
  uint32_t length;
  while (ReadNumber(track, size, at, length) && at < size) {  // the event's delta time
    uint8_t status = track[at];
    if (status == 0xFF || status == 0xF0 || status == 0xF7) {
      // A meta event (with its type byte) or a system exclusive message:
      // skipped by its length.
      at += status == 0xFF ? 2 : 1;
      if (!ReadNumber(track, size, at, length) || length > size - at) return false;
      at += length;
      continue;
    }
    if (status & 0x80) {
      if (status >= 0xF0) return false;  // no other system message belongs in a file
      running = status;
      ++at;
    } else if (running) {
      status = running;
    } else {
      return false;
    }
    const uint8_t kind = status & 0xF0;
    const size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (data > size - at) return false;
    if (kind == 0x90 && track[at + 1] != 0) return true;
    at += data;
  }
  return false;
}

}  // namespace

std::string MidiFileTrouble(const std::vector<uint8_t>& bytes) {
  const uint8_t* file = bytes.data();
  const size_t size = bytes.size();
  if (size < 14 || std::memcmp(file, "MThd", 4) != 0) return "not a MIDI file";
  // The player turns down any other header with an error of its own. (It
  // looks only at the low byte of the length and of the format; a file
  // whose high bytes are set is no MIDI file either, and is refused here
  // as what its header says.)
  const uint32_t header = BigEndian32(file + 4);
  if (header != 6) return "a header of " + std::to_string(header) + " bytes, not 6";
  const unsigned format = static_cast<unsigned>(file[8]) << 8 | file[9];
  if (format > 2) return "format " + std::to_string(format) + " (only formats 0, 1 and 2 play)";
  // The player reads as many tracks as the header counts. A chunk of
  // another kind among them makes it play the whole piece as silence,
  // saying nothing; one after the last is never read.
  unsigned tracks = static_cast<unsigned>(file[10]) << 8 | file[11];
  bool notes = false;
  for (size_t at = 14; tracks > 0 && at <= size && size - at >= 8; --tracks) {
    if (std::memcmp(file + at, "MTrk", 4) != 0) return "a chunk of another kind where a track should be";
    const uint32_t length = BigEndian32(file + at + 4);
    at += 8;
    if (length > size - at) return "a track runs past the end of the file";
    notes = notes || StartsANote(file + at, length);
    at += length;
  }
  return notes ? "" : "no notes";
}

}  // namespace plat
