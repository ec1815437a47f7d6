/*
 * Converts text between Shift-JIS (CP932), UTF-8, Windows-1252 and UTF-32 code points through
 * iconv, and gives byte-level Shift-JIS helpers for character length and upper-casing. Each
 * direction's converter is opened on first use in a function-local static and kept; every
 * conversion resets its shift state first. A converter that failed to open makes its functions
 * return -1 or an empty string. Whole-string conversions go one character at a time, so a
 * character that cannot be converted becomes '?' and the rest still converts.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// One converter per direction, opened on first use and kept: the text
// drawing decodes every character it shows. All text runs on the one game
// thread.
iconv_t Converter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  return cd;
}

iconv_t ToUtf32() {
  static iconv_t cd = Converter("UTF-32LE", "CP932");
  return cd;
}
iconv_t Cp932FromUtf8() {
  static iconv_t cd = Converter("CP932", "UTF-8");
  return cd;
}
iconv_t Cp932ToUtf8Conv() {
  static iconv_t cd = Converter("UTF-8", "CP932");
  return cd;
}
iconv_t Cp1252ToUtf32() {
  static iconv_t cd = Converter("UTF-32LE", "WINDOWS-1252");
  return cd;
}

// iconv_open signals failure with (iconv_t)-1, and that value stays cached in the static.
bool Valid(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

// Converts `length` bytes to one UTF-32 code point; -1 when they are not
// exactly one character.
long DecodeOne(iconv_t cd, const char* p, size_t length) {
  if (!Valid(cd) || length == 0) return -1;
  // Resets the shift state that earlier calls may have left behind.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // The local buffer holds two bytes, so length must be 1 or 2; both callers ensure this.
  char in[2];
  std::memcpy(in, p, length);
  char* inPtr = in;
  size_t inLeft = length;
  unsigned char out[8];
  char* outPtr = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof out;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return -1;
  // Exactly one code point means all input was used and four bytes were produced; they are
  // assembled little-endian.
  if (inLeft != 0 || sizeof out - outLeft != 4) return -1;
  return static_cast<long>(out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<uint32_t>(out[3]) << 24));
}

// Bytes of the UTF-8 sequence that starts with b (1 for a stray byte).
size_t Utf8Length(unsigned char b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  // Lead bytes 0xF8 and above are not valid UTF-8 and count as single stray bytes, as does a lone
  // continuation byte.
  if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

bool IsDBCSLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int Cp932CharLength(const char* p) {
  if (!p || *p == '\0') return 0;
  // A lead byte followed by the terminator counts as one byte, so the NUL is never consumed as a
  // trail byte.
  if (IsDBCSLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0') return 2;
  return 1;
}

int Cp932CharLength(const char* p, size_t n) {
  if (!p || n == 0) return 0;
  // A lead byte in the last position counts as one byte, so reading never passes n.
  if (n >= 2 && IsDBCSLeadByte(static_cast<unsigned char>(p[0]))) return 2;
  return 1;
}

std::string CharUpper(const std::string& cp932) {
  std::string out = cp932;
  for (size_t at = 0; at < out.size();) {
    const int len = Cp932CharLength(out.data() + at, out.size() - at);
    // Only single-byte letters change; trail bytes of two-byte characters are stepped over whole,
    // even when they fall in 'a'..'z'.
    if (len == 1 && out[at] >= 'a' && out[at] <= 'z') out[at] = static_cast<char>(out[at] - 'a' + 'A');
    at += static_cast<size_t>(len);
  }
  return out;
}

long Cp932Decode(const char* p, int length) {
  if (!p || length < 1 || length > 2) return -1;
  return DecodeOne(ToUtf32(), p, static_cast<size_t>(length));
}

long Cp1252Decode(unsigned char b) {
  const char c = static_cast<char>(b);
  return DecodeOne(Cp1252ToUtf32(), &c, 1);
}

std::string Utf8ToCp932(const std::string& utf8) {
  std::string out;
  iconv_t cd = Cp932FromUtf8();
  if (!Valid(cd)) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t at = 0;
  char buf[64];
  while (at < utf8.size()) {
    // One character at a time, so that a character without a Shift-JIS form
    // becomes '?' and the rest still converts.
    size_t len = Utf8Length(static_cast<unsigned char>(utf8[at]));
    // A sequence cut off at the end of the string is passed as it stands and comes out as '?'.
    if (at + len > utf8.size()) len = utf8.size() - at;
    char* inPtr = const_cast<char*>(utf8.data() + at);
    size_t inLeft = len;
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
      // After a failed character the shift state is reset so the next one starts clean.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      out.push_back('?');
    } else {
      out.append(buf, sizeof buf - outLeft);
    }
    at += len;
  }
  return out;
}

std::string Cp932ToUtf8(const std::string& cp932) {
  std::string out;
  iconv_t cd = Cp932ToUtf8Conv();
  if (!Valid(cd)) return out;
  size_t at = 0;
  char buf[16];
  while (at < cp932.size()) {
    const size_t len = static_cast<size_t>(Cp932CharLength(cp932.data() + at, cp932.size() - at));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(cp932.data() + at);
    size_t inLeft = len;
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
      out.push_back('?');
    else
      out.append(buf, sizeof buf - outLeft);
    at += len;
  }
  return out;
}

}  // namespace plat
