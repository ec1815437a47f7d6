// Explosions, damage fire, debris and engine flames.
#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "paint.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.28318531f;

float smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Temperature to colour: smoke, embers, red, orange, yellow, white.
Rgb fireColour(float temp) {
  static const Rgb stops[] = {rgb8(70, 62, 60),   rgb8(120, 30, 14),   rgb8(215, 70, 16),
                              rgb8(255, 150, 30), rgb8(255, 225, 110), rgb8(255, 255, 235)};
  return ramp(stops, 6, temp);
}

struct Puff {
  float ang, dist, rad, heat, swirl;
};

// `opaque`: the picture is drawn keyed, so nothing of it blends with what is
// below. Its fire then burns longer and its smoke is grey: a cooled, sooty
// fireball drawn opaque reads as a brown rock.
Canvas fireball(int size, int frame, int frames, BlastKind kind, uint32_t seed, bool opaque) {
  Canvas c(size, size);
  const float t = frames > 1 ? static_cast<float>(frame) / static_cast<float>(frames - 1) : 0.0f;
  const float half = size * 0.5f;
  Rng rng(seed);
  std::vector<Puff> puffs(kind == BlastKind::Plasma ? 16 : 12);
  for (Puff& p : puffs) {
    p.ang = rng.range(0, kTau);
    p.dist = rng.range(0.05f, 0.5f);
    p.rad = rng.range(0.2f, 0.34f);
    p.heat = rng.range(0.75f, 1.15f);
    p.swirl = rng.range(-0.5f, 0.5f);
  }
  const float grow = 1 - std::pow(1 - t, 2.6f);
  const float spread = 0.4f + 0.6f * grow;
  const float dissolve = 0.3f + 0.75f * t * t;
  const float cool = opaque ? std::max(0.0f, 1.1f - 0.5f * t) : std::pow(std::max(0.0f, 1.05f - t), 1.2f);
  // First the density and heat fields, then colour lit by the density's slope so the
  // smoke reads as billowing volume rather than a flat stain.
  std::vector<float> densF(static_cast<size_t>(size) * size), tempF(densF.size()), alphaF(densF.size());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f - half) / half, v = (y + 0.5f - half) / half;
      // Warp the lookup so the puffs boil instead of sitting as round blobs.
      float wx = fbm(x + 11.0f, y, size / 6.0f, 2, seed + 3u) - 0.5f;
      float wy = fbm(x, y + 17.0f, size / 6.0f, 2, seed + 4u) - 0.5f;
      float uu = u + wx * 0.35f, vv = v + wy * 0.35f;
      float dens = 0, heat = 0;
      for (const Puff& p : puffs) {
        float a = p.ang + p.swirl * t;
        float bx = std::cos(a) * p.dist * spread, by = std::sin(a) * p.dist * spread - 0.1f * t;
        float r = p.rad * (0.4f + 0.75f * grow);
        float d2 = ((uu - bx) * (uu - bx) + (vv - by) * (vv - by)) / (r * r);
        float w = std::exp(-d2);
        dens += w;
        heat += w * p.heat;
      }
      heat /= std::max(dens, 1e-4f);
      float billow = fbm(x + 37.0f * t, y - 23.0f * t, size / 7.0f, 4, seed + 17u);
      float detail = fbm(x - 19.0f * t, y + 29.0f * t, size / 14.0f, 3, seed + 29u);
      dens *= 0.5f + 1.0f * billow;
      float edge = 1 - smooth(0.8f, 0.98f, std::max(std::fabs(u), std::fabs(v)));
      const size_t i = static_cast<size_t>(y) * size + x;
      densF[i] = dens;
      alphaF[i] = smooth(dissolve, dissolve + 0.12f, dens) * edge;
      float inner = std::clamp((dens - dissolve) * 1.4f, 0.0f, 1.0f);
      float temp = inner * heat * cool * (0.75f + 0.6f * detail);
      if (frame == 0) temp = std::max(temp, 0.85f + 0.15f * inner);
      temp -= std::max(0.0f, 0.45f - detail) * t * (opaque ? 0.5f : 0.9f);  // sooty pockets as it cools
      tempF[i] = std::clamp(temp, 0.0f, 1.0f);
    }
  auto D = [&](int x, int y) {
    x = std::clamp(x, 0, size - 1);
    y = std::clamp(y, 0, size - 1);
    return densF[static_cast<size_t>(y) * size + x];
  };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      if (alphaF[i] <= 0) continue;
      float temp = tempF[i];
      float slope = (D(x - 2, y - 2) - D(x + 2, y + 2)) * 0.5f;  // lit from the upper left
      float lit = std::clamp(0.85f - slope * 1.6f, 0.45f, 1.35f);
      // Hot fire glows by itself; only the cooler smoke takes the light.
      float shadeK = mix(Rgb{lit, lit, lit}, Rgb{1, 1, 1}, smooth(0.35f, 0.7f, temp)).r;
      Rgb col = fireColour(temp) * shadeK;
      // Opaque smoke: neutral grey lit from the upper left, fading into the
      // embers as it heats.
      if (opaque) col = mix(rgb8(140, 138, 144) * lit, col, smooth(0.22f, 0.5f, temp));
      float smokeFade = temp < 0.2f ? (0.6f + 2.0f * temp) : 1.0f;
      c.over(x, y, col, alphaF[i] * smokeFade);
    }
  if (kind == BlastKind::Plasma) {
    // Shock ring racing outward in the early frames.
    float ringR = half * (0.3f + 0.65f * t);
    float ringI = std::max(0.0f, 1 - t * 1.6f);
    if (ringI > 0)
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          float d = std::hypot(x + 0.5f - half, y + 0.5f - half);
          float k = std::exp(-std::pow((d - ringR) / (size * 0.035f), 2.0f)) * ringI;
          if (d > half * 0.96f) k = 0;
          if (k > 0.02f) c.over(x, y, rgb8(255, 240, 200), std::min(1.0f, k * 1.2f));
        }
  }
  // Early frames: a white flash and sparks flung outward.
  if (t < 0.45f) {
    float f = 1 - t / 0.45f;
    c.glow(half, half, half * (0.3f + 0.3f * t), rgb8(255, 250, 220), 1.0f * f, 1.6f);
    Rng sparks(seed ^ 0x5A5Au);
    for (int i = 0; i < 9; ++i) {
      float a = sparks.range(0, kTau), len = sparks.range(0.6f, 0.9f);
      float r0 = half * len * (0.35f + 0.65f * t), r1 = std::min(half * 0.92f, r0 + half * 0.2f);
      c.glowSegment(half + std::cos(a) * r0, half + std::sin(a) * r0, half + std::cos(a) * r1, half + std::sin(a) * r1,
                    std::max(1.2f, size * 0.02f), rgb8(255, 210, 120), f, 1.2f);
    }
  }
  return c;
}

