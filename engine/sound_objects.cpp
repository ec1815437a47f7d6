// The sound objects: the table of 70 sounds, their duplicate buffers in the
// mixer, and everything that plays them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/sound.h"
#include "engine/sound_loader.h"
#include "engine/system.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace zuSound {

// Set to 1 only by a successful Init; every public call below checks it first and returns at once
// while it is 0.
int available = 0;
plat::Mixer* dsound = nullptr;
int primaryBuffer = 0;
// While 1, LoadObject skips its name-length check and free-slot search and refills slot `current`,
// and LoadBlocks re-applies the stored volume, frequency and pan and keeps the stored name and
// next duplicate. Only ReloadAll sets it.
int restoring = 0;
int current = 0;
zuSoundObject objects[kObjectCount];

namespace {

// The rate the mix runs at and the device is opened with.
constexpr int kOutputRate = 44100;

// Made on the first ErrorBeep and kept for later ones; Release frees it.
plat::SoundBuffer beepBuffer = 0;

// The record of a loaded sound, or null for a number outside the table or a
// free slot: such calls do nothing.
zuSoundObject* Loaded(int sound) {
  if (sound < 0 || sound >= kObjectCount || !objects[sound].inUse) return nullptr;
  return &objects[sound];
}

// Calls f(i) for each duplicate the argument addresses: d ≥ 0 that one,
// −2 the next round-robin one, any other negative value all of them.
template <typename F>
void ForDuplicates(zuSoundObject& o, int d, F f) {
  // With a mix count of 3: d = 1 calls f(1), d = 5 calls nothing, d = -2 calls f(nextDuplicate),
  // and d = -1 or -3 calls f(0), f(1) and f(2).
  if (d >= 0) {
    if (d < o.mixCount) f(d);
  } else if (d == -2) {
    f(o.nextDuplicate);
  } else {
    for (int i = 0; i < o.mixCount; ++i) f(i);
  }
}

using detail::Mix;

// Rewinding after the stop means the next play of this duplicate starts at its beginning, not
// where it stopped.
void StopAndRewind(zuSoundObject& o, int i) {
  if (!o.buffers[i]) return;
  Mix().Stop(o.buffers[i]);
  Mix().SetPosition(o.buffers[i], 0);
}

void ReleaseBuffers(zuSoundObject& o) {
  // Walks all kMaxMix slots, not just mixCount of them, so a buffer beyond the current mix count
  // is released too; the zero marks the slot absent for every later call.
  for (int i = 0; i < kMaxMix; ++i) {
    if (!o.buffers[i]) continue;
    Mix().Stop(o.buffers[i]);
    Mix().ReleaseBuffer(o.buffers[i]);
    o.buffers[i] = 0;
  }
}

void Report(const char* what, int sound) {
  // The longest line, "sound loop " and a ten-digit number with its sign, fits in 32 bytes.
  char line[32];
  std::snprintf(line, sizeof line, "sound %s %d", what, sound);
  plat::backend().Report(line);
}

int LoadError(const char* text, int code) { return detail::Fail("zuSound::LoadObject", text, code); }

// The canonical 44-byte WAV image of a resource: format at byte 20, data
// size at byte 40, samples from byte 44, all of it inside the resource.
bool ReadWaveResource(const char* name, std::vector<uint8_t>& format, std::vector<uint8_t>& data) {
  // A WAVE resource is looked up first and an RCDATA one second.
  const plat::SoundResource* r = plat::FindSoundResource(name, "WAVE");
  if (!r) r = plat::FindSoundResource(name, "RCDATA");
  if (!r || r->data.size() < 44) return false;
  const uint8_t* p = r->data.data();
  uint32_t size = static_cast<uint32_t>(p[40]) | (static_cast<uint32_t>(p[41]) << 8) |
                  (static_cast<uint32_t>(p[42]) << 16) | (static_cast<uint32_t>(p[43]) << 24);
  // The data size is checked against the bytes after the 44-byte header, so the copy never runs
  // past the resource: a 1044-byte resource takes a size of 1000 but not 1001.
  if (size > r->data.size() - 44) return false;
  format.assign(p + 20, p + 36);
  // Two zero bytes give the format block an extra size of 0, the same 18-byte layout that ReadWave
  // fills.
  format.push_back(0);
  format.push_back(0);
  data.assign(p + 44, p + 44 + size);
  return true;
}

// Plays one duplicate from its start. A stream's buffer always loops: where
// the stream ends is decided by its refills.
void PlayDuplicate(zuSoundObject& o, int i, bool loop) {
  if (!o.buffers[i]) return;
  StopAndRewind(o, i);
  Mix().Play(o.buffers[i], loop || o.stream.entrySize != 0);
}

// Any negative d plays only the next round-robin duplicate. With a mix count of 3 and
// nextDuplicate 2, duplicate 2 plays and nextDuplicate wraps to 0.
void PlayCommon(int sound, int d, bool loop) {
  if (!available) return;
  zuSoundObject* o = Loaded(sound);
  if (!o) return;
  // A stream's first half is refilled before its buffer restarts, so it never plays stale samples
  // from the last run.
  if (o->stream.entrySize != 0) ResetStream(sound);
  if (d >= 0) {
    if (d >= o->mixCount) return;
    PlayDuplicate(*o, d, loop);
  } else {
    // Only d == -2 starts an echo, and only on a sound armed for it (echoCount ≥ 0, set by
    // LoadBlocks for a mix count above 1). Echo itself replays with -3, so its own plays never
    // restart the echo.
    if (d == -2 && o->echoCount >= 0) {
      ResetFrequency(sound, -1);
      ResetPan(sound, -1);
      ResetVolume(sound, -1);
      o->echoCount = 1;
      o->echoTimer = 0.0f;
      o->echoLooping = loop ? 1 : 0;
      o->swingPan = static_cast<float>(o->pan[o->nextDuplicate]);
      o->swingDirection = (plat::Rand() & 1) ? 1 : -1;
    }
    PlayDuplicate(*o, o->nextDuplicate, loop);
    o->nextDuplicate += 1;
    if (o->nextDuplicate >= o->mixCount) o->nextDuplicate = 0;
  }
  // TogglePause reads this flag to decide whether a resumed duplicate loops.
  o->looping = loop ? 1 : 0;
  Report(loop ? "loop" : "play", sound);
}

enum class Setting { Frequency, Pan, Volume };

void Apply(zuSoundObject& o, int i, Setting s, int64_t value) {
  switch (s) {
    case Setting::Frequency:
      // The value is stored even when the buffer is absent, so ReloadAll can re-apply it later.
      o.frequency[i] = static_cast<uint32_t>(value);
      if (o.buffers[i]) Mix().SetFrequency(o.buffers[i], o.frequency[i]);
      break;
    case Setting::Pan:
      o.pan[i] = static_cast<int32_t>(value);
      if (o.buffers[i]) Mix().SetPan(o.buffers[i], o.pan[i]);
      break;
    case Setting::Volume:
      o.volume[i] = static_cast<int32_t>(value);
      if (o.buffers[i]) Mix().SetVolume(o.buffers[i], o.volume[i]);
      break;
  }
}

// The setters share one shape: for each addressed duplicate a new value
// from the old one (or from nothing), clamped, stored and passed on.
template <typename F>
void Set(int sound, int d, Setting s, int64_t lo, int64_t hi, F value) {
  if (!available) return;
  zuSoundObject* o = Loaded(sound);
  if (!o) return;
  // Example: AddVolume with step -5 on a volume of 0 gives -500, clamped to kMinVolume..0.
  // ResetPan, PanLeft and PanRight pass lo equal to hi, which forces that value whatever the
  // lambda returns.
  ForDuplicates(*o, d, [&](int i) { Apply(*o, i, s, std::min(hi, std::max(lo, value(*o, i)))); });
}

// Fires once each intervalMs, timed by adding frameDelta in milliseconds. Each firing sets the
// next duplicate's volume to -echoCount × volumeStep hundredths: with volumeStep 5 and echoCount 2
// that is -1000. Play(-3) then plays that same duplicate.
void Echo(int sound, int intervalMs, int count, int volumeStep, int swingSpeed, bool swing) {
  if (!available) return;
  zuSoundObject* o = Loaded(sound);
  if (!o || o->echoCount < 1 || count < 1) return;
  o->echoTimer += frameDelta * 1000.0f;
  if (o->echoTimer < static_cast<float>(intervalMs)) return;
  if (swing) {
    // The swing moves frameDelta × 100 × swingSpeed per firing and turns back at ±30, which SetPan
    // scales to ±3000 before clamping.
    o->swingPan += static_cast<float>(o->swingDirection) * frameDelta * 100.0f * static_cast<float>(swingSpeed);
    if (o->swingPan < -30.0f) {
      o->swingPan = -30.0f;
      o->swingDirection = -o->swingDirection;
    } else if (o->swingPan > 30.0f) {
      o->swingPan = 30.0f;
      o->swingDirection = -o->swingDirection;
    }
    SetPan(sound, static_cast<int>(o->swingPan), -2);
  }
  o->echoTimer = 0.0f;
  SetVolume(sound, -o->echoCount * volumeStep, -2);
  if (o->echoLooping == 1)
    PlayLoop(sound, -3);
  else
    Play(sound, -3);
  o->echoCount += 1;
  // After `count` echoes the count drops to 0, which stops Echo until the next Play with -2 arms
  // it again.
  if (o->echoCount > count) o->echoCount = 0;
}

// Reloads every sound in use from its stored name and settings.
void ReloadAll() {
  restoring = 1;
  for (current = 0; current < kObjectCount; ++current) {
    zuSoundObject& o = objects[current];
    if (!o.inUse) continue;
    char name[kNameLength + 1];
    // The name is copied out so the loader is handed a name that is not inside the record it is
    // refilling.
    std::memcpy(name, o.name, sizeof name);
    if (o.fromPack == 0) {
      LoadObject(name, o.mixCount);
      continue;
    }
    // Pack sounds and streams come back from the pack they were loaded from.
    const std::string keep = packPath;
    // The game's current pack is swapped for the sound's own pack and then put back, so a reload
    // never changes which pack later loads use.
    packPath = o.stream.packPath;
    if (o.stream.entrySize != 0)
      LoadStream(name, o.stream.loopStart - o.stream.dataStart);
    else
      LoadPack(name, o.mixCount);
    packPath = keep;
  }
  restoring = 0;
}

// A short tone for the error box: 120 ms at 880 Hz with soft edges.
plat::SoundBuffer MakeBeep() {
  plat::WaveFormat f;
  f.formatTag = plat::kWaveFormatPcm;
  f.channels = 1;
  f.samplesPerSec = 22050;
  f.bitsPerSample = 16;
  f.blockAlign = 2;
  f.avgBytesPerSec = 44100;
  // 22050 × 120 / 1000 = 2646 frames, at 2 bytes each 5292 bytes of mono 16-bit samples.
  const uint32_t frames = 22050 * 120 / 1000;
  plat::SoundBuffer b = Mix().CreateBuffer(f, frames * 2, true);
  // A failed buffer gives 0, so the next ErrorBeep tries to make it again.
  if (b <= 0) return 0;
  uint8_t *p1, *p2;
  uint32_t n1, n2;
  if (Mix().Lock(b, 0, 0, &p1, &n1, &p2, &n2)) {
    const double pi = 3.14159265358979323846;
    for (uint32_t i = 0; i < frames && 2 * i + 1 < n1; ++i) {
      // The amplitude ramps up over the first 220 frames and down over the last 220, about 10 ms
      // each, so the tone starts and ends without a click.
      double edge = std::min(1.0, std::min(i, frames - 1 - i) / 220.0);
      auto s = static_cast<int16_t>(8000.0 * edge * std::sin(2.0 * pi * 880.0 * i / 22050.0));
      p1[2 * i] = static_cast<uint8_t>(s & 0xff);
      p1[2 * i + 1] = static_cast<uint8_t>((s >> 8) & 0xff);
    }
    Mix().Unlock(b);
  }
  return b;
}

}  // namespace

