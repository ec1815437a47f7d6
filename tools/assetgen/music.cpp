// The music: each piece composed from a short description (key, mode, tempo,
// instruments, chord progressions, form) into a format-1 Standard MIDI File.
// A melody grows from a two-bar motif that is stated, sequenced, restated and
// brought to a cadence; bass, pads, arpeggios and drums follow the chords. The
// last bar turns back toward the first, so the file loops from its end.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio.h"
#include "noise.h"

namespace assetgen {

namespace {

constexpr int kBeat = 480;  // ticks per quarter note
constexpr int kSixteenth = kBeat / 4;
constexpr int kBar = kBeat * 4;  // every piece is in 4/4
constexpr int kDrums = 9;        // General MIDI percussion channel (10)

enum Mode { Minor, Dorian, Major, Phrygian };

const int kModes[4][7] = {
    {0, 2, 3, 5, 7, 8, 10},  // natural minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
};

enum class BassStyle { Drive, Rock, Funk, March, Ballad };
enum class DrumStyle { Rock, Driving, HalfTime, Funk, Gentle, Epic };

struct Instruments {
  int lead, counter, pad, arp, bass, extra;  // GM program numbers (0-based), −1 for none
};

struct Piece {
  const char* name;
  int bpm;
  int tonic;  // MIDI note of the tonic in the bass octave
  Mode mode;
  bool raisedFifth;  // minor keys: the V chord is major (leading tone)
  int keySignature;  // sharps (+) or flats (−) for the key signature meta event
  bool minorKey;
  Instruments inst;
  BassStyle bass;
  DrumStyle drums;
  const char* form;  // I intro, A, B main sections, C breakdown
  int progA[8];      // chord roots as scale degrees, one chord a bar
  int progB[8];
  int progC[4];
  float density;  // melody busyness, 0 calm … 1 busy
  uint32_t seed;
};

// GM programs used below (0-based): 0 piano, 29 overdrive guitar, 30 distortion guitar,
// 32 acoustic bass, 33 finger bass, 36 slap bass, 38 synth bass, 46 harp, 47 timpani,
// 48 strings, 50 synth strings, 52 choir, 56 trumpet, 61 brass section, 62 synth brass,
// 73 flute, 80 square lead, 81 saw lead, 84 charang, 85 voice lead, 89 warm pad, 91 choir pad,
// 95 sweep pad, 11 vibraphone, 71 clarinet, 60 french horn.
const Piece kPieces[8] = {
    // Stage 1: bright, heroic, driving.
    {"Stage 1",
     150,
     45,
     Minor,
     true,
     0,
     true,
     {81, 61, 48, 80, 38, -1},
     BassStyle::Drive,
     DrumStyle::Rock,
     "IAABACA",
     {0, 5, 6, 0, 0, 5, 3, 4},
     {3, 6, 2, 5, 3, 6, 4, 4},
     {5, 3, 6, 4},
     0.75f,
     101},
    // Stage 2: restless, adventurous.
    {"Stage 2",
     138,
     50,
     Dorian,
     true,
     -1,
     true,
     {30, 62, 89, -1, 33, 61},
     BassStyle::Rock,
     DrumStyle::Driving,
     "IAABAB",
     {0, 0, 6, 6, 5, 5, 4, 4},
     {3, 3, 0, 0, 5, 6, 4, 4},
     {0, 6, 5, 4},
     0.7f,
     202},
    // Stage 3: dark and mysterious, half-time.
    {"Stage 3",
     124,
     40,
     Phrygian,
     true,
     1,
     true,
     {85, 73, 91, 46, 38, -1},
     BassStyle::March,
     DrumStyle::HalfTime,
     "IAABCA",
     {0, 1, 0, 6, 0, 1, 5, 4},
     {5, 3, 1, 0, 5, 3, 1, 4},
     {0, 1, 0, 6},
     0.45f,
     303},
    // Stage 4: frantic.
    {"Stage 4",
     160,
     42,
     Minor,
     true,
     3,
     true,
     {84, 81, 50, 80, 38, -1},
     BassStyle::Drive,
     DrumStyle::Driving,
     "IAABACAB",
     {0, 6, 5, 6, 0, 6, 5, 4},
     {3, 4, 0, 5, 3, 4, 5, 4},
     {0, 5, 3, 4},
     0.85f,
     404},
    // Stage 5: the final battle, epic.
    {"Stage 5",
     132,
     36,
     Minor,
     true,
     -3,
     true,
     {56, 48, 52, 46, 38, 47},
     BassStyle::Rock,
     DrumStyle::Epic,
     "IAABACA",
     {0, 5, 3, 4, 0, 5, 6, 4},
     {5, 6, 2, 5, 3, 6, 4, 4},
     {5, 6, 0, 4},
     0.6f,
     505},
    // Ending: warm and calm.
    {"Ending",
     92,
     39,
     Major,
     false,
     -3,
     false,
     {73, 71, 48, 46, 32, 0},
     BassStyle::Ballad,
     DrumStyle::Gentle,
     "IABAB",
     {0, 4, 5, 3, 0, 4, 3, 4},
     {3, 4, 2, 5, 1, 4, 0, 4},
     {3, 4, 0, 0},
     0.4f,
     606},
    // Alternative stage 2: funky.
    {"Alt 2",
     144,
     47,
     Dorian,
     true,
     2,
     true,
     {80, 11, 89, 81, 36, -1},
     BassStyle::Funk,
     DrumStyle::Funk,
     "IAABACA",
     {0, 3, 0, 3, 5, 6, 0, 4},
     {2, 3, 0, 5, 2, 3, 4, 4},
     {0, 3, 0, 3},
     0.7f,
     707},
    // Alternative stage 4: a heavy march.
    {"Alt 4",
     116,
     43,
     Minor,
     true,
     -2,
     true,
     {62, 60, 95, -1, 38, 47},
     BassStyle::March,
     DrumStyle::HalfTime,
     "IAABA",
     {0, 0, 5, 5, 3, 3, 4, 4},
     {5, 6, 0, 0, 3, 6, 4, 4},
     {0, 5, 3, 4},
     0.5f,
     808},
};

struct Note {
  int tick, dur, channel, key, vel;
};

// ---- harmony -----------------------------------------------------------------------------

struct Harmony {
  const Piece& p;
  // Pitch of a scale degree (any integer) above the tonic, with the V chord's leading tone.
  int pitch(int degree, int chordRoot, int octaveBase) const {
    int oct = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - oct * 7;
    int semis = kModes[p.mode][d];
    if (p.raisedFifth && chordRoot == 4 && d == 6) semis += 1;                        // leading tone in V
    if (p.raisedFifth && chordRoot == 4 && p.mode == Phrygian && d == 1) semis += 1;  // V keeps a perfect fifth
    return octaveBase + oct * 12 + semis;
  }
  bool isChordTone(int degree, int root) const {
    int d = ((degree - root) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
  }
  // The chord tone nearest to a degree (ties go up) inside [lo, hi].
  int nearestChordTone(int degree, int root, int lo = -100, int hi = 100) const {
    for (int off : {0, 1, -1, 2, -2, 3, -3, 4, -4})
      if (isChordTone(degree + off, root) && degree + off >= lo && degree + off <= hi) return degree + off;
    return degree;
  }
  // The scale degree a step below (or above) the target, to lead into it.
  int stepInto(int target, bool fromBelow) const { return fromBelow ? target - 1 : target + 1; }
};

// ---- the score ----------------------------------------------------------------------------

struct Section {
  char kind;
  int startBar, bars;
  int chords[8];
};

class Composer {
 public:
  explicit Composer(const Piece& piece) : p_(piece), h_{piece}, rng_(piece.seed) {}