// A burning chunk: a hot core low in the cell with flames and smoke streaming upward.
Canvas flame(int size, int frame, int frames, uint32_t seed) {
  Canvas c(size, size);
  const float half = size * 0.5f;
  const float phase = static_cast<float>(frame) / static_cast<float>(frames);
  Rng rng(seed);
  const float lean = rng.range(-0.12f, 0.12f);
  const float rise = phase * size * 2.0f;  // the noise climbs one period per loop
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f - half) / half, v = (y + 0.5f - half) / half;  // v −1 top, +1 bottom
      // Height up the fire: 0 at its burning base (v 0.55), 1 at the top of the cell.
      float s = std::clamp((0.55f - v) / 1.45f, 0.0f, 1.0f);
      float n = fbm(x * 1.0f, y + rise, size / 4.0f, 3, seed, 0, size * 2);
      float n2 = fbm(x * 1.0f + 50, y + rise, size / 8.0f, 3, seed + 9, 0, size * 2);
      float width = (0.5f * std::pow(1 - s, 0.8f) + 0.05f) * (0.8f + 0.5f * n2);
      float cx = lean * s + (n - 0.5f) * 0.9f * s;
      float d = std::fabs(u - cx) / width;
      float base = v < 0.55f ? 1.0f : std::max(0.0f, 1 - (v - 0.55f) / 0.3f);
      float body = (1 - d * d) * base * (0.55f + 0.9f * n2) - s * 0.35f;
      float edge = 1 - smooth(0.85f, 0.98f, std::max(std::fabs(u), std::fabs(v)));
      float alpha = smooth(0.05f, 0.18f, body) * edge;
      if (alpha <= 0) continue;
      float temp = std::clamp(body * 0.95f + 0.25f - s * 0.35f, 0.0f, 0.92f);
      c.over(x, y, fireColour(temp), alpha);
    }
  // Embers thrown up from the fire.
  for (int i = 0; i < 5; ++i) {
    float ex = half + rng.range(-0.4f, 0.4f) * half;
    float ey = std::fmod(rng.range(0, 1.0f) + phase, 1.0f);
    float py = size * (0.8f - 0.7f * ey);
    c.glow(ex, py, 1.8f, rgb8(255, 200, 90), 0.9f * (1 - ey), 1.2f);
  }
  return c;
}