int Init() {
  // Buffers still held by an earlier start would play on unreachable.
  if (dsound)
    for (auto& o : objects) ReleaseBuffers(o);
  dsound = nullptr;
  primaryBuffer = 0;
  // The rate is set on the mixer before the device opens, so the first callback already mixes at
  // it.
  Mix().SetOutputRate(kOutputRate);
  if (!plat::backend().AudioOpen(kOutputRate, &plat::Mixer::Callback, &Mix())) {
    available = 0;
    return 0;
  }
  dsound = &Mix();
  primaryBuffer = 1;
  // Only the buffer handles are cleared; inUse, names and settings stay for ReloadAll, and
  // ResetTable clears those.
  for (auto& o : objects)
    for (int& b : o.buffers) b = 0;
  restoring = 0;
  available = 1;
  return 1;
}

// Resets the records only; any buffers they still hold are not released here.
void ResetTable() {
  for (auto& o : objects) {
    o.inUse = 0;
    o.mixCount = 1;
    for (int i = 0; i < kMaxMix; ++i) {
      o.frequency[i] = 0;
      o.volume[i] = 0;
      o.pan[i] = 0;
    }
    o.baseFrequency = 0;
    o.nextDuplicate = 0;
    o.echoCount = -1;
    o.fromPack = 0;
    o.name[0] = 0;
    o.stream.entrySize = 0;
  }
}

