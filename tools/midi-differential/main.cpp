// moksela-midi-differential: holds the MIDI check (plat::MidiFileTrouble) to
// the installed player. It mutates pieces (the game's own and the fuzz
// corpus's, by default), renders each through the bare player, and reports
// every piece where the two disagree: one the check passes that the player
// plays as silence, or one the check refuses that the player makes sound of.
// Renders that say nothing of the check (quiet, a first note past the bound,
// notes the soundfont leaves silent) are counted and not reported.
//
// Deterministic for a seed and a count: mutation i is a function of the seed,
// i and the seed pieces alone, whichever worker renders it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/midi_file.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "tools/midi-differential/bare_player.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Piece {
  std::string name;
  Bytes bytes;
};

// ---- Randomness: a pure function of the seed and the mutation's index ----

struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
  bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[Below(from.size())];
  }
};

// ---- A piece's layout, read leniently, for mutations that keep its shape ----

uint32_t Be32(const Bytes& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}
void PutBe32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

struct TrackSpan {
  size_t head = 0;             // where "MTrk" stands
  size_t body = 0, end = 0;    // its bytes, as far as the file holds them
  std::vector<size_t> events;  // where each event (its delta time) begins, and where the last ends
};

// Reads a variable-length number of up to four bytes; false past `end`.
bool Number(const Bytes& b, size_t end, size_t& at, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4 && at < end; ++i) {
    const uint8_t c = b[at++];
    value = value << 7 | (c & 0x7f);
    if (!(c & 0x80)) return true;
  }
  return false;
}

// The events of the track's bytes as the standard spells them, up to the
// first that does not read.
std::vector<size_t> Events(const Bytes& b, size_t at, size_t end) {
  std::vector<size_t> events;
  uint8_t running = 0;
  while (at < end) {
    events.push_back(at);
    uint32_t value;
    if (!Number(b, end, at, value) || at >= end) break;
    uint8_t status = b[at];
    if (status & 0x80) {
      ++at;
    } else if (running && running < 0xF0) {
      status = running;
    } else {
      break;
    }
    if (status == 0xFF) {
      if (at >= end) break;
      ++at;
    }
    if (status == 0xFF || status == 0xF0 || status == 0xF7) {
      if (!Number(b, end, at, value) || value > end - at) break;
      at += value;
      if (status == 0xFF && b[at - value - 2] == 0x2F) {
        events.push_back(at);
        return events;
      }
      continue;
    }
    if (status >= 0xF0) break;
    running = status;
    const size_t data = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
    if (data > end - at) break;
    at += data;
  }
  if (at <= end) events.push_back(std::min(at, end));
  return events;
}

std::vector<TrackSpan> Tracks(const Bytes& b) {
  std::vector<TrackSpan> tracks;
  if (b.size() < 14) return tracks;
  size_t at = 14;
  while (at + 8 <= b.size() && tracks.size() < 64) {
    const uint64_t length = Be32(b, at + 4);
    if (std::memcmp(b.data() + at, "MTrk", 4) == 0) {
      TrackSpan t;
      t.head = at;
      t.body = at + 8;
      t.end = static_cast<size_t>(std::min<uint64_t>(b.size(), t.body + length));
      t.events = Events(b, t.body, t.end);
      tracks.push_back(t);
    }
    if (at + 8 + length > b.size()) break;
    at += 8 + length;
  }
  return tracks;
}

// Sets the track's stated length to what it now holds, given that `by`
// bytes were put in (or taken out, below 0) inside it.
void Restate(Bytes& b, const TrackSpan& t, long by) {
  if (t.head + 8 > b.size()) return;
  PutBe32(b, t.head + 4, static_cast<uint32_t>(static_cast<long>(Be32(b, t.head + 4)) + by));
}

// ---- What mutations put in ----