  std::vector<Note> notes;
  int totalTicks = 0;

  void compose() {
    layOutForm();
    // Melody motifs: one for the A sections, one for B, a calm one for C.
    motifA_ = makeMotif(p_.density);
    motifB_ = makeMotif(std::min(1.0f, p_.density + 0.1f));
    motifC_ = makeMotif(p_.density * 0.4f);
    int aCount = 0;
    for (size_t i = 0; i < sections_.size(); ++i) {
      const Section& s = sections_[i];
      bool last = i + 1 == sections_.size();
      pad(s);
      bassLine(s);
      drums(s, i == 0);
      if (s.kind != 'I') arpeggio(s);
      if (s.kind == 'A') melody(s, motifA_, aCount++, last);
      if (s.kind == 'B') melody(s, motifB_, 1, last);
      if (s.kind == 'C') melody(s, motifC_, 0, last);
      if (s.kind != 'I') extra(s);
    }
    // Nothing may ring past the loop point.
    for (Note& n : notes) n.dur = std::max(1, std::min(n.dur, totalTicks - n.tick));
  }

 private:
  enum Channel { kLead = 0, kCounter = 1, kPad = 2, kArp = 3, kBass = 4, kExtra = 5 };

  // The melody's range, in scale degrees above the melody's base octave.
  static constexpr int kLowest = 2, kHighest = 13;