// The records stay in use with their names and settings, so RestoreObjects can rebuild every sound
// afterwards.
void Release() {
  if (!available) return;
  for (auto& o : objects)
    if (o.inUse) ReleaseBuffers(o);
  if (beepBuffer) Mix().ReleaseBuffer(beepBuffer);
  beepBuffer = 0;
  primaryBuffer = 0;
  dsound = nullptr;
}

// Init releases no buffers here, since Release already cleared dsound; ReloadAll then refills each
// slot still in use.
void RestoreObjects() {
  if (!available) return;
  Init();
  ReloadAll();
}

void ReleaseObject(int sound) {
  if (!available) return;
  zuSoundObject* o = Loaded(sound);
  if (!o) return;
  o->inUse = 0;
  o->baseFrequency = 0;
  o->name[0] = 0;
  o->fromPack = 0;
  o->stream.entrySize = 0;
  for (int i = 0; i < o->mixCount; ++i) {
    o->volume[i] = 0;
    o->frequency[i] = 0;
    o->pan[i] = 0;
  }
  ReleaseBuffers(*o);
  // The mix count returns to 1 only after ReleaseBuffers, which walks every slot whatever the
  // count is.
  o->mixCount = 1;
}

int LoadObject(const char* name, int mixCount) {
  if (!available) return -1;
  // The count may be negative: LoadBlocks uses its absolute value, so -4 gives four duplicates but
  // leaves the echo off, because only counts above 1 arm it.
  if (mixCount > kMaxMix || mixCount < -kMaxMix) return LoadError("ミックス数が多過ぎます", 0);
  if (!name) name = "";
  if (!restoring && std::strlen(name) > static_cast<size_t>(kNameLength))
    return LoadError("ファイル名またはリソース名が長すぎます", 0);
  if (!restoring) {
    current = -1;
    for (int i = 0; i < kObjectCount; ++i)
      if (!objects[i].inUse) {
        current = i;
        break;
      }
    if (current < 0) return LoadError("オブジェクト数が多過ぎます", 0);
  }
  std::vector<uint8_t> format, data;
  int formatSize = 0, dataSize = 0;
  std::string path = std::string(zuSystem::GetExeDir(0)) + name;
  std::string why;
  // The file under the program folder is tried first, then a resource under the bare name. The
  // error names the file and ReadWave's reason, not the resource.
  if (ReadWave(path.c_str(), format, &formatSize, data, &dataSize, &why) != 0 &&
      !ReadWaveResource(name, format, data)) {
    // The resource is only a fallback: the file is what needs fixing.
    zuSystem::FileError("zuSound::LoadObject", "WAVEリソースが見つかりません", 0, "sound", path, why);
    return -1;
  }
  return detail::LoadBlocks("zuSound::LoadObject", plat::ParseWaveFormat(format.data()), data, mixCount, name, 0);
}

