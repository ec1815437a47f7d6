/*
 * Mixes static PCM buffers and an optional music source into one 16-bit stereo stream. Each buffer
 * is a Voice held by pointer in voices_, and its slot index plus one is its handle. Every public
 * call takes mutex_ and looks the handle up through Get, so a released slot answers as no buffer.
 * Render works in chunks of at most 1024 frames: it zeroes a float accumulator, adds the music
 * under musicMutex_, adds each playing voice with linear interpolation under mutex_, then
 * soft-limits and rounds into the output. Skip walks the same chunks and cursors without mixing,
 * so dropped audio leaves every voice where Render would have.
 */
#include "platform/mixer.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace plat {

namespace {

// Render and Skip work in chunks of this many frames, the size acc_ and musicScratch_ are made for
// (two floats a frame).
constexpr int kChunkFrames = 1024;

// Little-endian reads, the byte order WAV format bytes are stored in.
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Hundredths of a decibel to an amplitude factor; the bottom of the scale is
// silence rather than a hundred decibels down.
float Attenuation(int32_t centibels) {
  if (centibels <= kMinVolume) return 0.0f;
  if (centibels >= 0) return 1.0f;
  // Decibels are centibels / 100 and amplitude is 10^(dB / 20), hence the divisor 2000: -600 gives
  // 10^-0.3, about 0.5.
  return static_cast<float>(std::pow(10.0, centibels / 2000.0));
}

// The sum of every voice and the music, kept from ever reaching full scale:
// below the knee a sample passes unchanged; above it the excess is bent
// smoothly towards the ceiling, which it never reaches. A hard clip would
// turn a momentary overload into a burst of square-edged distortion.
constexpr float kKnee = 24000.0f;
constexpr float kCeiling = 32000.0f;

// Worked: a sum of 30000 is 6000 over the knee; room is 8000 and tanh(0.75) is about 0.635, so it
// comes out near 24000 + 5080 = 29080, with the sign of the input put back.
float SoftLimit(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float room = kCeiling - kKnee;
  const float bent = kKnee + room * static_cast<float>(std::tanh(static_cast<double>((a - kKnee) / room)));
  return x < 0 ? -bent : bent;
}

// Lets through only what Voice::Frame reads: PCM of 8 or 16 bits, one or two channels, a block
// align of exactly one frame, and a rate inside the frequency limits.
bool FormatPlayable(const WaveFormat& f) {
  if (f.formatTag != kWaveFormatPcm) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  if (f.blockAlign != f.channels * (f.bitsPerSample / 8)) return false;
  return f.samplesPerSec >= kMinFrequency && f.samplesPerSec <= kMaxFrequency;
}

// A function-local static, so the table exists before its first use whatever order static objects
// are built in.
std::vector<SoundResource>& Resources() {
  static std::vector<SoundResource> table;
  return table;
}

}  // namespace

// p must point at 16 readable bytes; nothing is checked here, FormatPlayable does that when a
// buffer is made.
WaveFormat ParseWaveFormat(const uint8_t* p) {
  WaveFormat f;
  f.formatTag = Get16(p);
  f.channels = Get16(p + 2);
  f.samplesPerSec = Get32(p + 4);
  f.avgBytesPerSec = Get32(p + 8);
  f.blockAlign = Get16(p + 12);
  f.bitsPerSample = Get16(p + 14);
  return f;
}

// One buffer's samples and playback state; read and changed only under mutex_.
struct Mixer::Voice {
  WaveFormat format;
  std::vector<uint8_t> data;
  uint32_t frames = 0;  // whole sample frames in data
  bool globalFocus = false;
  bool playing = false;
  bool looping = false;
  uint64_t pos = 0;  // play position in frames, 32.32 fixed point
  uint32_t frequency = 0;
  int32_t pan = 0;
  int32_t volume = 0;
  float gainLeft = 1.0f, gainRight = 1.0f;

  // Pan attenuates only the far side: pan 600 leaves the right at v and scales the left by
  // Attenuation(-600), about 0.5. Worked out when pan or volume changes, so MixVoice reads two
  // plain factors.
  void UpdateGains() {
    float v = Attenuation(volume);
    gainLeft = v * (pan > 0 ? Attenuation(-pan) : 1.0f);
    gainRight = v * (pan < 0 ? Attenuation(pan) : 1.0f);
  }

