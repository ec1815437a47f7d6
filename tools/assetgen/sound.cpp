// The two sound effects, synthesised: a bright shot and an explosion.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio.h"
#include "noise.h"

namespace assetgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFFu);
  put16(b, v >> 16);
}
void tag(std::vector<uint8_t>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// Canonical 44-byte header PCM: RIFF, fmt (16 bytes), data; 22050 Hz, 16-bit, mono.
// The samples are scaled so that their loudest one lies at `peak` of full
// scale.
std::vector<uint8_t> wave(const std::vector<double>& samples, double peak) {
  double loudest = 1e-9;
  for (double s : samples) loudest = std::max(loudest, std::fabs(s));
  const double gain = peak / loudest;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  tag(b, "RIFF");
  put32(b, 36 + dataBytes);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kRate);
  put32(b, kRate * 2);  // bytes per second
  put16(b, 2);          // block align
  put16(b, 16);         // bits per sample
  tag(b, "data");
  put32(b, dataBytes);
  for (double s : samples) {
    long v = std::lround(s * gain * 32767.0);
    v = std::clamp(v, -32768L, 32767L);
    put16(b, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return b;
}

double noise(Rng& rng) { return rng.uniform() * 2.0 - 1.0; }

}  // namespace

std::vector<uint8_t> makeShotWav() {
  // 70 ms: a falling square-ish zap over a click of noise, loudest on the very first sample.
  const int n = kRate * 70 / 1000;
  std::vector<double> s(n);
  Rng rng(31);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double freq = 520.0 + 1900.0 * std::exp(-t / 0.018);
    phase += 2 * kPi * freq / kRate;
    double tone = std::tanh(2.5 * std::cos(phase));
    double env = std::exp(-t / 0.022);
    double click = noise(rng) * std::exp(-t / 0.006);
    double tail = std::min(1.0, (n - 1 - i) / (kRate * 0.004));  // ends on silence, no pop
    s[i] = (0.75 * tone * env + 0.45 * click) * tail;
  }
  // Held fire restarts it fifteen times a second for as long as the key is
  // down: it peaks some 14 dB under full scale, so that it sits under the
  // music instead of over it, with room for both and an explosion.
  return wave(s, 0.2);
}

std::vector<uint8_t> makeExplosionWav() {
  // 0.8 s: a noise burst through a closing low-pass filter, a falling thump, and crackle.
  const int n = kRate * 800 / 1000;
  std::vector<double> s(n);
  Rng rng(47);
  double low = 0, low2 = 0, phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double cutoff = 280.0 + 5200.0 * std::exp(-t / 0.09);
    double a = 1.0 - std::exp(-2 * kPi * cutoff / kRate);
    double w = noise(rng);
    low += a * (w - low);
    low2 += a * (low - low2);
    double body = low2 * 2.2 * (0.65 * std::exp(-t / 0.16) + 0.35 * std::exp(-t / 0.45));
    double freq = 38.0 + 90.0 * std::exp(-t / 0.08);
    phase += 2 * kPi * freq / kRate;
    double thump = std::sin(phase + kPi / 2) * std::exp(-t / 0.14);
    double crackle = 0;
    if (t < 0.35 && rng.chance(0.004f)) crackle = noise(rng) * 0.9 * (1 - t / 0.35);
    double tail = std::min(1.0, (n - 1 - i) / (kRate * 0.03));
    s[i] = (0.8 * body + 0.7 * thump + crackle) * tail;
  }
  // Loud, but 6 dB under full scale: it lands on top of the music and the
  // shots, and a boss defeat restarts it every frame.
  return wave(s, 0.5);
}

}  // namespace assetgen
