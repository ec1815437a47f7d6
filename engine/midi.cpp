// MIDI music: one piece at a time on the platform's sequencer. The
// sequencer's answers are not looked at: a missing file or no sequencer
// leaves the flags as if the piece played, and the game runs in silence.
#include <string>

#include "engine/sound.h"
#include "engine/system.h"
#include "platform/platform.h"

namespace zuSound {

int midiOpen = 0;
int midiLoop = 0;

int InitMidi() {
  midiOpen = 0;
  midiLoop = 1;
  return 1;
}

void PlayMidi(const char* fileName, int loop) {
  // The whole path is one string handed to the sequencer as a file name;
  // nothing is formatted into a command.
  std::string path = std::string(zuSystem::GetExeDir(0)) + (fileName ? fileName : "");
  if (midiOpen) StopMidi();
  auto& sequencer = plat::backend();
  sequencer.MidiOpen(path);
  sequencer.MidiSeekStart();
  sequencer.MidiPlay();
  midiOpen = 1;
  midiLoop = loop;
}

int RepeatMidi() {
  if (midiLoop) {
    plat::backend().MidiSeekStart();
    plat::backend().MidiPlay();
  } else {
    StopMidi();
  }
  return 1;
}

int StopMidi() {
  if (midiOpen) {
    plat::backend().MidiStop();
    plat::backend().MidiClose();
    midiOpen = 0;
  }
  return 1;
}

void CloseMidi() {
  plat::backend().MidiStop();
  plat::backend().MidiClose();
}

void NoMidiLoop() { midiLoop = 0; }

}  // namespace zuSound
