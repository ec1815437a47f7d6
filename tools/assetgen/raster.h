// Software painting for the asset generator: coverage masks filled from
// shapes, a premultiplied RGBA float canvas, lit "plate" shading for hulls,
// additive glows, and the final conversion to the 24-bit pictures the game
// loads with black as its transparent colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

struct Vec2 {
  float x = 0, y = 0;
};
using Poly = std::vector<Vec2>;

// Coverage in [0, 1] per pixel.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
  Mask() = default;
  Mask(int width, int height) : w(width), h(height), v(static_cast<std::size_t>(width) * height, 0.0f) {}
  float get(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : v[static_cast<std::size_t>(y) * w + x];
  }
  float& at(int x, int y) { return v[static_cast<std::size_t>(y) * w + x]; }
};

// Shape fills combine with what the mask holds by taking the larger coverage.
void fillPolygon(Mask& m, const Poly& pts, float value = 1.0f);
void fillEllipse(Mask& m, float cx, float cy, float rx, float ry, float value = 1.0f);
void fillCapsule(Mask& m, float ax, float ay, float bx, float by, float r, float value = 1.0f);
void fillRect(Mask& m, float x0, float y0, float x1, float y1, float value = 1.0f);
// The smallest box holding every covered pixel; false when the mask is empty.
bool maskBounds(const Mask& m, int& x0, int& y0, int& x1, int& y1);
// m *= (1 - cut): punches holes.
void subtractMask(Mask& m, const Mask& cut);
// m *= keep: clips to another shape.
void intersectMask(Mask& m, const Mask& keep);
void addMask(Mask& m, const Mask& other);
Mask blurMask(const Mask& m, int radius);
Mask dilateMask(const Mask& m, int radius);
// Mirror a polygon given for the right half (x >= axis) into a closed outline.
Poly mirrored(const Poly& rightHalf, float axis);
Poly translated(const Poly& p, float dx, float dy);
Poly scaled(const Poly& p, float cx, float cy, float sx, float sy);
Poly rotated(const Poly& p, float cx, float cy, float radians);

struct Px {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// How a hull plate is shaped across its width, for the lighting.
enum class Profile { Bevel, Dome, Flat };

struct Material {
  Rgb base;
  float spec = 0.35f;   // strength of the highlight
  float shine = 18.0f;  // highlight tightness
  float bevel = 3.0f;   // pixels from the edge over which the plate rises
  Profile profile = Profile::Bevel;
  float grain = 0.06f;  // surface mottling
  float ambient = 0.38f;
  Rgb specColor{1.0f, 0.97f, 0.92f};
};

struct Canvas {
  int w = 0, h = 0;
  std::vector<Px> p;
  Canvas() = default;
  Canvas(int width, int height) : w(width), h(height), p(static_cast<std::size_t>(width) * height) {}
  Px& at(int x, int y) { return p[static_cast<std::size_t>(y) * w + x]; }
  const Px& at(int x, int y) const { return p[static_cast<std::size_t>(y) * w + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

  // Paint colour c with opacity a over what is there.
  void over(int x, int y, Rgb c, float a);
  // Add light: brightens colour and makes the pixel at least as opaque as the light is bright.
  void addLight(int x, int y, Rgb c);

  // Flat fill of a mask.
  void fill(const Mask& m, Rgb c, float opacity = 1.0f);
  // Vertical gradient fill of a mask, from colour top at y0 to bottom at y1.
  void fillGradient(const Mask& m, Rgb top, Rgb bottom, float y0, float y1, float opacity = 1.0f);
  // Lit plate: height rises from the mask's edge over the material's bevel, lit from the
  // upper left. roll turns the surface normals by that many radians about the craft's long
  // axis (banking); axisAngle turns that axis from straight down the screen.
  void shade(const Mask& m, const Material& mat, uint32_t seed, float roll = 0.0f, float axisAngle = 0.0f);
  // Multiply colour under mask m by (1 - amount·m): panel lines and shadows.
  void darken(const Mask& m, float amount);

  // Additive glows; intensity 1 gives a full-brightness core.
  void glow(float cx, float cy, float radius, Rgb c, float intensity = 1.0f, float sharp = 2.0f);
  void glowEllipse(float cx, float cy, float rx, float ry, Rgb c, float intensity = 1.0f, float sharp = 2.0f);
  void glowSegment(float ax, float ay, float bx, float by, float radius, Rgb c, float intensity = 1.0f,
                   float sharp = 2.0f);

  void composite(const Canvas& src, int dx, int dy);
  void compositeAdd(const Canvas& src, int dx, int dy);
};

// The 24-bit picture as written.
struct Image8 {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;  // top-down rows, 3 bytes per pixel
  Image8() = default;
  Image8(int width, int height) : w(width), h(height), rgb(static_cast<std::size_t>(width) * height * 3, 0) {}
  uint8_t* px(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
  const uint8_t* px(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
  void paste(const Image8& src, int dx, int dy);
};

// A pixel is opaque to the game unless it is black after the 5-6-5 reduction.
inline bool readsAsKey565(uint8_t r, uint8_t g, uint8_t b) { return r < 8 && g < 4 && b < 8; }

enum class Finish {
  Keyed,     // drawn with black as the key: hard edge, pixels under half cover vanish
  Additive,  // light on black: every glow tail kept
  Both,      // drawn both ways: glow kept, but the faintest fringe cut to black
};

// Converts the canvas to 8-bit, squeezing overbright light toward white, and makes every
// pixel either exact black or bright enough to stay opaque after the 16-bit reduction.
Image8 finish(const Canvas& c, Finish how);

}  // namespace assetgen