  // One frame as two samples on the 16-bit scale.
  void Frame(uint32_t i, float& l, float& r) const {
    const uint8_t* p = data.data() + static_cast<size_t>(i) * format.blockAlign;
    if (format.bitsPerSample == 8) {
      // 8-bit PCM is unsigned around 128, so subtracting 128 and scaling by 256 puts it on the
      // signed 16-bit scale: 255 becomes 32512, 0 becomes -32768. A mono buffer gives the same
      // sample to both sides.
      l = static_cast<float>((p[0] - 128) * 256);
      r = format.channels == 2 ? static_cast<float>((p[1] - 128) * 256) : l;
    } else {
      l = static_cast<float>(static_cast<int16_t>(Get16(p)));
      r = format.channels == 2 ? static_cast<float>(static_cast<int16_t>(Get16(p + 2))) : l;
    }
  }
};

// A rate of zero or below falls back to 44100, since CursorStep divides by it. The two scratch
// vectors are sized once here, so Render allocates nothing.
Mixer::Mixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 44100), acc_(2 * kChunkFrames), musicScratch_(2 * kChunkFrames) {}

// Released slots are already null, and deleting null does nothing.
Mixer::~Mixer() {
  for (Voice* v : voices_) delete v;
}

void Mixer::SetOutputRate(int rate) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (rate > 0) outputRate_ = rate;
}

// Handles are 1-based: handle 1 is voices_[0]; 0, negatives and handles past the end give null.
// Callers hold mutex_.
Mixer::Voice* Mixer::Get(SoundBuffer b) const {
  if (b <= 0 || static_cast<size_t>(b) > voices_.size()) return nullptr;
  return voices_[static_cast<size_t>(b) - 1];
}

// The buffer starts silent: 0x80 for 8-bit, the unsigned midpoint, 0 for 16-bit. It is allocated
// before the lock, so the mixing thread does not wait on the allocation; the first free slot is
// reused, so a released handle's number can come back.
SoundBuffer Mixer::CreateBuffer(const WaveFormat& format, uint32_t bytes, bool globalFocus) {
  if (!FormatPlayable(format)) return kMixerBadFormat;
  if (bytes < format.blockAlign || bytes > kMaxBufferBytes) return kMixerBadSize;
  Voice* v = nullptr;
  try {
    v = new Voice;
    v->data.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0);
  } catch (const std::bad_alloc&) {
    delete v;
    return kMixerOutOfMemory;
  }
  v->format = format;
  // Bytes after the last whole frame are kept but never played: 7 bytes at a block align of 4 give
  // 1 frame.
  v->frames = bytes / format.blockAlign;
  v->globalFocus = globalFocus;
  v->frequency = format.samplesPerSec;
  std::lock_guard<std::mutex> lock(mutex_);
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i]) {
      voices_[i] = v;
      return static_cast<SoundBuffer>(i + 1);
    }
  try {
    voices_.push_back(v);
  } catch (const std::bad_alloc&) {
    delete v;
    return kMixerOutOfMemory;
  }
  return static_cast<SoundBuffer>(voices_.size());
}

// The slot is cleared under the lock and the voice deleted after it, so Render never meets a voice
// being freed nor waits for the delete.
void Mixer::ReleaseBuffer(SoundBuffer b) {
  Voice* v = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    v = Get(b);
    if (v) voices_[static_cast<size_t>(b) - 1] = nullptr;
  }
  delete v;
}

bool Mixer::Valid(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return Get(b) != nullptr;
}

bool Mixer::Lock(SoundBuffer b, uint32_t offset, uint32_t bytes, uint8_t** p1, uint32_t* n1, uint8_t** p2,
                 uint32_t* n2) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v) return false;
  const uint32_t size = static_cast<uint32_t>(v->data.size());
  if (bytes == 0) {
    offset = 0;
    bytes = size;
  }
  if (offset >= size || bytes > size) return false;
  // Worked: size 100, offset 80, bytes 50 give a first region of 20 bytes at 80 and a second of 30
  // bytes from the start.
  const uint32_t first = std::min(bytes, size - offset);
  *p1 = v->data.data() + offset;
  *n1 = first;
  if (p2) *p2 = first < bytes ? v->data.data() : nullptr;
  if (n2) *n2 = bytes - first;
  // The second region only exists for a caller that can take it.
  if (!p2 && first < bytes) return false;
  return true;
}

// Lock hands out pointers straight into the buffer, so there is nothing to copy back.
void Mixer::Unlock(SoundBuffer) {}