  struct MotifNote {
    int start, len;  // in sixteenths within two bars
    int step;        // scale steps from the previous note
  };
  using Motif = std::vector<MotifNote>;

  void layOutForm() {
    int bar = 0;
    for (const char* f = p_.form; *f; ++f) {
      Section s{*f, bar, *f == 'I' ? 4 : (*f == 'C' ? 4 : 8), {}};
      for (int b = 0; b < s.bars; ++b) {
        switch (s.kind) {
          case 'I':
            s.chords[b] = b < 2 ? 0 : p_.progA[6 + (b - 2)];
            break;
          case 'A':
            s.chords[b] = p_.progA[b];
            break;
          case 'B':
            s.chords[b] = p_.progB[b];
            break;
          default:
            s.chords[b] = p_.progC[b];
            break;
        }
      }
      bar += s.bars;
      sections_.push_back(s);
    }
    // The loop's turnaround: the last bar rests on the dominant, which resolves to the
    // tonic that opens the piece.
    Section& end = sections_.back();
    end.chords[end.bars - 1] = 4;
    totalTicks = bar * kBar;
  }

  void add(int tick, int dur, int ch, int key, int vel) {
    if (key < 0 || key > 127 || dur <= 0 || tick >= totalTicks) return;
    vel = std::clamp(vel, 1, 127);
    notes.push_back({tick, dur, ch, key, vel});
  }

  int human(int vel, int spread = 6) { return vel + rng_.below(2 * spread + 1) - spread; }

  Motif makeMotif(float density) {
    // Rhythm cells per beat, in sixteenths; busier pieces favour the split ones.
    static const std::vector<std::vector<int>> cells = {
        {4}, {2, 2}, {3, 1}, {1, 1, 2}, {2, 1, 1}, {1, 1, 1, 1}, {-4}, {8}, {-2, 2}, {6, 2},
    };
    Motif m;
    int pos = 0;
    while (pos < 32) {
      int beatsLeft = (32 - pos) / 4;
      int pick;
      float r = rng_.uniform();
      if (pos == 0) {
        pick = density > 0.6f ? 1 : 0;  // a motif starts on the beat
      } else if (r < 0.35f * (1 - density) + 0.05f) {
        pick = beatsLeft >= 2 ? 7 : 0;
      } else if (r < 0.5f) {
        pick = 1;
      } else if (r < 0.5f + 0.25f * density) {
        pick = 2 + rng_.below(4);
      } else if (r < 0.85f) {
        pick = rng_.chance(0.5f) ? 0 : 8;
      } else {
        pick = beatsLeft >= 2 ? 9 : 6;
      }
      if (pos >= 28) pick = 0;  // the motif ends on a held note
      for (int len : cells[pick]) {
        if (len > 0) m.push_back({pos, len, 0});
        pos += std::abs(len);
      }
    }
    // Contour: mostly steps, some leaps, drifting back toward the start.
    int level = 0;
    for (size_t i = 0; i < m.size(); ++i) {
      static const int steps[] = {-2, -1, -1, 0, 1, 1, 1, 2, 2, 3, -3, 4};
      int s = i == 0 ? 0 : steps[rng_.below(12)];
      if (level + s > 5 || level + s < -4) s = -s;
      level += s;
      m[i].step = s;
    }
    return m;
  }