namespace detail {

plat::Mixer& Mix() { return plat::mixer(); }

int Fail(const char* where, const char* text, int code) {
  zuSystem::Error(where, text, code);
  return -1;
}

std::string MixerRefusal(plat::SoundBuffer code, const plat::WaveFormat& wf, size_t bytes) {
  switch (code) {
    case plat::kMixerBadFormat:
      return "format the mixer cannot play (tag " + std::to_string(wf.formatTag) + ", channels " +
             std::to_string(wf.channels) + ", " + std::to_string(wf.samplesPerSec) + " Hz, " +
             std::to_string(wf.bitsPerSample) + " bits, block align " + std::to_string(wf.blockAlign) + ")";
    case plat::kMixerBadSize:
      return "sound data of " + std::to_string(bytes) + " bytes is not between one sample frame (" +
             std::to_string(wf.blockAlign) + " bytes) and " + std::to_string(plat::kMaxBufferBytes) + " bytes";
    case plat::kMixerOutOfMemory:
      return "out of memory for the sound buffer";
    default:
      return "the mixer refused the sound buffer (" + std::to_string(code) + ")";
  }
}

int LoadBlocks(const char* where, const plat::WaveFormat& wf, const std::vector<uint8_t>& data, int mixCount,
               const char* name, int fromPack) {
  zuSoundObject& o = objects[current];
  // A mix count of 0 would make a sound without buffers; it gets one.
  o.mixCount = mixCount == 0 ? 1 : std::abs(mixCount);
  o.echoCount = mixCount > 1 ? 0 : -1;
  if (!restoring) o.nextDuplicate = 0;
  // A kept round-robin index is brought back into range when a reload gives fewer duplicates.
  if (o.nextDuplicate >= o.mixCount) o.nextDuplicate = 0;

  for (int i = 0; i < o.mixCount; ++i) {
    // With no mixer, the error box gets kMixerBadFormat as its code and "no sound device" as its
    // reason.
    plat::SoundBuffer b = dsound ? dsound->CreateBuffer(wf, static_cast<uint32_t>(data.size())) : plat::kMixerBadFormat;
    if (b <= 0) {
      // Nothing of a failed load stays behind in the mixer.
      ReleaseBuffers(o);
      zuSystem::FileError(where, "サウンドバッファが生成できません", b, "sound",
                          fromPack ? zuSystem::InPack(name, packPath) : std::string(name),
                          dsound ? MixerRefusal(b, wf, data.size()) : "no sound device");
      return -1;
    }
    o.buffers[i] = b;
    uint8_t *p1 = nullptr, *p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    if (dsound->Lock(b, 0, 0, &p1, &n1, &p2, &n2)) {
      // The samples are copied into both regions the lock returns, the second continuing where the
      // first ended.
      std::memcpy(p1, data.data(), n1);
      if (p2 && n2) std::memcpy(p2, data.data() + n1, n2);
      dsound->Unlock(b);
    }
    if (!restoring) {
      // A fresh load takes the buffer's own frequency as the base that ResetFrequency and
      // SetFrequency work from.
      o.frequency[i] = dsound->Frequency(b);
      o.baseFrequency = o.frequency[i];
      o.volume[i] = 0;
      o.pan[i] = 0;
    } else {
      dsound->SetVolume(b, o.volume[i]);
      dsound->SetFrequency(b, o.frequency[i]);
      dsound->SetPan(b, o.pan[i]);
    }
  }
  // The slot counts as loaded only once every duplicate has its buffer.
  o.inUse = 1;
  o.fromPack = fromPack;
  o.stream.entrySize = 0;
  if (!restoring) std::snprintf(o.name, sizeof o.name, "%s", name);
  return current;
}

}  // namespace detail