// Events without their delta time: the kinds the player knows, with the
// lengths it wants and others, and what it may not know.
const std::vector<Bytes>& Tokens() {
  static const std::vector<Bytes> tokens = {
      {0x90, 0x3C, 0x64},
      {0x80, 0x3C, 0x00},
      {0x90, 0x3C, 0x00},
      {0xC0, 0x00},
      {0xB0, 0x07, 0x64},
      {0xE0, 0x00, 0x40},
      {0xA0, 0x3C, 0x10},
      {0xD0, 0x10},
      {0x99, 0x24, 0x64},
      {0x3C, 0x64},
      {0x90, 0x3C, 0x80},
      {0x90, 0x80, 0x64},
      {0x90, 0x3C, 0xFF},
      {0x90, 0xFF, 0x7F},
      {0xC0, 0x80},
      {0xB0, 0x80, 0x00},
      {0xFF, 0x2F, 0x00},
      {0xFF, 0x2F, 0x01, 0x00},
      {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
      {0xFF, 0x51, 0x02, 0x07, 0xA1},
      {0xFF, 0x51, 0x04, 0x07, 0xA1, 0x20, 0x00},
      {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08},
      {0xFF, 0x58, 0x03, 0x04, 0x02, 0x18},
      {0xFF, 0x58, 0x05, 0x04, 0x02, 0x18, 0x08, 0x00},
      {0xFF, 0x59, 0x02, 0x00, 0x00},
      {0xFF, 0x59, 0x01, 0x00},
      {0xFF, 0x59, 0x03, 0x00, 0x00, 0x00},
      {0xFF, 0x54, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00},
      {0xFF, 0x54, 0x04, 0x00, 0x00, 0x00, 0x00},
      {0xFF, 0x01, 0x03, 'a', 'b', 'c'},
      {0xFF, 0x03, 0x00},
      {0xFF, 0x7F, 0x02, 0x00, 0x00},
      {0xFF, 0x20, 0x01, 0x00},
      {0xFF, 0x21, 0x01, 0x00},
      {0xFF, 0x00, 0x02, 0x00, 0x01},
      {0xFF, 0x05, 0x01, 'x'},
      {0xFF, 0x06, 0x00},
      {0xFF, 0x01, 0x81, 0x00},
      {0xFF, 0x01, 0x80, 0x80, 0x80, 0x80, 0x00},
      {0xF0, 0x03, 0x7E, 0x7F, 0xF7},
      {0xF0, 0x00},
      {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
      {0xF7, 0x02, 0x01, 0x02},
      {0xF7, 0x00},
      {0xF1, 0x00},
      {0xF2, 0x00, 0x00},
      {0xF3, 0x00},
      {0xF4},
      {0xF5},
      {0xF6},
      {0xF8},
      {0xF9},
      {0xFA},
      {0xFB},
      {0xFC},
      {0xFD},
      {0xFE},
      {0xFF},
      {0x00},
      {0x7F},
      {0x80},
  };
  return tokens;
}

// Delta times: none, short, long, late (past a minute at 480 ticks a beat),
// and spellings the player may not take.
const std::vector<Bytes>& Deltas() {
  static const std::vector<Bytes> deltas = {
      {0x00},
      {0x00},
      {0x00},
      {0x01},
      {0x83, 0x60},
      {0x7F},
      {0xBF, 0x00},
      {0x81, 0x80, 0x00},
      {0x81, 0x80, 0x80, 0x00},
      {0xFF, 0xFF, 0xFF, 0x7F},
      {0x81, 0x80, 0x80, 0x80, 0x00},
      {0x80},
      {0x80, 0x80},
  };
  return deltas;
}

const std::vector<uint32_t>& Lengths() {
  static const std::vector<uint32_t> lengths = {
      0,    1,     2,          3,          4,          5,          6,          7,          0x7F,       0x80,
      0xFF, 0x100, 0x7FFFFFE9, 0x7FFFFFEA, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF, 0x70000000};
  return lengths;
}

const std::vector<uint8_t>& Interesting() {
  static const std::vector<uint8_t> values = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x2F, 0x3C, 0x40,
                                              0x51, 0x58, 0x59, 0x54, 0x7E, 0x7F, 0x80, 0x81, 0x90, 0x80,
                                              0xB0, 0xC0, 0xE0, 0xF0, 0xF1, 0xF6, 0xF7, 0xF8, 0xFE, 0xFF};
  return values;
}

// ---- Mutations ----

void Insert(Bytes& b, size_t at, const Bytes& what) {
  b.insert(b.begin() + static_cast<long>(at), what.begin(), what.end());
}
void Erase(Bytes& b, size_t from, size_t to) {
  b.erase(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

// One change to the piece.
void MutateOnce(Bytes& b, const std::vector<Piece>& seeds, Random& r) {
  const std::vector<TrackSpan> tracks = Tracks(b);
  const bool fix = r.Chance(85);  // restate the length of a track changed inside
  const int kind = static_cast<int>(r.Below(tracks.empty() ? 3 : 16));
  if (tracks.empty() || kind < 3) {
    // Bytes anywhere: one set, some put in, some taken out.
    if (b.empty()) return;
    const size_t at = r.Below(b.size());
    if (kind == 0) {
      b[at] = r.Chance(50) ? r.Pick(Interesting()) : static_cast<uint8_t>(r.Next());
    } else if (kind == 1) {
      Insert(b, at, r.Chance(50) ? r.Pick(Tokens()) : Bytes{static_cast<uint8_t>(r.Next())});
    } else {
      Erase(b, at, std::min(b.size(), at + 1 + r.Below(4)));
    }
    return;
  }
  const size_t which = r.Below(tracks.size());
  const TrackSpan& t = tracks[which];
  const size_t boundary = t.events.empty() ? t.body : r.Pick(t.events);
  switch (kind) {
    case 3:
    case 4: {  // an event put in at a boundary
      Bytes event = r.Pick(Deltas());
      const Bytes& token = r.Pick(Tokens());
      event.insert(event.end(), token.begin(), token.end());
      Insert(b, boundary, event);
      if (fix) Restate(b, t, static_cast<long>(event.size()));
      break;
    }
    case 5: {  // an event taken out
      if (t.events.size() < 2) break;
      const size_t i = r.Below(t.events.size() - 1);
      const long n = static_cast<long>(t.events[i + 1] - t.events[i]);
      Erase(b, t.events[i], t.events[i + 1]);
      if (fix) Restate(b, t, -n);
      break;
    }
    case 6: {  // a byte of an event set
      if (t.events.size() < 2) break;
      const size_t i = r.Below(t.events.size() - 1);
      const size_t at = t.events[i] + r.Below(t.events[i + 1] - t.events[i]);
      b[at] = r.Chance(70) ? r.Pick(Interesting()) : static_cast<uint8_t>(r.Next());
      break;
    }
    case 7: {  // the track's stated length
      const uint32_t held = static_cast<uint32_t>(t.end - t.body);
      const uint32_t lengths[] = {r.Pick(Lengths()), held + 1 + static_cast<uint32_t>(r.Below(4)),
                                  held - 1 - static_cast<uint32_t>(r.Below(std::max<uint32_t>(held, 1))),
                                  static_cast<uint32_t>(r.Next())};
      PutBe32(b, t.head + 4, lengths[r.Below(4)]);
      break;
    }
    case 8: {  // the header: its length, format, count of tracks or division
      const size_t at = 4 + r.Below(10);
      b[at] = r.Chance(60) ? r.Pick(Interesting()) : static_cast<uint8_t>(r.Next());
      if (r.Chance(30)) b[11] = static_cast<uint8_t>(b[11] + (r.Chance(50) ? 1 : -1));
      break;
    }
    case 9: {  // the track cut to its first few events, ended or not
      if (t.events.size() < 2) break;
      const size_t keep = 1 + r.Below(std::min<size_t>(t.events.size() - 1, 8));
      const size_t cut = t.events[keep];
      Bytes end;
      if (r.Chance(70)) end = {0x00, 0xFF, 0x2F, 0x00};
      const long removed = static_cast<long>(t.end - cut);
      Erase(b, cut, t.end);
      Insert(b, cut, end);
      if (fix) Restate(b, t, static_cast<long>(end.size()) - removed);
      break;
    }
    case 10: {  // the file cut short
      if (r.Chance(50)) {
        b.resize(boundary + r.Below(4) < b.size() ? boundary + r.Below(4) : b.size());
      } else {
        b.resize(14 + r.Below(b.size() - 13));
      }
      break;
    }
    case 11: {  // a track of another piece, or a chunk of another kind, after one of these
      const size_t at = std::min(b.size(), t.head + 8 + static_cast<size_t>(Be32(b, t.head + 4)));
      Bytes chunk;
      if (r.Chance(60)) {
        const Bytes& other = r.Pick(seeds).bytes;
        const std::vector<TrackSpan> theirs = Tracks(other);
        if (theirs.empty()) break;
        const TrackSpan& o = r.Pick(theirs);
        chunk.assign(other.begin() + static_cast<long>(o.head), other.begin() + static_cast<long>(o.end));
      } else {
        chunk = {'X', 'T', 'R', 'A', 0, 0, 0, 1, 0};
      }
      Insert(b, at, chunk);
      if (r.Chance(60)) b[11] = static_cast<uint8_t>(b[11] + 1);
      break;
    }
    case 12: {  // tracks dropped: only the one kept, under a header counting one or two
      Bytes kept(b.begin(), b.begin() + 14);
      kept.insert(kept.end(), b.begin() + static_cast<long>(t.head), b.begin() + static_cast<long>(t.end));
      kept[9] = r.Chance(50) ? 0 : 1;
      kept[10] = 0;
      kept[11] = r.Chance(80) ? 1 : 2;
      b = kept;
      break;
    }
    case 13: {  // a delta time made long or strangely spelled
      if (t.events.size() < 2) break;
      const size_t i = r.Below(t.events.size() - 1);
      size_t at = t.events[i];
      uint32_t value;
      if (!Number(b, b.size(), at, value)) break;
      const Bytes& delta = r.Pick(Deltas());
      const long by = static_cast<long>(delta.size()) - static_cast<long>(at - t.events[i]);
      Erase(b, t.events[i], at);
      Insert(b, t.events[i], delta);
      if (fix) Restate(b, t, by);
      break;
    }
    case 14: {  // an event's status byte taken out, leaving its data to the running status
      if (t.events.size() < 2) break;
      const size_t i = r.Below(t.events.size() - 1);
      size_t at = t.events[i];
      uint32_t value;
      if (!Number(b, b.size(), at, value) || at >= t.events[i + 1] || !(b[at] & 0x80)) break;
      Erase(b, at, at + 1);
      if (fix) Restate(b, t, -1);
      break;
    }
    case 15: {  // the track's end-of-track event taken out, or the track's bytes after it
      if (t.events.size() < 2) break;
      const size_t last = t.events[t.events.size() - 2], end = t.events.back();
      if (end - last < 3 || b[end - 3] != 0xFF || b[end - 2] != 0x2F) break;
      const size_t from = r.Chance(50) ? last : end, to = r.Chance(50) ? end : t.end;
      if (from >= to) break;
      Erase(b, from, to);
      if (fix) Restate(b, t, -static_cast<long>(to - from));
      break;
    }
  }
}

Bytes Mutation(const std::vector<Piece>& seeds, uint64_t seed, uint64_t index, size_t* from) {
  Random r{seed * 0x2545F4914F6CDD1D + index * 0x9E3779B97F4A7C15 + 1};
  r.Next();
  *from = r.Below(seeds.size());
  Bytes b = seeds[*from].bytes;
  const int times = 1 + static_cast<int>(r.Below(3));
  for (int i = 0; i < times; ++i) MutateOnce(b, seeds, r);
  if (b.size() > (1u << 20)) b.resize(1u << 20);
  return b;
}

// ---- A verdict and a render, carried from a worker ----

struct Result {
  uint64_t index = 0;
  std::string why;  // the check's verdict
  bare::Render render;
};

enum class Disagreement { None, PassedSilent, RefusedSound };

Disagreement Of(const std::string& why, bare::Heard heard) {
  if (why.empty() && heard == bare::Heard::Silence) return Disagreement::PassedSilent;
  if (!why.empty() && heard == bare::Heard::Sound) return Disagreement::RefusedSound;
  return Disagreement::None;
}

void PutText(std::FILE* f, const std::string& s) {
  const uint32_t n = static_cast<uint32_t>(s.size());
  std::fwrite(&n, sizeof n, 1, f);
  std::fwrite(s.data(), 1, n, f);
}
bool GetText(std::FILE* f, std::string& s) {
  uint32_t n;
  if (std::fread(&n, sizeof n, 1, f) != 1) return false;
  s.resize(n);
  return std::fread(s.data(), 1, n, f) == n;
}
void Put(std::FILE* f, const Result& r) {
  std::fwrite(&r.index, sizeof r.index, 1, f);
  const int32_t heard = static_cast<int32_t>(r.render.heard);
  std::fwrite(&heard, sizeof heard, 1, f);
  std::fwrite(&r.render.loudest, sizeof r.render.loudest, 1, f);
  std::fwrite(&r.render.seconds, sizeof r.render.seconds, 1, f);
  const int64_t notes = r.render.notes, done = r.render.done;
  std::fwrite(&notes, sizeof notes, 1, f);
  std::fwrite(&done, sizeof done, 1, f);
  PutText(f, r.why);
  PutText(f, r.render.said);
}
bool Get(std::FILE* f, Result& r) {
  int32_t heard;
  int64_t notes, done;
  if (std::fread(&r.index, sizeof r.index, 1, f) != 1 || std::fread(&heard, sizeof heard, 1, f) != 1 ||
      std::fread(&r.render.loudest, sizeof r.render.loudest, 1, f) != 1 ||
      std::fread(&r.render.seconds, sizeof r.render.seconds, 1, f) != 1 ||
      std::fread(&notes, sizeof notes, 1, f) != 1 || std::fread(&done, sizeof done, 1, f) != 1)
    return false;
  r.render.heard = static_cast<bare::Heard>(heard);
  r.render.notes = notes;
  r.render.done = done != 0;
  return GetText(f, r.why) && GetText(f, r.render.said);
}

// Runs `work(i)` for each i below `n` in `jobs` worker processes (the
// player's words are caught through the process's standard error, so each
// renders alone), and gathers what they return, in order of i.
template <class Work>
std::vector<Result> InWorkers(size_t n, int jobs, Work work) {
  std::vector<std::FILE*> files;
  std::vector<pid_t> workers;
  for (int w = 0; w < jobs; ++w) {
    std::FILE* f = std::tmpfile();
    if (!f) {
      std::perror("midi-differential: tmpfile");
      std::exit(2);
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
      std::perror("midi-differential: fork");
      std::exit(2);
    }
    if (pid == 0) {
      for (size_t i = static_cast<size_t>(w); i < n; i += static_cast<size_t>(jobs)) Put(f, work(i));
      std::fflush(f);
      ::_exit(0);
    }
    files.push_back(f);
    workers.push_back(pid);
  }
  std::vector<Result> results;
  for (int w = 0; w < jobs; ++w) {
    int status = 0;
    ::waitpid(workers[w], &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "midi-differential: worker %d failed (status %d)\n", w, status);
      for (int other = w + 1; other < jobs; ++other) {
        ::kill(workers[other], SIGTERM);
        ::waitpid(workers[other], nullptr, 0);
      }
      std::exit(2);
    }
    std::rewind(files[w]);
    for (Result r; Get(files[w], r);) results.push_back(r);
    std::fclose(files[w]);
  }
  std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return a.index < b.index; });
  return results;
}

