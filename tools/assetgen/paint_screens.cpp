// Front-end pictures, lettering and the HUD sheet. The 440-wide pictures show
// only columns 40–399 on screen, so everything that matters sits inside them.
#include <algorithm>
#include <cmath>
#include <string>

#include "lettering.h"
#include "noise.h"
#include "paint.h"

namespace assetgen {

namespace {

constexpr float kDeg = 0.0174532925f;

// Lettering with a vertical gradient fill, a dark outline and a soft coloured glow.
void fancyText(Canvas& c, const Mask& text, Rgb top, Rgb bottom, float y0, float y1, Rgb outline, int outlineR,
               Rgb glow, int glowR, float glowLevel = 0.8f) {
  if (glowR > 0) {
    Mask halo = blurMask(dilateMask(text, outlineR + 1), glowR);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (float v = halo.get(x, y); v > 0) c.addLight(x, y, glow * (v * glowLevel));
  }
  if (outlineR > 0) c.fill(dilateMask(text, outlineR), outline);
  c.fillGradient(text, top, bottom, y0, y1);
  // A thin highlight along the upper edges of the letters.
  for (int y = 1; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float edge = text.get(x, y) - text.get(x, y - 1);
      if (edge > 0.3f) c.over(x, y, rgb8(255, 255, 255), edge * 0.6f);
    }
}

Mask textMask(int w, int h, const std::string& s, float cx, float cy, int px, FontStyle st, float tracking = 0) {
  Mask m(w, h);
  drawTextCentred(m, s, cx, cy, px, st, tracking);
  return m;
}

Poly roundRect(float x0, float y0, float x1, float y1, float r) {
  Poly p;
  const Vec2 corners[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= 6; ++i) {
      float a = (-90 + c * 90 + i * 15) * kDeg;
      p.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
    }
  return p;
}

// A key cap with its label, left edge at x, vertically centred on cy. Returns its width.
float keyCap(Canvas& c, const std::string& label, float x, float cy, int px) {
  float tw = textWidth(label, px, FontStyle::Bold);
  float w = std::max(30.0f, tw + 16), h = px + 12.0f;
  Mask cap(c.w, c.h);
  fillPolygon(cap, roundRect(x, cy - h / 2, x + w, cy + h / 2, 5));
  Material m;
  m.base = rgb8(170, 180, 200);
  m.bevel = 3;
  m.spec = 0.4f;
  c.shade(cap, m, 77);
  Mask t(c.w, c.h);
  drawTextCentred(t, label, x + w / 2, cy, px, FontStyle::Bold);
  c.fill(t, rgb8(24, 30, 56));
  return w;
}

Canvas frontBackdrop(uint32_t seed) {
  Canvas c = spaceBackdrop(440, 480, seed, 1.2f);
  // A planet's edge low on the picture, lit from the upper left, with a blue rim of air.
  const float px = 230, py = 700, pr = 330;
  for (int y = 300; y < 480; ++y)
    for (int x = 0; x < 440; ++x) {
      float dx = x + 0.5f - px, dy = y + 0.5f - py;
      float d = std::hypot(dx, dy);
      if (d < pr) {
        float nz = std::sqrt(std::max(0.0f, 1 - (d / pr) * (d / pr)));
        float lit = std::max(0.0f, (-dx / pr) * 0.5f + (-dy / pr) * 0.7f + nz * 0.2f);
        float band = fbm(x * 0.6f, y * 2.5f, 30, 4, seed + 5);
        Rgb ground = mix(rgb8(30, 40, 90), rgb8(70, 110, 160), band);
        c.over(x, y, ground * (0.15f + 0.6f * lit), 1);
      }
      float rim = std::exp(-std::pow((d - pr) / 6.0f, 2.0f)) * std::max(0.0f, -dy / d);
      if (rim > 0.01f) c.addLight(x, y, rgb8(90, 170, 255) * (rim * 0.9f));
    }
  return c;
}

void titleWord(Canvas& c, const std::string& s, float cx, float cy, int px) {
  Mask t = textMask(c.w, c.h, s, cx, cy, px, FontStyle::Bold, 1);
  float ch = capHeight(px, FontStyle::Bold);
  fancyText(c, t, rgb8(255, 255, 255), rgb8(90, 170, 255), cy - ch / 2, cy + ch / 2, rgb8(16, 30, 90), 3,
            rgb8(60, 140, 255), 6);
}

}  // namespace

Image8 paintTitle() {
  Canvas c = frontBackdrop(1301);
  // The ship climbing away from the planet, trailing its engine light.
  c.glowSegment(220, 330, 220, 440, 10, rgb8(60, 140, 255), 0.5f, 2.0f);
  drawPlayerShip(c, 220, 290, 2.0f, 0, 1);
  titleWord(c, "Mok Sela", 220, 130, 64);
  Mask line(440, 480);
  fillRect(line, 90, 172, 350, 174);
  c.fill(line, rgb8(90, 170, 255), 0.8f);
  Mask press = textMask(440, 480, "PRESS ENTER", 220, 430, 20, FontStyle::Bold, 3);
  fancyText(c, press, rgb8(255, 245, 220), rgb8(255, 160, 60), 420, 440, rgb8(60, 20, 10), 2, rgb8(255, 120, 40), 4,
            0.6f);
  return finish(c, Finish::Additive);
}

Image8 paintShipChoice() {
  Canvas c = frontBackdrop(1401);
  titleWord(c, "SELECT SHIP", 220, 80, 34);
  for (int kind = 1; kind <= 2; ++kind) {
    float cx = kind == 1 ? 140.0f : 300.0f;
    c.glow(cx, 240, 70, kind == 1 ? rgb8(40, 90, 200) : rgb8(200, 60, 40), 0.35f, 2.0f);
    drawPlayerShip(c, cx, 230, 1.8f, 0, kind);
    float w = textWidth(kind == 1 ? "F5" : "F6", 18, FontStyle::Bold) + 16;
    keyCap(c, kind == 1 ? "F5" : "F6", cx - w / 2, 340, 18);
  }
  return finish(c, Finish::Additive);
}

Image8 paintLevelScreen() {
  Canvas c = frontBackdrop(1501);
  // Keep the legend readable over the sky.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 440; ++x) {
      Px& p = c.at(x, y);
      p.r *= 0.55f, p.g *= 0.55f, p.b *= 0.55f;
    }
  titleWord(c, "SELECT LEVEL", 220, 70, 32);
  struct Row {
    const char* key;
    const char* what;
  };
  const Row rows[] = {{"F1", "LEVEL 1"}, {"F2", "LEVEL 3"}, {"SPACE", "NO BACKGROUND"},
                      {"M", "MOUSE"},    {"K", "KEYBOARD"}, {"O", "NO DEATH"}};
  float y = 150;
  for (const Row& r : rows) {
    keyCap(c, r.key, 56, y, 16);
    Mask t(440, 480);
    drawText(t, r.what, 150, y + capHeight(18, FontStyle::Bold) / 2, 18, FontStyle::Bold, 1);
    fancyText(c, t, rgb8(255, 255, 255), rgb8(170, 210, 255), y - 9, y + 9, rgb8(10, 16, 40), 1, rgb8(40, 90, 200), 3,
              0.4f);
    Mask dots(440, 480);
    for (float x = 150; x < 390; x += 6) fillEllipse(dots, x, y + 20, 0.8f, 0.8f);
    c.fill(dots, rgb8(70, 90, 140));
    y += 50;
  }
  return finish(c, Finish::Additive);
}

