// Background strips. Each is one tile stacked upward without end, so row 479
// runs on into row 0: every feature is drawn three times, a tile apart, and all
// noise repeats every 480 rows. They stay dark so bullets read over them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "hull.h"
#include "noise.h"

namespace assetgen {

namespace {

constexpr int kTileH = 480;

// Runs draw once per copy of the tile: above, on, and below it.
void wrapped(const std::function<void(float dy)>& draw) {
  for (float dy : {-static_cast<float>(kTileH), 0.0f, static_cast<float>(kTileH)}) draw(dy);
}

// Keeps a layer dark: scales colour so no channel passes the limit.
void dim(Canvas& c, float limit) {
  for (Px& p : c.p) {
    float m = std::max(p.r, std::max(p.g, p.b));
    if (m > limit) {
      float k = limit / m;
      p.r *= k, p.g *= k, p.b *= k;
    }
  }
}

void stars(Canvas& c, uint32_t seed, int count, float bright) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(0, static_cast<float>(c.w)), y = rng.range(0, kTileH);
    float b = rng.uniform();
    b = 0.18f + 0.5f * b * b * b;
    Rgb tint = mix(rgb8(170, 190, 255), rgb8(255, 230, 200), rng.uniform());
    bool big = rng.chance(0.06f);
    wrapped([&](float dy) {
      c.glow(x, y + dy, big ? 3.2f : 1.4f, tint, b * bright * (big ? 1.3f : 1.0f), 1.6f);
      if (big) {
        c.glowSegment(x - 5, y + dy, x + 5, y + dy, 0.8f, tint, 0.35f * bright, 1.0f);
        c.glowSegment(x, y + dy - 5, x, y + dy + 5, 0.8f, tint, 0.35f * bright, 1.0f);
      }
    });
  }
}

}  // namespace

Canvas spaceBackdrop(int w, int h, uint32_t seed, float brightness) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float n = fbm(x, y, 120, 5, seed, 0, kTileH);
      float m = fbm(x + 300, y, 160, 3, seed + 1, 0, kTileH);
      float dens = std::clamp((n - 0.42f) * 2.4f, 0.0f, 1.0f);
      c.over(x, y, mix(rgb8(16, 24, 70), rgb8(60, 26, 84), m) * 0.75f, dens);
    }
  stars(c, seed + 2, w * h / 800, brightness);
  return c;
}

