// The software mixer behind the sound objects: static sound buffers with the
// behaviour the engine was written against (a play cursor that a play starts
// from and a stop keeps, one-shot or looping play, frequency, pan and volume
// in hundredths of a decibel, silence while the program is not in the
// foreground), mixed into one 16-bit stereo stream. The MIDI synth renders
// into the same stream.
//
// Shared by both backends, so a run gives the same samples on either: the
// SDL backend calls Render from its audio device, the headless backend and
// the tests call it themselves to fill a buffer.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

// The 16 bytes of a PCM format description as a WAV file stores them.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};
constexpr uint16_t kWaveFormatPcm = 1;

// Reads the 16 format bytes (little-endian) at p.
WaveFormat ParseWaveFormat(const uint8_t* p);

// A sound buffer's handle; 0 is "no buffer".
using SoundBuffer = int;

// Why a buffer could not be made. Negative, so they can stand in for the
// result code an error box is given.
enum MixerResult : int {
  kMixerOk = 0,
  kMixerBadFormat = -1,  // not PCM, or channels, bits, block align or rate out of range
  kMixerBadSize = -2,    // fewer bytes than one sample frame, or more than a buffer may hold
  kMixerOutOfMemory = -3,
};

// Limits of a buffer, as the sound layer the engine was written for had them.
constexpr uint32_t kMinFrequency = 100;
constexpr uint32_t kMaxFrequency = 100000;
constexpr uint32_t kMaxBufferBytes = 0x0FFFFFFF;
constexpr int32_t kMinVolume = -10000;  // hundredths of a decibel; this and below is silence
constexpr int32_t kMaxPan = 10000;

// Music rendered into the mix: `frames` stereo frames of floats in −1..1,
// interleaved left/right, written (not added) into `stereo`. Called from the
// thread that renders the mix.
using MusicRender = void (*)(void* user, float* stereo, int frames);

class Mixer {
 public:
  explicit Mixer(int outputRate = 44100);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int OutputRate() const { return outputRate_; }
  // Changes the output rate; only while nothing renders (before the device
  // opens). Playing buffers keep their own frequency.
  void SetOutputRate(int rate);

  // A new buffer of `bytes` bytes of silence in `format`. globalFocus: the
  // buffer stays audible while the program is in the background. Returns
  // the handle (> 0) or a negative MixerResult.
  SoundBuffer CreateBuffer(const WaveFormat& format, uint32_t bytes, bool globalFocus = false);
  // Stops and frees the buffer; the handle is invalid afterwards.
  void ReleaseBuffer(SoundBuffer b);
  bool Valid(SoundBuffer b) const;

  // Gives write access to `bytes` bytes from `offset`, in at most two
  // regions when the range wraps round the end of the buffer. `bytes` 0
  // means the whole buffer. False when the range does not fit.
  bool Lock(SoundBuffer b, uint32_t offset, uint32_t bytes, uint8_t** p1, uint32_t* n1, uint8_t** p2, uint32_t* n2);
  void Unlock(SoundBuffer b);

  // Starts playing from the play cursor; a playing buffer only takes the
  // new looping mode. A one-shot buffer stops at its end and its cursor
  // goes back to 0.
  bool Play(SoundBuffer b, bool looping);
  // Stops; the play cursor stays where it is.
  bool Stop(SoundBuffer b);
  // Moves the play cursor (in bytes, rounded down to a whole frame). False
  // when the position lies outside the buffer.
  bool SetPosition(SoundBuffer b, uint32_t bytes);
  uint32_t Position(SoundBuffer b) const;
  bool Playing(SoundBuffer b) const;
  bool Looping(SoundBuffer b) const;
  uint32_t Size(SoundBuffer b) const;
  WaveFormat Format(SoundBuffer b) const;

  // Playback frequency in Hz, 100..100000 (refused outside).
  bool SetFrequency(SoundBuffer b, uint32_t hz);
  uint32_t Frequency(SoundBuffer b) const;
  // Pan in hundredths of a decibel: −10000 (left only) .. 10000 (right
  // only); the far side is attenuated by the amount, the near side stays.
  bool SetPan(SoundBuffer b, int32_t pan);
  int32_t Pan(SoundBuffer b) const;
  // Attenuation in hundredths of a decibel, −10000..0; −10000 is silence.
  bool SetVolume(SoundBuffer b, int32_t volume);
  int32_t Volume(SoundBuffer b) const;

  // The output format the program asked for (the primary buffer's format).
  // Only checked and recorded: the mix itself always runs at the output
  // rate in 16-bit stereo, as the system mixers of today do whatever a
  // program asks of its primary buffer.
  bool SetPrimaryFormat(int channels, int rate, int bits);
  void PrimaryFormat(int* channels, int* rate, int* bits) const;

  // While the program is in the background, buffers without global focus
  // play on silently.
  void SetFocus(bool focused);
  bool Focused() const;

  // The music that is mixed in; null to remove it.
  void SetMusicSource(MusicRender render, void* user);

  // Mixes `frames` stereo frames into `stereo` (overwriting it). Buffers
  // advance by what was rendered. The sum is formed in floating point and
  // limited softly above 24000 towards a ceiling of 32000: it never wraps
  // and never reaches full scale.
  void Render(int16_t* stereo, int frames);
  // An AudioCallback for a backend's device: user is the Mixer.
  static void Callback(void* user, int16_t* stereo, int frames);
  // Moves every buffer and the music on by `frames` frames, as Render
  // would, for a device that drops what it is given: the same buffers end,
  // at the same places, and nothing is mixed.
  void Skip(int frames);

  // Number of live buffers (for tests and the release path).
  int BufferCount() const;

 private:
  struct Voice;
  Voice* Get(SoundBuffer b) const;
  void MixVoice(Voice& v, float* acc, int frames);
  // Where a buffer's cursor ends after `frames` frames, the buffer stopped
  // if it ran out: what MixVoice leaves, without mixing.
  void AdvanceVoice(Voice& v, int frames);
  void SettleVoice(Voice& v, uint64_t pos);

  int outputRate_;
  mutable std::mutex mutex_;
  std::mutex musicMutex_;
  std::vector<Voice*> voices_;  // index + 1 is the handle; null when free
  bool focused_ = true;
  int primaryChannels_ = 2, primaryRate_ = 22050, primaryBits_ = 8;
  MusicRender music_ = nullptr;
  void* musicUser_ = nullptr;
  std::vector<float> acc_;
  std::vector<float> musicScratch_;
};

// The program's one mixer, used by the sound objects and fed by the
// backend's audio device.
Mixer& mixer();

// The program's WAVE resources: WAV file images linked into the program
// under a name and a type ("WAVE" or "RCDATA"). The table is empty unless
// something registers entries (tests do).
struct SoundResource {
  std::string name;
  std::string type;
  std::vector<uint8_t> data;
};
void SetSoundResources(std::vector<SoundResource> table);
// The resource of that type whose name matches (letter case ignored), or
// null.
const SoundResource* FindSoundResource(const std::string& name, const std::string& type);

}  // namespace plat