Image8 paintContinue() {
  Canvas c(200, 100);
  Mask panel(200, 100);
  fillPolygon(panel, roundRect(2, 14, 198, 86, 10));
  c.fillGradient(panel, rgb8(30, 40, 100), rgb8(12, 16, 50), 14, 86, 1);
  Mask border(200, 100);
  fillPolygon(border, roundRect(2, 14, 198, 86, 10));
  Mask inner(200, 100);
  fillPolygon(inner, roundRect(5, 17, 195, 83, 8));
  subtractMask(border, inner);
  c.fill(border, rgb8(110, 190, 255));
  // One line, as asked: the question, then the two answers.
  const std::string q = "CONTINUE?", gap = "  ", yn = "Y / N";
  const int px = 16;
  float wq = textWidth(q, px, FontStyle::Bold), wg = textWidth(gap, px, FontStyle::Bold),
        wy = textWidth(yn, px, FontStyle::Bold);
  float x = std::round(100 - (wq + wg + wy) / 2), base = std::round(50 + capHeight(px, FontStyle::Bold) / 2);
  Mask tq(200, 100), ty(200, 100);
  drawText(tq, q, x, base, px, FontStyle::Bold);
  drawText(ty, yn, x + wq + wg, base, px, FontStyle::Bold);
  fancyText(c, tq, rgb8(255, 255, 255), rgb8(160, 210, 255), 40, 60, rgb8(8, 10, 30), 1, rgb8(60, 140, 255), 2, 0.5f);
  fancyText(c, ty, rgb8(255, 250, 200), rgb8(255, 180, 50), 40, 60, rgb8(8, 10, 30), 1, rgb8(255, 140, 40), 2, 0.5f);
  return finish(c, Finish::Keyed);
}