namespace {

// Deep space with faint nebula: the base layer under every stage.
Canvas baseLayer() {
  Canvas c = spaceBackdrop(440, kTileH, 801u, 1.0f);
  dim(c, 0.55f);
  return c;
}

// Stage 1: drifting wreckage of an orbital station.
Canvas wreckLayer() {
  Canvas c(440, kTileH);
  Rng rng(901);
  const Rgb steel = rgb8(70, 92, 104), teal = rgb8(40, 110, 120);
  for (int i = 0; i < 9; ++i) {
    float cx = rng.range(50, 390), cy = rng.range(0, kTileH);
    float ang = rng.range(-0.5f, 0.5f);
    float len = rng.range(50, 130), wid = rng.range(10, 22);
    int kind = rng.below(3);
    uint32_t seed = 910u + i;
    wrapped([&](float dy) {
      Frame f;
      f.ax = cx, f.ay = cy, f.angle = ang, f.dy = dy;
      Kit k(c, f, seed);
      Poly beam = {{cx - len / 2, cy - wid / 2},
                   {cx + len / 2, cy - wid / 2},
                   {cx + len / 2, cy + wid / 2},
                   {cx - len / 2, cy + wid / 2}};
      Mask m = k.plate(beam, metal(steel, 3));
      // Lattice bracing along the girder.
      for (float x = cx - len / 2 + 8; x < cx + len / 2 - 4; x += 14) {
        k.seam(m, x, cy - wid / 2 + 2, x + 10, cy + wid / 2 - 2, 0.6f);
        k.seam(m, x + 10, cy - wid / 2 + 2, x, cy + wid / 2 - 2, 0.6f);
      }
      if (kind == 0) {
        Mask pod = k.ellipse(cx + len / 2, cy, wid * 0.9f, wid * 0.9f);
        k.plate(pod, metal(teal, 5, Profile::Dome));
        k.light(cx + len / 2, cy, 1.4f, rgb8(255, 150, 60), 0.7f);
      } else if (kind == 1) {
        Poly panel = {{cx - 12, cy - wid / 2 - 26},
                      {cx + 12, cy - wid / 2 - 26},
                      {cx + 12, cy + wid / 2 + 26},
                      {cx - 12, cy + wid / 2 + 26}};
        Mask pm = k.plate(panel, metal(rgb8(40, 60, 110), 2));
        for (float y = cy - wid / 2 - 20; y < cy + wid / 2 + 24; y += 8) k.seam(pm, cx - 12, y, cx + 12, y, 0.5f);
      } else {
        for (float x = cx - len / 2 + 10; x < cx + len / 2 - 8; x += 22)
          k.light(x, cy, 1.0f, rgb8(120, 230, 255), 0.5f);
      }
    });
  }
  dim(c, 0.42f);
  return c;
}

// Stage 2: thin green gas clouds.
Canvas gasLayer() {
  Canvas c(440, kTileH);
  for (int y = 0; y < kTileH; ++y)
    for (int x = 0; x < 440; ++x) {
      float n = fbm(x, y, 96, 5, 1001u, 0, kTileH);
      float d = std::clamp((n - 0.55f) * 3.2f, 0.0f, 1.0f);
      if (d <= 0) continue;
      float rim = fbm(x, y, 24, 2, 1002u, 0, kTileH);
      Rgb col = mix(rgb8(20, 70, 50), rgb8(60, 130, 80), d * rim);
      c.over(x, y, col, std::min(1.0f, d * 1.6f));
    }
  stars(c, 1003u, 40, 0.6f);
  dim(c, 0.4f);
  return c;
}

// Stage 3 (and under stage 4): a field of lit rocks.
Canvas rockLayer() {
  Canvas c(440, kTileH);
  Rng rng(1101);
  for (int i = 0; i < 26; ++i) {
    float cx = rng.range(20, 420), cy = rng.range(0, kTileH);
    float r = rng.uniform();
    r = 7 + 30 * r * r;
    uint32_t seed = 1110u + i;
    float tone = rng.range(0.75f, 1.1f);
    wrapped([&](float dy) {
      Mask m(440, kTileH);
      Poly rock;
      for (int s = 0; s < 14; ++s) {
        float a = 6.2831853f * s / 14;
        float rr = r * (0.75f + 0.35f * hashUnit(s, 0, seed));
        rock.push_back({cx + rr * std::cos(a), cy + dy + rr * 0.85f * std::sin(a)});
      }
      fillPolygon(m, rock);
      Material mat = metal(rgb8(104, 84, 96) * tone, r * 0.8f, Profile::Dome);
      mat.grain = 0.25f;
      mat.spec = 0.08f;
      c.shade(m, mat, seed);
    });
  }
  dim(c, 0.42f);
  return c;
}

// Stage 5: flying down a trench in the enemy fortress; walls of plating on both sides,
// the middle of the play area left open.
Canvas fortressLayer() {
  const int w = 640;
  Canvas c(w, kTileH);
  Rng rng(1201);
  const Rgb plate = rgb8(104, 44, 52), dark = rgb8(66, 34, 42), pipe = rgb8(130, 100, 100);
  for (int side = 0; side < 2; ++side) {
    // Panel heights that add up to exactly one tile, so the wall wraps.
    float weights[6], sum = 0;
    for (float& wgt : weights) sum += (wgt = rng.range(0.6f, 1.4f));
    float y = 0;
    for (int i = 0; i < 6; ++i) {
      float h = weights[i] / sum * kTileH;
      float depth = rng.range(30, 95);
      bool vent = rng.chance(0.5f);
      uint32_t seed = 1210u + side * 10 + i;
      float y0 = y;
      wrapped([&](float dy) {
        Frame f;
        f.dy = dy;
        Kit k(c, f, seed);
        const float outer = side == 0 ? 90.0f : 550.0f;
        const float inner = side == 0 ? 140 + depth : 500 - depth;
        const float sgn = side == 0 ? 1.0f : -1.0f;
        Poly p = {{outer, y0 + 1},      {inner - sgn * 10, y0 + 1},     {inner, y0 + 11},
                  {inner, y0 + h - 11}, {inner - sgn * 10, y0 + h - 1}, {outer, y0 + h - 1}};
        Mask m = k.plate(p, metal(i % 2 ? plate : dark, 6));
        k.seam(m, outer, y0 + h * 0.5f, inner - sgn * 6, y0 + h * 0.5f, 0.5f);
        k.plate(k.capsule(inner - sgn * 16, y0 + 6, inner - sgn * 16, y0 + h - 6, 3.5f), metal(pipe, 3, Profile::Dome));
        if (vent) {
          float vx = inner - sgn * 34;
          Mask slot = k.mask({{vx - 6, y0 + h * 0.5f - 14},
                              {vx + 6, y0 + h * 0.5f - 14},
                              {vx + 6, y0 + h * 0.5f + 14},
                              {vx - 6, y0 + h * 0.5f + 14}});
          c.fill(slot, rgb8(40, 8, 10));
          for (int b = 0; b < 4; ++b) {
            Mask bar = k.mask({{vx - 5, y0 + h * 0.5f - 12 + b * 7},
                               {vx + 5, y0 + h * 0.5f - 12 + b * 7},
                               {vx + 5, y0 + h * 0.5f - 9 + b * 7},
                               {vx - 5, y0 + h * 0.5f - 9 + b * 7}});
            c.fill(bar, rgb8(255, 70, 40), 0.8f);
          }
          c.glow(vx, y0 + h * 0.5f + dy, 18, rgb8(255, 50, 30), 0.35f, 2.0f);
        }
        k.light(inner - sgn * 4, y0 + 14, 1.3f, rgb8(255, 90, 60), 0.8f);
        k.light(inner - sgn * 4, y0 + h - 14, 1.3f, rgb8(255, 90, 60), 0.8f);
      });
      y += h;
    }
  }
  dim(c, 0.45f);
  return c;
}

}  // namespace

Image8 paintStrip(int which) {
  Canvas c;
  switch (which) {
    case 1:
      c = wreckLayer();
      break;
    case 2:
      c = gasLayer();
      break;
    case 3:
      c = rockLayer();
      break;
    case 6:
      c = fortressLayer();
      break;
    default:
      c = baseLayer();
      break;
  }
  // Every faint pixel that survives the 16-bit reduction is kept: black is the only key.
  return finish(c, Finish::Additive);
}

}  // namespace assetgen
