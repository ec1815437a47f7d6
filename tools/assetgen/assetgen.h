// The stand-in asset set of the game: every picture, sound and piece of music
// it loads, described in one table and generated from code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "raster.h"

namespace assetgen {

enum class FileKind { Picture, Sound, Music };

// How the game draws a picture (a picture may be drawn several ways).
enum Blit : unsigned {
  kKeyed = 1u,        // black is transparent
  kAdditive = 2u,     // light added to the screen
  kTranslucent = 4u,  // 50 % mean with the screen
  kRotated = 8u,      // turned about its centre
  kStretched = 16u,   // scaled, keyed
};

// The way a rotated source must point at angle 0, so that the game's angle formulas
// turn it toward its flight direction.
enum class Heading { None, Up, Left, Right, Down };

struct AssetFile {
  std::string path;  // relative to the program folder, spelled as the game opens it
  FileKind kind = FileKind::Picture;

  // Pictures: written at exactly width × height. The draws read a grid of cellsX × cellsY
  // cells of cellW × cellH from the top-left corner; cellsX 0 means the game loads the
  // picture but never draws it.
  int width = 0, height = 0;
  int cellW = 0, cellH = 0, cellsX = 0, cellsY = 0;
  unsigned blits = 0;
  Heading heading = Heading::None;
  std::function<Image8()> paint;

  // Sounds and music: the whole file.
  std::function<std::vector<uint8_t>()> make;

  int cellCount() const { return cellsX * cellsY; }
};

// Every file, in the order the game loads them, then the music.
const std::vector<AssetFile>& assetTable();

// The picture of a table row, checked against the row's size.
Image8 paintPicture(const AssetFile& file);
// The bytes of any table row as written to disk.
std::vector<uint8_t> fileBytes(const AssetFile& file);

// Writes the whole set under dir (creating folders). On failure returns false with a message.
bool writeAll(const std::string& dir, std::string& error);
// One labelled picture of every image of the set, for review.
bool writeContactSheet(const std::string& file, std::string& error);

}  // namespace assetgen
