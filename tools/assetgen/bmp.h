// 24-bit uncompressed bottom-up BMP, the one form every loader of the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace assetgen {

std::vector<uint8_t> encodeBmp(const Image8& img);
// Reads back what encodeBmp writes (24-bit BI_RGB, either row order). Returns false and
// leaves img empty for anything else.
bool decodeBmp(const std::vector<uint8_t>& bytes, Image8& img);

}  // namespace assetgen