void Play(int sound, int duplicate) { PlayCommon(sound, duplicate, false); }
void PlayLoop(int sound, int duplicate) { PlayCommon(sound, duplicate, true); }

void Stop(int sound, int d) {
  if (!available) return;
  zuSoundObject* o = Loaded(sound);
  if (!o) return;
  if (d >= 0) {
    if (d < o->mixCount) StopAndRewind(*o, d);
    return;
  }
  // Stopping all duplicates sets an armed echo to 0, not -1, so the next Play with -2 can start it
  // again.
  if (o->echoCount >= 0) o->echoCount = 0;
  for (int i = 0; i < o->mixCount; ++i) StopAndRewind(*o, i);
}

void TogglePause(int sound, int d) {
  if (!available) return;
  zuSoundObject* o = Loaded(sound);
  if (!o) return;
  // Each duplicate flips by its own state, so with a mix of playing and stopped duplicates, those
  // playing stop and those stopped resume.
  auto toggle = [&](int i) {
    plat::SoundBuffer b = o->buffers[i];
    if (!b) return;
    if (Mix().Playing(b)) {
      o->pausePosition[i] = Mix().Position(b);
      Mix().Stop(b);
    } else {
      Mix().SetPosition(b, o->pausePosition[i]);
      Mix().Play(b, o->looping == 1);
    }
  };
  if (d >= 0) {
    if (d < o->mixCount) toggle(d);
  } else {
    for (int i = 0; i < o->mixCount; ++i) toggle(i);
  }
}

