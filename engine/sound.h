// zuSound: sound effects and MIDI music.
//
// Effects: a table of 70 sound objects, each loaded once from a RIFF WAVE
// file (or a WAVE resource) into up to ten identical buffers of the mixer,
// its duplicates, so that one effect can overlap itself. Music: one MIDI
// piece at a time on the platform's sequencer, started again at its end
// when it loops.
//
// Every call with a sound number outside 0..69, of a free slot, or with a
// duplicate at or above the sound's mix count does nothing (a failed load's
// −1 goes straight into Play in the game).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class Mixer;
}

namespace zuSound {

constexpr int kObjectCount = 70;
constexpr int kMaxMix = 10;
constexpr int kNameLength = 30;

// The streaming state of a sound played from a sound pack; `entrySize` is 0
// for every sound that is not a stream.
struct zuSoundStream {
  int32_t dataStart = 0;
  int32_t loopStart = 0;
  int32_t nextRead = 0;
  uint32_t entrySize = 0;
  uint32_t loadedBytes = 0;
  uint32_t refillMark = 0;
  uint32_t writeOffset = 0;
  uint32_t halfSize = 0;
  uint32_t bufferSize = 0;
  int32_t wrapCursor = -1;
  uint32_t lastCursor = 0;
  uint8_t endCountdown = 0;
  std::string packPath;  // the pack the sound was loaded from (its streams read it at every refill)
};

struct zuSoundObject {
  int32_t inUse = 0;
  int32_t mixCount = 1;
  int buffers[kMaxMix] = {};  // mixer buffers (plat::SoundBuffer); 0 when absent
  uint32_t frequency[kMaxMix] = {};
  uint32_t baseFrequency = 0;
  int32_t volume[kMaxMix] = {};
  int32_t pan[kMaxMix] = {};
  int32_t nextDuplicate = 0;
  int32_t echoCount = -1;
  float echoTimer = 0.0f;
  int32_t echoLooping = 0;
  float swingPan = 0.0f;
  int32_t swingDirection = 1;
  int32_t looping = 0;
  int32_t fromPack = 0;
  uint32_t pausePosition[kMaxMix] = {};
  char name[kNameLength + 1] = {};
  zuSoundStream stream;
};

extern int available;        // an audio device was opened; 0: every effect call returns at once
extern plat::Mixer* dsound;  // the mixer the buffers live in; null before Init and after Release
extern int primaryBuffer;    // 1 while the output (primary) format is held
extern int restoring;        // the loaders reuse slot `current` and its stored settings
extern int current;          // the slot being loaded
extern zuSoundObject objects[kObjectCount];

// ---- Sound objects ----
int Init();
// The reset of all 70 records that the screen set-up runs right after Init.
void ResetTable();
void Release();
void RestoreObjects();
void ReleaseObject(int sound);
int LoadObject(const char* name, int mixCount);
void Play(int sound, int duplicate);
void PlayLoop(int sound, int duplicate);
void Stop(int sound, int duplicate);
void TogglePause(int sound, int duplicate);
void AddFrequency(int sound, int step, int duplicate);
void ResetFrequency(int sound, int duplicate);
void SetFrequency(int sound, int step, int duplicate);
void AddPan(int sound, int step, int duplicate);
void ResetPan(int sound, int duplicate);
void SetPan(int sound, int step, int duplicate);
void PanLeft(int sound, int duplicate);
void PanRight(int sound, int duplicate);
void AddVolume(int sound, int step, int duplicate);
void ResetVolume(int sound, int duplicate);
void SetVolume(int sound, int step, int duplicate);
void UpdateEcho(int sound, int intervalMs, int count, int volumeStep);
void UpdateEchoSwing(int sound, int intervalMs, int count, int volumeStep, int swingSpeed);
void PlayWaveSync(const char* name);
void ErrorBeep();
// Reads a RIFF WAVE file: the format block (the 16 format bytes, the extra
// size as a u16, the extra bytes) and the samples of its "data" chunk.
// 0 on success, 1 on failure (both blocks then empty and both sizes 0, and
// the reason in *error when asked for).
int ReadWave(const char* path, std::vector<uint8_t>& format, int* formatSize, std::vector<uint8_t>& data, int* dataSize,
             std::string* error = nullptr);
int SelectFormat(int channels, int rate, int bits);
uint32_t GetPosition(int sound);

// ---- Sound packs and streams ----

// A sound pack: entries of u32 sample bytes, the upper-case name with its
// NUL (at most kMaxPackNameLength bytes before it), u32 format block size,
// the format block (at least 18 bytes: the 16 format bytes, the u16 extra
// size, the extra bytes) and the samples.
constexpr size_t kMaxPackNameLength = 127;
// The current pack: program folder + the name given to SetPackFile.
extern std::string packPath;
void SetPackFile(const char* name);
// The entry of that name (upper-cased before the search) as a sound with
// `mixCount` duplicates; -1 after an error, with the slot left free.
int LoadPack(const char* name, int mixCount);
// The entry as a stream: a 4-second looping buffer refilled from the pack
// in 2-second halves by Streaming. loopOffset: where a looping stream
// resumes after its end, in sample bytes (inside the entry; rounded down to
// a whole sample frame). An entry under 5 seconds loads whole instead.
int LoadStream(const char* name, int loopOffset);
// Refills a stream's first half from its start (Play and PlayLoop call it).
int ResetStream(int sound);
// Once a frame while streams play: the refills that are due.
int Streaming();
// Appends every *.WAV of the program folder's `directory` (in the order of
// their upper-cased names) to the pack; 1, or 0 when a file could not be
// read or appended. Two of them whose names differ only in letter case
// give 0 before anything is written, the old pack kept.
int Convert(const char* packName, const char* directory, int deleteFirst);
// Appends one WAV file; 1, or 0 when it could not be read (error box,
// nothing written) or the pack could not be written (nothing is left of the
// entry then).
int AppendToPack(const char* packName, const char* wavPath);

// ---- MIDI music ----
extern int midiOpen;  // 1 while a piece is open
extern int midiLoop;  // 1 when the open piece starts again at its end
int InitMidi();
void PlayMidi(const char* fileName, int loop);
// Called by the window procedure when the sequencer reports the end of the
// piece: plays it again, or closes it when it does not loop.
int RepeatMidi();
int StopMidi();
void CloseMidi();
void NoMidiLoop();

}  // namespace zuSound
