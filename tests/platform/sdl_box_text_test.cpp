// The text of a message box is wrapped before SDL gets it, since SDL makes
// the box as wide as its longest line: at spaces, an unbroken run (a path)
// cut where the width ends, the text's own line breaks kept, and never a
// UTF-8 character split; the game's Japanese takes two columns a character.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_box.h"

namespace {

struct WrapCase {
  const char* name;
  const char* text;
  size_t columns;
  const char* wrapped;
};

// clang-format off
const WrapCase kWraps[] = {
    // name                              text                           columns  wrapped
    {"a short line stays",               "no picture",                   10,     "no picture"},
    {"words go to the next line",        "one two three four",            9,     "one two\nthree\nfour"},
    {"a space just past the width",      "abcde fgh",                     5,     "abcde\nfgh"},
    {"spaces at a break are dropped",    "aaa   bbb",                      4,     "aaa\nbbb"},
    {"no line of spaces at the end",     "abcde   ",                       5,     "abcde"},
    {"a path is cut at the width",       "/home/me/games/SCORE",          8,     "/home/me\n/games/S\nCORE"},
    {"a path after words",               "cannot save /aaaaaaaaaaaa",     10,     "cannot\nsave\n/aaaaaaaaa\naaa"},
    {"indentation is no break",          "   abcdefgh",                   5,     "   ab\ncdefg\nh"},
    {"own line breaks stay",             "aaa bbb\nccc\n\nd",             5,     "aaa\nbbb\nccc\n\nd"},
    {"a carriage return stays at the end", "abc def\r\n",                 3,     "abc\ndef\r\n"},
    {"two-byte characters count once",   "\xC3\xA9t\xC3\xA9 \xC3\xA0 caf\xC3\xA9",
                                                                          5,     "\xC3\xA9t\xC3\xA9 \xC3\xA0\ncaf\xC3\xA9"},
    {"Japanese takes two columns",       "あいうえおかきくけこ",            8,     "あいうえ\nおかきく\nけこ"},
    {"a wide character is not split",    "abcあい",                        4,     "abc\nあい"},
    {"ideographic space is no break",    "画像　ファイル",                   6,     "画像　\nファイ\nル"},
    {"a character wider than the box",   "あい",                           1,     "あ\nい"},
    {"a cut-short character stays whole", "ab\xE3\x81",                   2,     "ab\n\xE3\x81"},
};
// clang-format on

TEST(SdlBoxText, WrapsAtSpacesCutsLongRunsAndKeepsCharactersWhole) {
  for (const WrapCase& c : kWraps) EXPECT_EQ(plat::WrapBoxText(c.text, c.columns), c.wrapped) << c.name;
}

}  // namespace