// ---- Reporting ----

std::string Hex(const Bytes& b) {
  std::string s;
  char byte[4];
  for (size_t i = 0; i < b.size(); ++i) {
    std::snprintf(byte, sizeof byte, i ? " %02X" : "%02X", b[i]);
    s += byte;
  }
  return s;
}

// The player's words in one line: each line it printed, joined by " | ".
std::string Said(const std::string& said) {
  std::string s;
  size_t from = 0;
  while (from < said.size()) {
    size_t to = said.find('\n', from);
    if (to == std::string::npos) to = said.size();
    if (to > from) s += (s.empty() ? "" : " | ") + said.substr(from, to - from);
    from = to + 1;
  }
  return s.empty() ? "(nothing)" : s;
}

// A class of disagreement: which way, the check's verdict and the player's
// first line (without the details it puts in).
std::string ClassOf(const Result& r) {
  const Disagreement d = Of(r.why, r.render.heard);
  std::string said = Said(r.render.said);
  said = said.substr(0, said.find(" | "));
  return (d == Disagreement::PassedSilent ? "passed, but silent; the player says: " + said
                                          : "refused, but it plays; the check says: " + r.why);
}

std::string PlayerVerdict(const bare::Render& r) {
  char text[160];
  std::snprintf(text, sizeof text, "%s (loudest %.1f, %.1f s rendered, %s, %ld notes handed on)", bare::Name(r.heard),
                r.loudest, r.seconds, r.done ? "done" : "not done", r.notes);
  return text;
}