Canvas debris(int size, int frame, int frames, uint32_t seed) {
  Canvas c(size, size);
  const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
  const float half = size * 0.5f;
  Rng rng(seed);
  float fade = 1 - 0.75f * t;
  // Small central puff.
  c.glow(half, half, half * (0.35f + 0.4f * t), rgb8(255, 140, 50), 0.9f * fade * fade, 2.0f);
  for (int i = 0; i < 6; ++i) {
    float a = rng.range(0, kTau), sp = rng.range(0.45f, 0.8f);
    float r = half * sp * (0.15f + 0.85f * std::sqrt(t));
    float px = half + std::cos(a) * r, py = half + std::sin(a) * r;
    float tail = half * 0.22f * (1 - t * 0.5f);
    c.glowSegment(px - std::cos(a) * tail, py - std::sin(a) * tail, px, py, 1.6f, rgb8(255, 170, 70), 0.8f * fade,
                  1.0f);
    c.glow(px, py, 2.6f, rgb8(255, 240, 200), 1.2f * fade, 1.2f);
  }
  return c;
}

}  // namespace

Image8 paintBlastStrip(int cells, int size, BlastKind kind, Finish finishHow, uint32_t seed) {
  return gridOf(cells, 1, size, size, [&](int col, int) {
    Canvas c;
    switch (kind) {
      case BlastKind::Flame:
        c = flame(size, col, cells, seed);
        break;
      case BlastKind::Debris:
        c = debris(size, col, cells, seed);
        break;
      default:
        c = fireball(size, col, cells, kind, seed, finishHow == Finish::Keyed);
        break;
    }
    return finish(c, finishHow);
  });
}

Image8 paintShipDebris() {
  // Frames run along row 0 then row 1; each shows one spinning shard that cools.
  return gridOf(8, 2, 60, 60, [](int col, int row) {
    int f = row * 8 + col;
    float t = f / 15.0f;
    Canvas c(60, 60);
    Rng rng(4242);
    Poly shard = {{0, -13}, {7, -2}, {4, 11}, {-3, 9}, {-8, -4}};
    float ang = f * 0.55f;
    Poly p = rotated(translated(shard, 30, 30), 30, 30, ang);
    Mask m(60, 60);
    fillPolygon(m, p);
    float heat = std::pow(1 - t, 0.8f);
    // The shard itself stays hot; its halo shrinks and cools as it flies.
    c.fill(m, mix(rgb8(120, 190, 255), rgb8(235, 250, 255), heat), 0.95f);
    c.glow(30, 30, 10 + 12 * heat, mix(rgb8(40, 80, 255), rgb8(120, 220, 255), heat), 0.5f + 0.4f * heat, 2.0f);
    for (int i = 0; i < 4; ++i) {
      float a = rng.range(0, kTau), r = rng.range(10, 24) * (0.5f + 0.5f * t);
      c.glow(30 + std::cos(a + ang) * r, 30 + std::sin(a + ang) * r, 3.0f, rgb8(150, 220, 255), 0.9f * heat, 1.0f);
    }
    return finish(c, Finish::Additive);
  });
}