bool Mixer::Play(SoundBuffer b, bool looping) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v) return false;
  v->looping = looping;
  v->playing = true;
  return true;
}

bool Mixer::Stop(SoundBuffer b) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v) return false;
  v->playing = false;
  return true;
}

bool Mixer::SetPosition(SoundBuffer b, uint32_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v || bytes >= v->data.size()) return false;
  // The min keeps the cursor on a whole frame when the byte offset falls in the trailing partial
  // frame.
  uint32_t frame = std::min(bytes / v->format.blockAlign, v->frames - 1);
  v->pos = static_cast<uint64_t>(frame) << 32;
  return true;
}

uint32_t Mixer::Position(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  // The fraction of a frame is dropped, so the answer is always a multiple of the block align.
  return v ? static_cast<uint32_t>(v->pos >> 32) * v->format.blockAlign : 0;
}

bool Mixer::Playing(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v && v->playing;
}

bool Mixer::Looping(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v && v->playing && v->looping;
}

uint32_t Mixer::Size(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v ? static_cast<uint32_t>(v->data.size()) : 0;
}

WaveFormat Mixer::Format(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v ? v->format : WaveFormat();
}

bool Mixer::SetFrequency(SoundBuffer b, uint32_t hz) {
  if (hz < kMinFrequency || hz > kMaxFrequency) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v) return false;
  v->frequency = hz;
  return true;
}

uint32_t Mixer::Frequency(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v ? v->frequency : 0;
}

bool Mixer::SetPan(SoundBuffer b, int32_t pan) {
  if (pan < -kMaxPan || pan > kMaxPan) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v) return false;
  v->pan = pan;
  v->UpdateGains();
  return true;
}

int32_t Mixer::Pan(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v ? v->pan : 0;
}

bool Mixer::SetVolume(SoundBuffer b, int32_t volume) {
  if (volume < kMinVolume || volume > 0) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  if (!v) return false;
  v->volume = volume;
  v->UpdateGains();
  return true;
}

int32_t Mixer::Volume(SoundBuffer b) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Get(b);
  return v ? v->volume : 0;
}

bool Mixer::SetPrimaryFormat(int channels, int rate, int bits) {
  if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return false;
  // Only range-checked and stored; nothing in the mix reads these three fields.
  if (rate < static_cast<int>(kMinFrequency) || rate > static_cast<int>(kMaxFrequency)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  primaryChannels_ = channels;
  primaryRate_ = rate;
  primaryBits_ = bits;
  return true;
}

void Mixer::PrimaryFormat(int* channels, int* rate, int* bits) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (channels) *channels = primaryChannels_;
  if (rate) *rate = primaryRate_;
  if (bits) *bits = primaryBits_;
}

void Mixer::SetFocus(bool focused) {
  std::lock_guard<std::mutex> lock(mutex_);
  focused_ = focused;
}

bool Mixer::Focused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return focused_;
}

void Mixer::SetMusicSource(MusicRender render, void* user) {
  // Taken by Render around the music call too: once this returns, the old
  // source is no longer being called and may be destroyed.
  std::lock_guard<std::mutex> lock(musicMutex_);
  music_ = render;
  musicUser_ = user;
}

int Mixer::BufferCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](Voice* v) { return v != nullptr; }));
}

namespace {
// The cursor's end and its step per output frame, in 32.32 fixed point.
uint64_t CursorEnd(uint32_t frames) { return static_cast<uint64_t>(frames) << 32; }
// Worked: a 22050 Hz buffer at 44100 output steps 0.5 frame (0x80000000) per output frame; a 44100
// Hz buffer at 22050 steps 2.
uint64_t CursorStep(uint32_t frequency, int outputRate) {
  return (static_cast<uint64_t>(frequency) << 32) / static_cast<uint64_t>(outputRate);
}
}  // namespace

// Leaves the cursor at pos, wrapped round the end of a looping buffer; a
// buffer that does not loop and has reached its end stops and rewinds.
void Mixer::SettleVoice(Voice& v, uint64_t pos) {
  const uint64_t end = CursorEnd(v.frames);
  // The modulo handles a cursor that passed the end more than once in one advance, as a short
  // buffer at a high step can.
  if (pos >= end) {
    if (v.looping) {
      pos %= end;
    } else {
      v.playing = false;
      pos = 0;
    }
  }
  v.pos = pos;
}