[[noreturn]] void Unreadable(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "midi-differential: cannot read %s: %s\n", path.c_str(), why.c_str());
  std::exit(2);
}

// The piece at `path`, or every file of the folder there, found and read as
// the game finds and reads a piece (the game's size limit too). A file of a
// folder that cannot be read as one (a subfolder) is passed over, saying so.
void AddSeeds(const std::string& path, std::vector<Piece>& seeds) {
  const plat::FoundPath found = plat::FindPath(path);
  if (found.outcome != plat::Lookup::Found) Unreadable(path, found.why);
  std::vector<std::string> files = {found.path};
  if (found.folder) {
    std::vector<std::string> names;
    std::string why;
    if (!plat::ListFolder(found.path, names, why)) Unreadable(path, why);
    std::sort(names.begin(), names.end());
    files.clear();
    for (const std::string& name : names) files.push_back(found.path + "/" + name);
  }
  for (const std::string& file : files) {
    Piece piece{file, {}};
    std::string why;
    if (plat::ReadWholeFile(file, plat::kMaxMidiBytes, piece.bytes, &why))
      seeds.push_back(std::move(piece));
    else if (!found.folder)
      Unreadable(file, why);
    else
      std::fprintf(stderr, "midi-differential: passed over %s: %s\n", file.c_str(), why.c_str());
  }
}

