// Lettering for the pictures that carry words and digits. Outline fonts come
// from FreeType, found through fontconfig at run time; the result depends only
// on the font file found. Without any usable font the built-in 5×7 pixel face
// stands in, scaled up, so the generator still writes every picture.
#pragma once

#include <string>

#include "raster.h"

namespace assetgen {

enum class FontStyle { Regular, Bold };

// Draws ASCII text into dst with its left edge at x and baseline at y, in a font of the
// given pixel height (em size); tracking adds space between letters. Returns the advance.
float drawText(Mask& dst, const std::string& text, float x, float baseline, int pixelSize, FontStyle style,
               float tracking = 0);
// Width the same call would advance, and the height above the baseline of capitals.
float textWidth(const std::string& text, int pixelSize, FontStyle style, float tracking = 0);
float capHeight(int pixelSize, FontStyle style);
// Draws text centred on cx with capitals vertically centred on cy.
void drawTextCentred(Mask& dst, const std::string& text, float cx, float cy, int pixelSize, FontStyle style,
                     float tracking = 0);

// The font file in use for a style, or an empty string when the pixel face stands in.
std::string fontFileFor(FontStyle style);

// Built-in pixel face: 5×7 glyphs, one pixel gap (times scale). Knows digits, capitals
// and a few signs; anything else draws as a blank.
void drawPixelText(Mask& dst, const std::string& text, int x, int y, int scale = 1);
int pixelTextWidth(const std::string& text, int scale = 1);

}  // namespace assetgen
