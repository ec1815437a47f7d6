// The installed player (FluidSynth) with nothing of the game's before it,
// rendering a piece's bytes: what the MIDI check is held to, by its table
// test and by the differential beside this file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bare {

// What a render was heard as. Sound and Silence are verdicts; the rest are
// renders that say nothing of the check.
enum class Heard {
  Sound,      // some tenth of a second louder than kSound
  Silence,    // every tenth of a second quieter than kSilence, the player done
  Quiet,      // the loudest tenth of a second between the two
  Late,       // silent until the bound, the player not yet done: a note may come later
  Unsounded,  // silent, though the player handed the synth a note (one the soundfont
              // has no sample for, or at velocity 1)
};
const char* Name(Heard heard);

// Thresholds on the root mean square of a tenth of a second, on the scale
// of 16-bit samples: sound is far above the one, silence all but nothing.
constexpr double kSound = 300, kSilence = 1;

struct Render {
  Heard heard = Heard::Silence;
  double loudest = 0;  // RMS of the loudest tenth of a second
  double seconds = 0;  // how much was rendered
  bool done = false;   // the player said it was done
  long notes = 0;      // note-ons the player handed the synth, keys and velocities in range
  std::string said;    // what the player printed meanwhile
};

// The first of the usual places (plat::SoundFontCandidates) that holds a
// file, "" when none does: the soundfont the player is held to.
std::string InstalledSoundFont();

// The installed player, handed a piece's bytes as the game hands them, with
// the game's sample clock and gain, and no check. Reverb and chorus are off
// and each piece's voices are cut and drained after it, so nothing of one
// piece is heard in the next. FluidSynth is reached through the running
// program (a program using this links the game's synth, which brings it in).
// What the player prints is caught by pointing the process's standard error
// elsewhere for the render: one render at a time in a process.
class BarePlayer {
 public:
  explicit BarePlayer(const std::string& soundFont);
  ~BarePlayer();
  BarePlayer(const BarePlayer&) = delete;
  BarePlayer& operator=(const BarePlayer&) = delete;

  bool Ready() const { return synth_ != nullptr; }

  // Renders the piece until the player is done (and half a second after),
  // until it is heard as sound when `untilSound`, or for `bound` seconds.
  Render Rendered(const std::vector<uint8_t>& bytes, double bound = 60, bool untilSound = true);

 private:
  struct Fluid;
  Fluid* fluid_;
  void* settings_ = nullptr;
  void* synth_ = nullptr;
};

}  // namespace bare
