// Sounds and music of the set: the two effects as 22050 Hz 16-bit mono PCM
// WAVE files, and the pieces as Standard MIDI Files.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

std::vector<uint8_t> makeShotWav();
std::vector<uint8_t> makeExplosionWav();

// Pieces 1–5 are the stages, 6 the ending, 7 and 8 the two alternative stages.
std::vector<uint8_t> makeMusic(int piece);

}  // namespace assetgen