  // Plays a motif across two bars from a starting degree; strong beats land on chord tones.
  int playMotif(const Motif& m, int barTick, const int chords[2], int startDegree, int ch, int base, int vel,
                bool cadence, int cadenceDegree) {
    int degree = startDegree;
    int lastDegree = degree;
    for (size_t i = 0; i < m.size(); ++i) {
      const MotifNote& n = m[i];
      int root = chords[n.start / 16];
      degree = std::clamp(degree + n.step, kLowest, kHighest);
      bool strong = n.start % 8 == 0 || n.len >= 4;
      if (strong) degree = h_.nearestChordTone(degree, root, kLowest, kHighest);
      int len = n.len;
      if (cadence && n.start >= 16) {
        // The phrase closes: hold a chord tone for the rest of the second bar.
        degree = cadenceDegree;
        add(barTick + n.start * kSixteenth, (32 - n.start) * kSixteenth - kSixteenth / 2, ch,
            h_.pitch(degree, root, base), vel + 6);
        return degree;
      }
      add(barTick + n.start * kSixteenth, len * kSixteenth - kSixteenth / 4, ch, h_.pitch(degree, root, base),
          human(vel + (n.start % 16 == 0 ? 8 : 0)));
      lastDegree = degree;
    }
    return lastDegree;
  }

  void melody(const Section& s, const Motif& motif, int repeat, bool last) {
    if (p_.inst.lead < 0) return;
    const int base = p_.tonic + 12;  // degrees 7–13 put the melody two octaves above the bass
    const int vel = s.kind == 'C' ? 78 : 96;
    int phrases = s.bars / 2;
    for (int ph = 0; ph < phrases; ++ph) {
      int bar = s.startBar + ph * 2;
      const int chords[2] = {s.chords[ph * 2], s.chords[std::min(ph * 2 + 1, s.bars - 1)]};
      int startDegree = h_.nearestChordTone(7 + (ph == 1 ? 2 : 0) + (repeat % 2), chords[0]);
      bool cadence = ph == phrases - 1;
      int cadenceDegree = h_.nearestChordTone(last ? 8 : 7, chords[1]);
      Motif m = motif;
      if (ph == 2 && repeat > 0) {
        // Restated with a fresh tail the second time round.
        for (MotifNote& n : m)
          if (n.start >= 16) n.step = -n.step;
      }
      playMotif(m, bar * kBar, chords, startDegree, kLead, base, vel, cadence, cadenceDegree);
      // The counter voice doubles a third below on the later statements.
      if (p_.inst.counter >= 0 && (repeat > 0 || s.kind == 'B'))
        playMotif(m, bar * kBar, chords, startDegree - 2, kCounter, base, vel - 22, cadence, cadenceDegree - 2);
    }
  }

  // Close-position chord near the middle of the keyboard, moving as little as possible.
  std::vector<int> voice(int root) {
    std::vector<int> best;
    int bestCost = 1 << 30;
    for (int inv = 0; inv < 3; ++inv) {
      for (int oct = -1; oct <= 1; ++oct) {
        std::vector<int> v;
        for (int k = 0; k < 3; ++k) {
          int deg = root + 2 * ((k + inv) % 3) + ((k + inv) >= 3 ? 7 : 0);
          v.push_back(h_.pitch(deg, root, p_.tonic + 12 + oct * 12));
        }
        std::sort(v.begin(), v.end());
        for (size_t k = 1; k < v.size(); ++k)
          while (v[k] <= v[k - 1]) v[k] += 12;
        int cost = 0;
        if (lastVoicing_.empty())
          cost = std::abs(v[0] - 57);
        else
          for (size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - lastVoicing_[k]);
        if (v.front() < 50 || v.back() > 79) cost += 100;
        if (cost < bestCost) bestCost = cost, best = v;
      }
    }
    lastVoicing_ = best;
    return best;
  }

  void pad(const Section& s) {
    int vel = s.kind == 'I' ? 60 : 68;
    for (int b = 0; b < s.bars; ++b) {
      int root = s.chords[b];
      std::vector<int> v = voice(root);
      for (int key : v) add((s.startBar + b) * kBar, kBar, kPad, key, vel);
    }
  }