Image8 paintRankingHeader() {
  Canvas c(400, 100);
  // Only columns 20–379 show; the rank numbers fall under x 30, the scores under x 110–289.
  Mask word = textMask(400, 100, "RANKING", 200, 38, 44, FontStyle::Bold, 3);
  fancyText(c, word, rgb8(255, 250, 210), rgb8(230, 150, 40), 20, 56, rgb8(50, 24, 6), 2, rgb8(255, 140, 30), 5, 0.6f);
  Mask rule(400, 100);
  fillRect(rule, 30, 70, 370, 72);
  c.fillGradient(rule, rgb8(255, 200, 90), rgb8(200, 110, 30), 70, 72);
  Mask heads(400, 100);
  drawTextCentred(heads, "RANK", 40, 86, 12, FontStyle::Bold, 1);
  drawTextCentred(heads, "SCORE", 200, 86, 12, FontStyle::Bold, 1);
  c.fill(heads, rgb8(170, 200, 255));
  return finish(c, Finish::Additive);
}

Image8 paintEndingLogo() {
  Canvas c(300, 100);
  titleWord(c, "Mok Sela", 150, 46, 50);
  Mask swoosh(300, 100);
  for (int i = 0; i < 40; ++i) {
    float t0 = i / 40.0f, t1 = (i + 1) / 40.0f;
    auto pt = [](float t) { return Vec2{40 + 220 * t, 84 - 10 * std::sin(t * 3.14159265f)}; };
    Vec2 a = pt(t0), b = pt(t1);
    fillCapsule(swoosh, a.x, a.y, b.x, b.y, 1.6f * std::sin(3.14159265f * (t0 + t1) * 0.5f) + 0.4f);
  }
  c.fill(swoosh, rgb8(120, 200, 255));
  c.glow(150, 76, 90, rgb8(60, 140, 255), 0.2f, 2.0f);
  return finish(c, Finish::Keyed);
}

Image8 paintBigDigits() {
  return gridOf(10, 1, 20, 25, [](int d, int) {
    Canvas c(20, 25);
    Mask m(20, 25);
    drawTextCentred(m, std::string(1, static_cast<char>('0' + d)), 10, 12.5f, 24, FontStyle::Bold);
    fancyText(c, m, rgb8(255, 255, 255), rgb8(110, 200, 255), 3, 22, rgb8(14, 24, 70), 1, rgb8(0, 0, 0), 0);
    return finish(c, Finish::Keyed);
  });
}