std::string ProgramDir() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

// Takes bytes out of the piece while it stays of the same class: the
// smallest piece found within `budget` renders. Where a track's stated
// length was the bytes it held, it follows what the track loses.
Bytes Reduced(Bytes b, const std::string& klass, bare::BarePlayer& player, double bound, int budget) {
  const bool passed = klass.rfind("passed", 0) == 0;
  const auto same = [&](const Bytes& candidate) {
    Result r;
    r.why = plat::MidiFileTrouble(candidate);
    if (r.why.empty() != passed) return false;
    --budget;
    r.render = player.Rendered(candidate, bound);
    return Of(r.why, r.render.heard) != Disagreement::None && ClassOf(r) == klass;
  };
  // Whole tracks first (the header counting one fewer, or as many), then
  // events (the track's length restated), then bytes.
  for (bool changed = true; changed && budget > 0;) {
    changed = false;
    const std::vector<TrackSpan> tracks = Tracks(b);
    for (size_t i = tracks.size(); i-- > 0 && budget > 0 && !changed;) {
      const TrackSpan& t = tracks[i];
      Bytes c = b;
      Erase(c, t.head, std::min(b.size(), std::max(t.end, t.head + 8)));
      Bytes counted = c;
      counted[11] = static_cast<uint8_t>(counted[11] - 1);
      if (same(counted))
        b = counted, changed = true;
      else if (same(c))
        b = c, changed = true;
    }
  }
  for (bool changed = true; changed && budget > 0;) {
    changed = false;
    for (const TrackSpan& t : Tracks(b)) {
      for (size_t e = t.events.size(); e-- > 1 && budget > 0 && !changed;) {
        const size_t from = t.events[e - 1], to = t.events[e];
        Bytes c = b;
        Erase(c, from, to);
        PutBe32(c, t.head + 4, static_cast<uint32_t>(Be32(b, t.head + 4) - (to - from)));
        if (same(c)) b = c, changed = true;
      }
      if (changed) break;
    }
  }
  for (size_t chunk = std::max<size_t>(1, b.size() / 2);; chunk /= 2) {
    for (size_t at = 14; at + chunk <= b.size() && budget > 0;) {
      Bytes plain = b;
      Erase(plain, at, at + chunk);
      Bytes restated = plain;
      for (const TrackSpan& t : Tracks(b))
        if (at >= t.body && at + chunk <= t.end && Be32(b, t.head + 4) == t.end - t.body)
          PutBe32(restated, t.head + 4, static_cast<uint32_t>(t.end - t.body - chunk));
      if (same(restated)) {
        b = restated;
      } else if (restated != plain && same(plain)) {
        b = plain;
      } else {
        at += chunk;
      }
    }
    if (chunk == 1 || budget <= 0) break;
  }
  return b;
}