// The cursor only grows between the wraps, so stepping it frame by frame,
// wrapping a looping buffer whenever it passes the end, leaves it where one
// step of all the frames and one wrap leave it; a buffer that does not loop
// runs out exactly when the whole step passes its end.
void Mixer::AdvanceVoice(Voice& v, int frames) {
  SettleVoice(v, v.pos + CursorStep(v.frequency, outputRate_) * static_cast<uint64_t>(frames));
}

void Mixer::MixVoice(Voice& v, float* acc, int frames) {
  const uint64_t end = CursorEnd(v.frames);
  const uint64_t step = CursorStep(v.frequency, outputRate_);
  // In the background only globalFocus voices keep their gains; the rest get zero and take the
  // silent path below.
  const bool audible = focused_ || v.globalFocus;
  const float gl = audible ? v.gainLeft : 0.0f;
  const float gr = audible ? v.gainRight : 0.0f;

  if (gl == 0.0f && gr == 0.0f) {
    // Silent: the cursor moves on all the same.
    AdvanceVoice(v, frames);
    return;
  }

  uint64_t pos = v.pos;
  for (int i = 0; i < frames; ++i) {
    // Checked before each read, so a looping cursor landing exactly on the end plays frame 0, and
    // a one-shot voice that runs out adds nothing to the rest of the chunk.
    if (pos >= end) {
      if (!v.looping) {
        v.playing = false;
        v.pos = 0;
        return;
      }
      pos %= end;
    }
    const uint32_t idx = static_cast<uint32_t>(pos >> 32);
    uint32_t next = idx + 1;
    // At the last frame the partner is frame 0 for a looping buffer, so the loop joins smoothly; a
    // one-shot buffer repeats its last frame rather than read past its end.
    if (next >= v.frames) next = v.looping ? 0 : idx;
    // The low 32 bits as a fraction in [0, 1): 0x80000000 gives 0.5, halfway between idx and next.
    const float frac = static_cast<float>(pos & 0xffffffffu) * (1.0f / 4294967296.0f);
    float l0, r0, l1, r1;
    v.Frame(idx, l0, r0);
    v.Frame(next, l1, r1);
    acc[2 * i] += (l0 + (l1 - l0) * frac) * gl;
    acc[2 * i + 1] += (r0 + (r1 - r0) * frac) * gr;
    pos += step;
  }
  SettleVoice(v, pos);
}

void Mixer::Render(int16_t* stereo, int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    float* acc = acc_.data();
    std::fill(acc, acc + 2 * n, 0.0f);
    {
      // The music lock is released before the voice lock is taken, so the two are never held
      // together and buffer calls wait only on voice mixing.
      std::lock_guard<std::mutex> lock(musicMutex_);
      if (music_) {
        float* m = musicScratch_.data();
        music_(musicUser_, m, n);
        // Music floats in -1..1 are scaled to the 16-bit range the voices already use.
        for (int i = 0; i < 2 * n; ++i) acc[i] += m[i] * 32767.0f;
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (Voice* v : voices_)
        if (v && v->playing) MixVoice(*v, acc, n);
    }
    // SoftLimit keeps every value below 32000 in magnitude, so the cast to int16_t cannot
    // overflow.
    for (int i = 0; i < 2 * n; ++i) stereo[i] = static_cast<int16_t>(std::nearbyint(SoftLimit(acc[i])));
    stereo += 2 * n;
    frames -= n;
  }
}

void Mixer::Callback(void* user, int16_t* stereo, int frames) { static_cast<Mixer*>(user)->Render(stereo, frames); }

void Mixer::Skip(int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    {
      std::lock_guard<std::mutex> lock(musicMutex_);
      // The music is rendered into scratch and thrown away, so its own position moves in step with
      // the voices.
      if (music_) music_(musicUser_, musicScratch_.data(), n);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (Voice* v : voices_)
        if (v && v->playing) AdvanceVoice(*v, n);
    }
    frames -= n;
  }
}

Mixer& mixer() {
  // Built on first use at the default rate of 44100.
  static Mixer m;
  return m;
}

// Replacing the table leaves earlier FindSoundResource pointers dangling.
void SetSoundResources(std::vector<SoundResource> table) { Resources() = std::move(table); }

const SoundResource* FindSoundResource(const std::string& name, const std::string& type) {
  // A linear search; when two entries share a name and type, the first wins.
  for (const auto& r : Resources())
    if (::strcasecmp(r.name.c_str(), name.c_str()) == 0 && ::strcasecmp(r.type.c_str(), type.c_str()) == 0) return &r;
  return nullptr;
}

}  // namespace plat
