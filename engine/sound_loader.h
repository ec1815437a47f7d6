// What the sound loaders share (the WAV loader and the pack loaders); not
// for game code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mixer.h"

namespace zuSound::detail {

plat::Mixer& Mix();
// The error box under `where`; returns -1, the failed loaders' result.
int Fail(const char* where, const char* text, int code);
// Why the mixer would not make a buffer of `bytes` bytes in format `wf`,
// from its refusal code, for the error stream.
std::string MixerRefusal(plat::SoundBuffer code, const plat::WaveFormat& wf, size_t bytes);
// Fills slot `current` from a format and its samples: the mix count and the
// echo, one buffer per duplicate with the samples copied in, the stored or
// fresh settings, then inUse, fromPack and the name. -1 after the error box,
// with no buffer of the slot left in the mixer.
int LoadBlocks(const char* where, const plat::WaveFormat& format, const std::vector<uint8_t>& data, int mixCount,
               const char* name, int fromPack);

}  // namespace zuSound::detail