// The verdict with every number in it written N, for counting verdicts by kind.
std::string Numberless(const std::string& why) {
  std::string s;
  for (size_t i = 0; i < why.size(); ++i) {
    if (why[i] >= '0' && why[i] <= '9') {
      if (s.empty() || s.back() != 'N') s += 'N';
    } else {
      s += why[i];
    }
  }
  return s;
}

int Usage() {
  std::fprintf(stderr,
               "usage: moksela-midi-differential [--seed N] [--count N] [--jobs N] [--bound SECONDS]\n"
               "           [--soundfont FILE] [--reduce RENDERS] [--show-all] [--keep FOLDER] [--render]\n"
               "           [PIECE_OR_FOLDER...]\n"
               "Mutates the pieces (by default the game's, beside the program in MIDI/, and the fuzz\n"
               "corpus), renders each mutation through the bare installed player and reports every one\n"
               "the MIDI check and the player disagree on. Exits 1 when there is one. With --render, renders\n"
               "the pieces themselves, unchanged, and says what the check and the player make of each.\n"
               "With --keep, writes each disagreement, and each piece whose render was no verdict (quiet,\n"
               "late, unsounded), into FOLDER as INDEX-HEARD.mid, to render again with --render.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1, count = 1000;
  int jobs = 4, reduce = 2000;
  double bound = 60;
  bool showAll = false, renderOnly = false;
  std::string soundFont, keep;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--seed" && more) {
      seed = std::strtoull(argv[++i], nullptr, 0);
    } else if (a == "--count" && more) {
      count = std::strtoull(argv[++i], nullptr, 0);
    } else if (a == "--jobs" && more) {
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--bound" && more) {
      bound = std::atof(argv[++i]);
    } else if (a == "--soundfont" && more) {
      soundFont = argv[++i];
    } else if (a == "--reduce" && more) {
      reduce = std::atoi(argv[++i]);
    } else if (a == "--keep" && more) {
      keep = argv[++i];
    } else if (a == "--render") {
      renderOnly = true;
    } else if (a == "--show-all") {
      showAll = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      paths.push_back(a);
    }
  }
  if (paths.empty()) {
    paths = {ProgramDir() + "/MIDI", MOKSELA_SOURCE_DIR "/tests/fuzz/corpus/midi"};
  }
  std::vector<Piece> seeds;
  for (const auto& p : paths) AddSeeds(p, seeds);
  if (seeds.empty()) {
    std::fprintf(stderr, "midi-differential: no pieces to mutate\n");
    return 2;
  }
  if (soundFont.empty()) soundFont = bare::InstalledSoundFont();
  if (soundFont.empty()) {
    std::fprintf(stderr, "midi-differential: no General MIDI soundfont installed (give --soundfont)\n");
    return 2;
  }
  if (renderOnly) {
    // Each piece as it is: the check's verdict and the player's.
    bare::BarePlayer player(soundFont);
    for (const Piece& p : seeds) {
      const std::string why = plat::MidiFileTrouble(p.bytes);
      const bare::Render r = player.Rendered(p.bytes, bound);
      std::printf("%s: the check: %s; the player: %s; it said: %s%s\n", p.name.c_str(),
                  why.empty() ? "passes it" : ("\"" + why + "\"").c_str(), PlayerVerdict(r).c_str(),
                  Said(r.said).c_str(), Of(why, r.heard) == Disagreement::None ? "" : "  <-- DISAGREE");
    }
    return 0;
  }
  std::printf("midi-differential: seed %llu, %llu mutations of %zu pieces, %d workers, soundfont %s\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(count), seeds.size(), jobs,
              soundFont.c_str());
  std::fflush(stdout);

  // Each worker loads its own player, on its first piece. The program makes
  // none itself: the player's threads and locks are not to be forked.
  bare::BarePlayer* player = nullptr;
  const auto load = [&] {
    if (player) return;
    player = new bare::BarePlayer(soundFont);
    if (!player->Ready()) {
      std::fprintf(stderr, "midi-differential: the player does not start with %s\n", soundFont.c_str());
      ::_exit(3);
    }
  };
  const auto render = [&](size_t i) {
    load();
    size_t from;
    const Bytes b = Mutation(seeds, seed, i, &from);
    Result r;
    r.index = i;
    r.why = plat::MidiFileTrouble(b);
    r.render = player->Rendered(b, bound);
    return r;
  };
  const std::vector<Result> results = InWorkers(count, jobs, render);

  std::map<std::string, int> tally;    // the check's pass or refusal against what was heard
  std::map<std::string, int> reasons;  // the check's verdicts, against what was heard
  std::map<std::string, std::vector<const Result*>> classes;
  size_t disagreements = 0;
  for (const Result& r : results) {
    ++tally[std::string(r.why.empty() ? "passed" : "refused") + ", " + bare::Name(r.render.heard)];
    ++reasons[std::string(bare::Name(r.render.heard)) + ": " + (r.why.empty() ? "(passed)" : Numberless(r.why))];
    if (!keep.empty() && (Of(r.why, r.render.heard) != Disagreement::None ||
                          (r.render.heard != bare::Heard::Sound && r.render.heard != bare::Heard::Silence))) {
      size_t from;
      const Bytes b = Mutation(seeds, seed, r.index, &from);
      std::ofstream(keep + "/" + std::to_string(r.index) + "-" + bare::Name(r.render.heard) + ".mid", std::ios::binary)
          .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    if (Of(r.why, r.render.heard) == Disagreement::None) continue;
    ++disagreements;
    classes[ClassOf(r)].push_back(&r);
    size_t from;
    const Bytes b = Mutation(seeds, seed, r.index, &from);
    if (!showAll && classes[ClassOf(r)].size() > 3) continue;
    std::printf("#%llu (of %s, %zu bytes): the check: %s; the player: %s; it said: %s\n  %s\n",
                static_cast<unsigned long long>(r.index), seeds[from].name.c_str(), b.size(),
                r.why.empty() ? "passes it" : ("\"" + r.why + "\"").c_str(), PlayerVerdict(r.render).c_str(),
                Said(r.render.said).c_str(), Hex(b).c_str());
  }

  // The smallest of each class, made smaller still.
  std::vector<std::pair<std::string, const Result*>> smallest;
  for (const auto& [klass, members] : classes) {
    const Result* best = members[0];
    size_t bestSize = SIZE_MAX, from;
    for (const Result* m : members) {
      const size_t n = Mutation(seeds, seed, m->index, &from).size();
      if (n < bestSize) bestSize = n, best = m;
    }
    smallest.push_back({klass, best});
  }
  std::vector<Result> reduced;
  if (reduce > 0 && !smallest.empty()) {
    std::vector<Bytes> small(smallest.size());
    reduced = InWorkers(smallest.size(), std::min<int>(jobs, static_cast<int>(smallest.size())), [&](size_t i) {
      load();
      size_t from;
      const Bytes b =
          Reduced(Mutation(seeds, seed, smallest[i].second->index, &from), smallest[i].first, *player, bound, reduce);
      Result r;
      r.index = i;
      r.why = Hex(b);  // carried back in place of a verdict
      return r;
    });
  }

  std::printf("\n%llu mutations rendered:", static_cast<unsigned long long>(results.size()));
  for (const auto& [what, n] : tally) std::printf(" %s %d;", what.c_str(), n);
  std::printf("\nwhat the player made of what the check said:\n");
  for (const auto& [what, n] : reasons) std::printf("  %6d  %s\n", n, what.c_str());
  std::printf("%zu disagreements in %zu classes\n", disagreements, classes.size());
  for (size_t i = 0; i < smallest.size(); ++i) {
    const auto& [klass, r] = smallest[i];
    std::printf("  %4zu  %s\n        e.g. #%llu, reduced: %s\n", classes[klass].size(), klass.c_str(),
                static_cast<unsigned long long>(r->index), i < reduced.size() ? reduced[i].why.c_str() : "-");
  }
  return disagreements ? 1 : 0;
}