  void arpeggio(const Section& s) {
    if (p_.inst.arp < 0) return;
    const bool fast = p_.bpm >= 130;
    const int step = fast ? kSixteenth : kSixteenth * 2;
    static const int pattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int b = 0; b < s.bars; ++b) {
      int root = s.chords[b];
      int bar = (s.startBar + b) * kBar;
      for (int t = 0, i = 0; t < kBar; t += step, ++i) {
        int idx = pattern[i % 8];
        int degree = root + 2 * (idx % 3) + 7 * (idx / 3);
        int vel = (i % 4 == 0 ? 64 : 50) - (s.kind == 'C' ? 0 : 6);
        add(bar + t, step - 10, kArp, h_.pitch(degree, root, p_.tonic + 24), human(vel, 4));
      }
    }
  }

  void bassLine(const Section& s) {
    for (int b = 0; b < s.bars; ++b) {
      int root = s.chords[b];
      int next = b + 1 < s.bars ? s.chords[b + 1] : 0;
      int bar = (s.startBar + b) * kBar;
      int r = h_.pitch(root, root, p_.tonic);
      if (r > p_.tonic + 7) r -= 12;
      int fifth = h_.pitch(root + 4, root, p_.tonic);
      if (fifth - r > 7) fifth -= 12;
      // A scale step into the next chord's root; on a repeated chord, the fifth.
      int nextDegree = next > 3 ? next - 7 : next;
      int rootDegree = root > 3 ? root - 7 : root;
      int approach = next == root ? fifth : h_.pitch(h_.stepInto(nextDegree, nextDegree > rootDegree), next, p_.tonic);
      const int v = s.kind == 'C' ? 76 : 92;
      switch (p_.bass) {
        case BassStyle::Drive:
          for (int e = 0; e < 8; ++e) {
            int key = (e == 7) ? approach : (e % 4 == 2 ? r + 12 : r);
            add(bar + e * kBeat / 2, kBeat / 2 - 30, kBass, key, human(e % 2 ? v - 12 : v));
          }
          break;
        case BassStyle::Rock: {
          const int at[] = {0, 3, 6, 8, 11, 12, 14};
          for (int i = 0; i < 7; ++i) {
            int key = i == 6 ? approach : (i == 3 ? fifth : r);
            add(bar + at[i] * kSixteenth, 2 * kSixteenth - 20, kBass, key, human(i == 0 ? v + 6 : v - 6));
          }
          break;
        }
        case BassStyle::Funk: {
          const int at[] = {0, 3, 6, 8, 10, 11, 14};
          const int off[] = {0, 0, 12, 0, 7, 0, 12};
          for (int i = 0; i < 7; ++i)
            add(bar + at[i] * kSixteenth, kSixteenth + 20, kBass, i == 6 && b + 1 < s.bars ? approach : r + off[i],
                human(i == 0 ? v + 8 : v - 4));
          break;
        }
        case BassStyle::March:
          for (int q = 0; q < 4; ++q)
            add(bar + q * kBeat, kBeat - 40, kBass, q == 3 ? approach : (q % 2 ? fifth : r),
                human(q == 0 ? v + 4 : v - 6));
          break;
        case BassStyle::Ballad:
          add(bar, kBeat * 3 - 40, kBass, r, human(v - 10));
          add(bar + 3 * kBeat, kBeat - 40, kBass, b + 1 < s.bars ? approach : fifth, human(v - 18));
          break;
      }
    }
  }

  void hit(int tick, int key, int vel) { add(tick, kSixteenth, kDrums, key, vel); }

