// The Japanese code page (932, Shift-JIS with the vendor extensions) that
// every text of the engine is written in.
//
// Source files stay UTF-8: a Japanese text is converted to CP932 when the
// program runs, never compiled in as Shift-JIS bytes, because a trail byte of
// 0x5C would read as a backslash to the compiler. The conversions go through
// iconv.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// A first byte that takes the next byte with it (0x81–0x9F, 0xE0–0xFC).
bool IsDBCSLeadByte(unsigned char b);

// Bytes of the character at p: 0 at the terminating NUL, 2 for a lead byte
// followed by its trail byte, else 1. A lead byte just before the NUL is a
// character of its own, so a walk never steps past the end of the string.
int Cp932CharLength(const char* p);
// The same over a counted text: n bytes left at p.
int Cp932CharLength(const char* p, size_t n);

// The text with its single-byte letters a–z in upper case; both bytes of a
// double-byte character are left alone, since a trail byte may fall in the
// letter range.
std::string CharUpper(const std::string& cp932);

// The code point of one character of `length` bytes (1 or 2); -1 when the
// bytes are not a character of the code page.
long Cp932Decode(const char* p, int length);

// Whole-text conversions. A character that does not convert becomes '?'.
std::string Utf8ToCp932(const std::string& utf8);
std::string Cp932ToUtf8(const std::string& cp932);

// One byte of a single-byte code page (1252: the Western one a font of any
// other character set reads its text in); -1 for an unassigned byte.
long Cp1252Decode(unsigned char b);

}  // namespace plat