// Hard-edged outline one pixel round a pixel figure (its eight neighbours),
// kept inside the box (x0, y0)–(x1, y1).
namespace {

const Rgb kOutline = rgb8(12, 16, 44);  // dark navy: never the key black

Mask ringOf(const Mask& figure, int x0, int y0, int x1, int y1) {
  Mask ring(figure.w, figure.h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (figure.get(x, y) > 0) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (figure.get(x + dx, y + dy) > 0) ring.at(x, y) = 1.0f;
    }
  return ring;
}

// "GAME OVER" in bold 5 × 8 block letters (two-pixel uprights), 49 pixels
// wide, from (x, y).
void drawBlockCaption(Mask& m, int x, int y) {
  // clang-format off
  static const char* const kG[8] = {".####", "##...", "##...", "##...", "##.##", "##..#", "##..#", ".####"};
  static const char* const kA[8] = {".###.", "##.##", "##.##", "##.##", "#####", "##.##", "##.##", "##.##"};
  static const char* const kM[8] = {"#...#", "##.##", "#####", "#.#.#", "#...#", "#...#", "#...#", "#...#"};
  static const char* const kE[8] = {"#####", "##...", "##...", "####.", "##...", "##...", "##...", "#####"};
  static const char* const kO[8] = {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."};
  static const char* const kV[8] = {"##.##", "##.##", "##.##", "##.##", "##.##", ".#.#.", ".###.", "..#.."};
  static const char* const kR[8] = {"####.", "##.##", "##.##", "####.", "##.#.", "##.##", "##.##", "##.##"};
  // clang-format on
  const char* const* const letters[] = {kG, kA, kM, kE, nullptr, kO, kV, kE, kR};
  int pen = x;
  for (const char* const* g : letters) {
    if (!g) {  // the word space
      pen += 3;
      continue;
    }
    for (int r = 0; r < 8; ++r)
      for (int col = 0; col < 5; ++col)
        if (g[r][col] == '#') m.at(pen + col, y + r) = 1.0f;
    pen += 6;
  }
}

}  // namespace

Image8 paintHudSheet() {
  // Only the row at y 70–79 is read: small digits, the game-over caption, seven streak
  // dashes and the bomb and lives icons.
  Canvas c(232, 80);
  // Small digits: bright pixel figures, each ringed by a dark outline inside
  // its own 7 × 10 cell, so they read over a boss or an explosion.
  for (int d = 0; d < 10; ++d) {
    Mask digit(232, 80);
    drawPixelText(digit, std::string(1, static_cast<char>('0' + d)), 9 + 7 * d, 71);
    c.fill(ringOf(digit, 8 + 7 * d, 70, 15 + 7 * d, 80), kOutline);
    c.fillGradient(digit, rgb8(255, 255, 255), rgb8(175, 230, 255), 71, 78);
  }
  // The caption is stretched from 55 × 10 to about 300 × 270, each of its
  // pixels to a block of 5 × 27: bold block letters with a dark outline and
  // two flat bands of colour, so every block stays a clean block.
  Mask caption(232, 80);
  drawBlockCaption(caption, 84, 71);
  c.fill(ringOf(caption, 81, 70, 136, 80), rgb8(70, 10, 6));
  Mask upper = caption, lower = caption;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 232; ++x) (y < 75 ? lower : upper).at(x, y) = 0.0f;
  c.fill(upper, rgb8(255, 228, 80));
  c.fill(lower, rgb8(255, 120, 36));
  for (int k = 0; k < 7; ++k) {
    float x = 139 + 3 * k + 1.5f;
    float len = 5 + k * 0.8f, level = 0.45f + 0.09f * k;
    for (int y = 70; y < 80; ++y) {
      float s = (y + 0.5f - 70) / len;
      if (s > 1) continue;
      c.over(static_cast<int>(x), y, mix(rgb8(60, 90, 200), rgb8(200, 230, 255), 1 - s) * level, 1);
    }
  }
  // Bomb icon: a round bomb with a lit fuse.
  Mask bomb(232, 80);
  fillEllipse(bomb, 180, 75.5f, 4.3f, 4.3f);
  fillRect(bomb, 181.5f, 70.5f, 184, 72.5f);
  Material bm;
  bm.base = rgb8(200, 70, 60);
  bm.bevel = 2.5f;
  bm.profile = Profile::Dome;
  c.shade(bomb, bm, 81);
  c.glow(185.5f, 71, 2.6f, rgb8(255, 220, 90), 1.0f, 1.0f);
  c.glow(178.5f, 74, 1.3f, rgb8(255, 255, 255), 0.8f, 1.0f);
  // Lives icon: a tiny ship.
  Mask ship(232, 80);
  fillPolygon(
      ship,
      {{212, 70}, {214, 74}, {219, 78}, {219, 79}, {214, 78}, {212, 79}, {210, 78}, {205, 79}, {205, 78}, {210, 74}});
  Material sm;
  sm.base = rgb8(220, 230, 255);
  sm.bevel = 1.5f;
  c.shade(ship, sm, 82);
  c.over(212, 74, rgb8(90, 200, 255), 1);
  return finish(c, Finish::Keyed);
}

}  // namespace assetgen