Image8 paintEngineFlames(int variant) {
  const int frames = 20;
  // Single engines burn orange, twin engines a hotter blue.
  const Rgb orange[] = {rgb8(150, 20, 10), rgb8(230, 80, 20), rgb8(255, 170, 40), rgb8(255, 240, 160),
                        rgb8(255, 255, 245)};
  const Rgb blue[] = {rgb8(60, 20, 150), rgb8(60, 80, 240), rgb8(80, 170, 255), rgb8(170, 235, 255),
                      rgb8(255, 255, 255)};
  const Rgb* pal = variant == 0 ? orange : blue;
  return gridOf(frames, 1, 20, 70, [&](int f, int) {
    Canvas c(20, 70);
    float ph = kTau * f / frames;
    float len = 46 + 7 * std::sin(ph * 2) + 4 * std::sin(ph * 5 + 1.3f);
    const float nozzleY = 64;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 20; ++x) {
        float s = (nozzleY - (y + 0.5f)) / len;  // 0 at the nozzle, 1 at the tip
        if (s < -0.12f || s > 1) continue;
        float wob = 1.2f * std::sin(s * 9 - ph * 3) * s;
        float n = valueNoise((x + 0.5f) * 0.35f, (y + 0.5f) * 0.18f + f * 0.9f, 0, 0, 77u + variant);
        float hw = 6.8f * std::pow(std::max(0.0f, 1 - s), 0.55f) * (0.85f + 0.3f * n);
        if (s < 0) hw = 6.8f * (1 + s * 5);
        float d = std::fabs(x + 0.5f - 10 - wob) / std::max(hw, 0.01f);
        if (d >= 1) continue;
        float inten = (1 - d * d) * std::pow(std::max(0.0f, 1 - s), 0.9f);
        float alpha = smooth(0.04f, 0.16f, inten);
        c.over(x, y, ramp(pal, 5, std::min(1.0f, inten * 1.3f)), alpha);
      }
    return finish(c, Finish::Keyed);
  });
}

Image8 paintBombShard() {
  Canvas c(80, 80);
  // A jagged crystal with facets catching the light differently.
  Poly outline = {{40, 4}, {56, 22}, {70, 30}, {60, 52}, {50, 76}, {34, 62}, {12, 58}, {20, 36}, {14, 18}};
  Vec2 core{40, 38};
  const Rgb facet[] = {rgb8(90, 150, 255), rgb8(40, 70, 190),   rgb8(140, 200, 255),
                       rgb8(30, 50, 140),  rgb8(70, 110, 230),  rgb8(120, 170, 255),
                       rgb8(50, 90, 210),  rgb8(160, 220, 255), rgb8(60, 100, 200)};
  for (size_t i = 0; i < outline.size(); ++i) {
    Mask m(80, 80);
    fillPolygon(m, {core, outline[i], outline[(i + 1) % outline.size()]});
    c.fill(m, facet[i % 9]);
  }
  Mask edge(80, 80);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2& a = outline[i];
    fillCapsule(edge, core.x, core.y, a.x, a.y, 0.6f);
  }
  Mask all(80, 80);
  fillPolygon(all, outline);
  intersectMask(edge, all);
  c.fill(edge, rgb8(210, 240, 255), 0.7f);
  c.glow(core.x, core.y, 16, rgb8(150, 220, 255), 0.9f, 2.0f);
  return finish(c, Finish::Keyed);
}

}  // namespace assetgen