  void drums(const Section& s, bool first) {
    enum {
      Kick = 36,
      Snare = 38,
      Stick = 37,
      Clap = 39,
      Hat = 42,
      Pedal = 44,
      OpenHat = 46,
      TomLo = 45,
      TomMid = 47,
      TomHi = 50,
      Crash = 49,
      Ride = 51
    };
    const bool quiet = s.kind == 'C';
    for (int b = 0; b < s.bars; ++b) {
      int bar = (s.startBar + b) * kBar;
      bool fill = b == s.bars - 1;
      if (b == 0 && !(first && s.kind == 'I')) hit(bar, Crash, 100);
      for (int i = 0; i < 16; ++i) {
        int t = bar + i * kSixteenth;
        if (fill && i >= 12 && p_.drums != DrumStyle::Gentle) {
          // Fill into the next section: toms running down, or a snare roll.
          const int toms[4] = {TomHi, TomMid, TomMid, TomLo};
          bool roll = (s.startBar + b) % 16 == 15;
          hit(t, roll ? Snare : toms[i - 12], 70 + (i - 12) * 10);
          if (i == 12) hit(t, Kick, 100);
          continue;
        }
        switch (p_.drums) {
          case DrumStyle::Rock:
          case DrumStyle::Epic:
            if (i == 0 || i == 8 || (i == 10 && !quiet) || (i == 7 && b % 2)) hit(t, Kick, i == 0 ? 110 : 96);
            if (!quiet && (i == 4 || i == 12)) hit(t, Snare, human(108, 4));
            if (i % 2 == 0) hit(t, i == 14 && !quiet ? OpenHat : Hat, human(i % 4 == 0 ? 84 : 64));
            if (p_.drums == DrumStyle::Epic && !quiet && i == 0 && b % 2 == 0) hit(t, TomLo, 90);
            break;
          case DrumStyle::Driving:
            if (i == 0 || i == 6 || i == 8 || (i == 11 && b % 2) || (quiet && i == 4)) hit(t, Kick, human(104, 4));
            if (!quiet && (i == 4 || i == 12)) hit(t, Snare, human(108, 4));
            hit(t, Hat, human(i % 4 == 0 ? 80 : (i % 2 == 0 ? 64 : 50)));
            break;
          case DrumStyle::HalfTime:
            if (i == 0 || (i == 10 && b % 2) || i == 14) hit(t, Kick, human(104, 4));
            if (!quiet && i == 8) hit(t, Snare, human(112, 4));
            if (i % 2 == 0) hit(t, quiet ? Ride : Hat, human(i % 4 == 0 ? 76 : 58));
            break;
          case DrumStyle::Funk:
            if (i == 0 || i == 3 || i == 10 || (i == 14 && b % 2 == 0)) hit(t, Kick, human(i == 0 ? 110 : 92));
            if (!quiet && (i == 4 || i == 12)) hit(t, Snare, human(110, 4));
            if (!quiet && (i == 7 || i == 15)) hit(t, Snare, human(44, 6));  // ghost notes
            hit(t, i == 6 ? OpenHat : Hat, human(i % 2 == 0 ? 78 : 52));
            break;
          case DrumStyle::Gentle:
            if (i == 0 || i == 8) hit(t, Kick, human(70, 4));
            if (i == 4 || i == 12) hit(t, Stick, human(62, 4));
            if (i % 2 == 0) hit(t, Ride, human(i % 4 == 0 ? 60 : 46));
            break;
        }
      }
    }
  }

  // Brass stabs, timpani or vibraphone colour, by piece.
  void extra(const Section& s) {
    if (p_.inst.extra < 0) return;
    for (int b = 0; b < s.bars; ++b) {
      int root = s.chords[b];
      int bar = (s.startBar + b) * kBar;
      if (p_.inst.extra == 47) {  // timpani on the downbeats
        int key = h_.pitch(root, root, p_.tonic);
        if (key > p_.tonic + 7) key -= 12;
        add(bar, kBeat, kExtra, key, 96);
        if (b % 2 == 1) add(bar + 2 * kBeat, kBeat, kExtra, key, 80);
      } else if (p_.inst.extra == 61) {  // brass stabs on the off-beats
        int k0 = h_.pitch(root, root, p_.tonic + 12), k1 = h_.pitch(root + 2, root, p_.tonic + 12),
            k2 = h_.pitch(root + 4, root, p_.tonic + 12);
        for (int t : {3 * kSixteenth, 10 * kSixteenth})
          for (int key : {k0, k1, k2}) add(bar + t, kSixteenth * 2, kExtra, key, human(84));
      } else {  // soft bell-like chords on the first beat
        for (int d : {0, 2, 4}) add(bar, kBeat * 2, kExtra, h_.pitch(root + d, root, p_.tonic + 24), human(50));
      }
    }
  }