void AddFrequency(int sound, int step, int d) {
  // Steps are hundreds of hertz: a base of 22050 and step 3 after one earlier step 3 gives 22650.
  Set(sound, d, Setting::Frequency, plat::kMinFrequency, plat::kMaxFrequency,
      [step](zuSoundObject& o, int i) { return static_cast<int64_t>(o.frequency[i]) + int64_t{step} * 100; });
}
void ResetFrequency(int sound, int d) {
  // The range is the whole uint32 range, so the base frequency comes back exactly as the buffer
  // reported it.
  Set(sound, d, Setting::Frequency, 0, UINT32_MAX, [](zuSoundObject& o, int) { return int64_t{o.baseFrequency}; });
}
void SetFrequency(int sound, int step, int d) {
  Set(sound, d, Setting::Frequency, plat::kMinFrequency, plat::kMaxFrequency,
      [step](zuSoundObject& o, int) { return static_cast<int64_t>(o.baseFrequency) + int64_t{step} * 100; });
}
void AddPan(int sound, int step, int d) {
  Set(sound, d, Setting::Pan, -plat::kMaxPan, plat::kMaxPan,
      [step](zuSoundObject& o, int i) { return int64_t{o.pan[i]} + int64_t{step} * 100; });
}
void ResetPan(int sound, int d) {
  Set(sound, d, Setting::Pan, 0, 0, [](zuSoundObject&, int) { return int64_t{0}; });
}
void SetPan(int sound, int step, int d) {
  Set(sound, d, Setting::Pan, -plat::kMaxPan, plat::kMaxPan,
      [step](zuSoundObject&, int) { return int64_t{step} * 100; });
}
void PanLeft(int sound, int d) {
  Set(sound, d, Setting::Pan, -plat::kMaxPan, -plat::kMaxPan, [](zuSoundObject&, int) { return int64_t{0}; });
}
void PanRight(int sound, int d) {
  Set(sound, d, Setting::Pan, plat::kMaxPan, plat::kMaxPan, [](zuSoundObject&, int) { return int64_t{0}; });
}
void AddVolume(int sound, int step, int d) {
  Set(sound, d, Setting::Volume, plat::kMinVolume, 0,
      [step](zuSoundObject& o, int i) { return int64_t{o.volume[i]} + int64_t{step} * 100; });
}
void ResetVolume(int sound, int d) {
  Set(sound, d, Setting::Volume, 0, 0, [](zuSoundObject&, int) { return int64_t{0}; });
}
void SetVolume(int sound, int step, int d) {
  Set(sound, d, Setting::Volume, plat::kMinVolume, 0, [step](zuSoundObject&, int) { return int64_t{step} * 100; });
}