  const Piece& p_;
  Harmony h_;
  Rng rng_;
  std::vector<Section> sections_;
  Motif motifA_, motifB_, motifC_;
  std::vector<int> lastVoicing_;
};

// ---- Standard MIDI File writing -----------------------------------------------------------------

void putVlq(std::vector<uint8_t>& b, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while ((v >>= 7) != 0) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n > 0) b.push_back(buf[--n]);
}

void put32be(std::vector<uint8_t>& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}

struct Event {
  int tick;
  int order;  // at one tick: meta and set-up first, then note-offs, then note-ons
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> trackChunk(std::vector<Event> events, int endTick) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  int now = 0;
  for (const Event& e : events) {
    putVlq(body, static_cast<uint32_t>(e.tick - now));
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    now = e.tick;
  }
  putVlq(body, static_cast<uint32_t>(endTick - now));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
  put32be(chunk, static_cast<uint32_t>(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Event meta(int tick, uint8_t type, const std::vector<uint8_t>& data) {
  Event e{tick, 0, {0xFF, type}};
  putVlq(e.bytes, static_cast<uint32_t>(data.size()));
  e.bytes.insert(e.bytes.end(), data.begin(), data.end());
  return e;
}

Event trackName(const std::string& s) { return meta(0, 0x03, std::vector<uint8_t>(s.begin(), s.end())); }

}  // namespace

std::vector<uint8_t> makeMusic(int number) {
  const Piece& piece = kPieces[std::clamp(number, 1, 8) - 1];
  Composer comp(piece);
  comp.compose();
  const int end = comp.totalTicks;

  std::vector<std::vector<uint8_t>> tracks;
  // Conductor track: name, metre, key, tempo.
  {
    std::vector<Event> ev;
    ev.push_back(trackName(piece.name));
    ev.push_back(meta(0, 0x58, {4, 2, 24, 8}));
    ev.push_back(meta(
        0, 0x59,
        {static_cast<uint8_t>(static_cast<int8_t>(piece.keySignature)), static_cast<uint8_t>(piece.minorKey ? 1 : 0)}));
    uint32_t usPerBeat = static_cast<uint32_t>(60000000 / piece.bpm);
    ev.push_back(meta(0, 0x51,
                      {static_cast<uint8_t>(usPerBeat >> 16), static_cast<uint8_t>(usPerBeat >> 8),
                       static_cast<uint8_t>(usPerBeat)}));
    tracks.push_back(trackChunk(ev, end));
  }
  struct PartInfo {
    const char* name;
    int channel, program, volume, pan, reverb;
  };
  const Instruments& in = piece.inst;
  const PartInfo parts[] = {
      {"Lead", 0, in.lead, 100, 64, 50},   {"Counter", 1, in.counter, 82, 44, 60}, {"Pad", 2, in.pad, 72, 84, 80},
      {"Arpeggio", 3, in.arp, 62, 30, 60}, {"Bass", 4, in.bass, 104, 64, 20},      {"Colour", 5, in.extra, 80, 96, 60},
      {"Drums", kDrums, 0, 100, 64, 30},
  };
  for (const PartInfo& part : parts) {
    std::vector<Event> ev;
    for (const Note& n : comp.notes) {
      if (n.channel != part.channel) continue;
      ev.push_back(
          {n.tick,
           2,
           {static_cast<uint8_t>(0x90 | n.channel), static_cast<uint8_t>(n.key), static_cast<uint8_t>(n.vel)}});
      ev.push_back({n.tick + n.dur, 1, {static_cast<uint8_t>(0x80 | n.channel), static_cast<uint8_t>(n.key), 64}});
    }
    if (ev.empty()) continue;
    const uint8_t ch = static_cast<uint8_t>(part.channel);
    ev.push_back(trackName(part.name));
    if (part.channel != kDrums)
      ev.push_back({0, 0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(part.program)}});
    ev.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(part.volume)}});
    ev.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(part.pan)}});
    ev.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, static_cast<uint8_t>(part.reverb)}});
    tracks.push_back(trackChunk(ev, end));
  }

  std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  out.push_back(static_cast<uint8_t>(tracks.size() >> 8));
  out.push_back(static_cast<uint8_t>(tracks.size()));
  out.push_back(static_cast<uint8_t>(kBeat >> 8));
  out.push_back(static_cast<uint8_t>(kBeat & 0xFF));
  for (const auto& t : tracks) out.insert(out.end(), t.begin(), t.end());
  return out;
}

}  // namespace assetgen