void UpdateEcho(int sound, int intervalMs, int count, int volumeStep) {
  Echo(sound, intervalMs, count, volumeStep, 0, false);
}

void UpdateEchoSwing(int sound, int intervalMs, int count, int volumeStep, int swingSpeed) {
  Echo(sound, intervalMs, count, volumeStep, swingSpeed, true);
}

void PlayWaveSync(const char* name) {
  if (!available) return;
  // Every buffer is released first, so the device plays only this sound; RestoreObjects rebuilds
  // the table at the end whether or not it played.
  Release();
  // The simple player takes the name as given, relative to the current
  // folder, and plays it on the device by itself until it ends.
  std::vector<uint8_t> format, data;
  int formatSize = 0, dataSize = 0;
  if (name && ReadWave(name, format, &formatSize, data, &dataSize) == 0) {
    const plat::WaveFormat wf = plat::ParseWaveFormat(format.data());
    plat::SoundBuffer b = Mix().CreateBuffer(wf, static_cast<uint32_t>(data.size()), true);
    if (b > 0) {
      uint8_t *p1 = nullptr, *p2 = nullptr;
      uint32_t n1 = 0, n2 = 0;
      if (Mix().Lock(b, 0, 0, &p1, &n1, &p2, &n2)) std::memcpy(p1, data.data(), n1);
      Mix().Unlock(b);
      Mix().Play(b, false);
      // Wait for the end, but never much longer than the sound lasts, so a
      // device that stopped pulling samples cannot hang the program.
      auto& backend = plat::backend();
      // Example: 88200 bytes with a block align of 4 at 44100 Hz is 22050 frames, 500 ms, so the
      // wait ends after at most about 1000 ms.
      const uint64_t lengthMs = static_cast<uint64_t>(data.size() / wf.blockAlign) * 1000 / wf.samplesPerSec;
      const uint64_t deadline = backend.Milliseconds() + lengthMs + 500;
      while (Mix().Playing(b) && backend.Milliseconds() < deadline) backend.Sleep(10);
      Mix().ReleaseBuffer(b);
    }
  }
  RestoreObjects();
}

void ErrorBeep() {
  if (!available || !dsound) return;
  if (!beepBuffer) beepBuffer = MakeBeep();
  if (!beepBuffer) return;
  // The beep restarts from its start each time, even if the last one is still sounding.
  Mix().Stop(beepBuffer);
  Mix().SetPosition(beepBuffer, 0);
  Mix().Play(beepBuffer, false);
}

int SelectFormat(int channels, int rate, int bits) {
  if (!available) return 1;
  for (auto& o : objects)
    if (o.inUse) ReleaseBuffers(o);
  // 8, 11, 22 and 44 are taken as shorthand for the usual rates; any other value is used as given,
  // in hertz.
  switch (rate) {
    case 8:
      rate = 8000;
      break;
    case 11:
      rate = 11025;
      break;
    case 22:
      rate = 22050;
      break;
    case 44:
      rate = 44100;
      break;
    default:
      break;
  }
  // Every buffer is released before the output format changes; ReloadAll rebuilds them only when
  // the change succeeds.
  if (!dsound || !dsound->SetPrimaryFormat(channels, rate, bits)) {
    zuSystem::Error("zuSound::SelectFormat", "再生フォーマットを変更できません", plat::kMixerBadFormat);
    return 0;
  }
  ReloadAll();
  return 1;
}

uint32_t GetPosition(int sound) {
  if (!available) return 0;
  zuSoundObject* o = Loaded(sound);
  // The position is read from duplicate 0 only, whichever duplicate played last.
  if (!o || !o->buffers[0]) return 0;
  return Mix().Position(o->buffers[0]);
}

}  // namespace zuSound
