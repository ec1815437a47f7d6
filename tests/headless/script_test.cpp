/*
 * Tests the headless runner's script reader, its option parser, its queue of pending key releases
 * and the registry's value check. ParseScript is handed two callbacks, Known and Takes, that stand
 * in for the game's registry. It turns each line "pass command args" into a Command that keeps its
 * pass, name, arguments and source line, and reports the first fault as "line N: why". The
 * registry test holds WhyNotAValue, the check the reader relies on, to what SetWord actually
 * writes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/registry.h"
#include "tools/headless/runner.h"
#include "tools/headless/script.h"

namespace {

// The only words these script tests know; any other word after set or print is refused as "unknown
// word".
bool Known(const std::string& w) { return w == "score" || w == "sceneState" || w == "scrollPos"; }
// score and sceneState take whole numbers, scrollPos any number, as the
// game's registry has them.
std::string Takes(const std::string& w, const std::string& value) {
  // Empty means the value is taken; otherwise the answer names what the word takes, and the reader
  // puts that after "set score takes".
  long n;
  // The bounds are the full 32-bit int range, so "2.5" or "1e9" fails ParseInt for score and
  // sceneState, while scrollPos takes any value.
  if (w == "scrollPos" || headless::ParseInt(value, -2147483648L, 2147483647L, n)) return "";
  return "a whole number";
}

TEST(Script, ParsesCommandsWithPassesAndComments) {
  const char* text =
      "# a comment\n"
      "0 press 13   # Enter\n"
      "\n"
      "30 down 90\n"
      "31 move 300 400\n"
      "32 joy 0 65535 3\n"
      "33 joy none\n"
      "40 set score 100\n"
      "41 print score sceneState hash\n"
      "50 dump /tmp/x.bmp\n"
      "60 quit\n";
  std::vector<headless::Command> cmds;
  std::string error;
  // Comment-only and blank lines give no command, so the eleven lines leave nine commands.
  ASSERT_TRUE(headless::ParseScript(text, Known, Takes, cmds, error)) << error;
  ASSERT_EQ(cmds.size(), 9u);
  EXPECT_EQ(cmds[0].pass, 0);
  // The trailing "# Enter" is cut off, so press keeps only "13" as its argument.
  EXPECT_EQ(cmds[0].name, "press");
  EXPECT_EQ(cmds[0].args, std::vector<std::string>{"13"});
  EXPECT_EQ(cmds[0].line, 2);
  // Index 6 is the print line; print accepts hash even though Known does not list it.
  EXPECT_EQ(cmds[6].args, (std::vector<std::string>{"score", "sceneState", "hash"}));
  EXPECT_EQ(cmds[8].name, "quit");
}

TEST(Script, RefusesMalformedLines) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"0 fly 3\n", "line 1: unknown command: fly"},
      {"x down 13\n", "line 1: a line starts with a pass number: x"},
      {"-1 down 13\n", "line 1: a line starts with a pass number: -1"},
      {"5\n", "line 1: no command after the pass number"},
      {"0 down\n", "line 1: wrong number of arguments for down"},
      {"0 down 13 14\n", "line 1: wrong number of arguments for down"},
      {"0 down 256\n", "line 1: key number must be 1..255: 256"},
      {"0 down enter\n", "line 1: key number must be 1..255: enter"},
      {"\n0 set lives 3\n", "line 2: unknown word: lives"},
      {"0 print score bogus\n", "line 1: unknown word: bogus"},
      {"0 set hash 1\n", "line 1: hash cannot be set"},
      {"0 joy 1 2\n", "line 1: joy takes X Y BUTTONS (0..65535) or none"},
      {"0 joy 70000 0 0\n", "line 1: joy takes X Y BUTTONS (0..65535) or none"},
      {"0 active 2\n", "line 1: active takes 0 or 1"},
      {"0 move 1\n", "line 1: wrong number of arguments for move"},
      // Values a counter could overflow from, or no number at all.
      {"0 set score 1000000001\n", "line 1: set takes a number within -1000000000..1000000000: 1000000001"},
      {"\n\n0 set score -1000000001\n", "line 3: set takes a number within -1000000000..1000000000: -1000000001"},
      {"0 set score 2147483647\n", "line 1: set takes a number within -1000000000..1000000000: 2147483647"},
      {"0 set score 0x7fffffff\n", "line 1: set takes a number within -1000000000..1000000000: 0x7fffffff"},
      {"0 set score 1e10\n", "line 1: set takes a number within -1000000000..1000000000: 1e10"},
      {"0 set score inf\n", "line 1: set takes a number within -1000000000..1000000000: inf"},
      {"0 set score -inf\n", "line 1: set takes a number within -1000000000..1000000000: -inf"},
      {"0 set score nan\n", "line 1: set takes a number within -1000000000..1000000000: nan"},
      {"0 set score 12many\n", "line 1: set takes a number within -1000000000..1000000000: 12many"},
      // Within the limit, but not a value of the word's kind: refused when
      // the script is read, not when the line's pass comes.
      {"300000 set score 1e9\n", "line 1: set score takes a whole number: 1e9"},
      {"0 set score 1\n0 set sceneState 2.5\n", "line 2: set sceneState takes a whole number: 2.5"},
  };
  // Each text must be refused with exactly this message, and the line number counts the blank
  // lines before it.
  for (const auto& c : cases) {
    std::vector<headless::Command> cmds;
    std::string error;
    // The ±1000000000 limit is checked before Takes, so 2147483647 fits an int but is still
    // refused. "1e9" passes the limit, and Takes then refuses it for score when the script is
    // read.
    EXPECT_FALSE(headless::ParseScript(c.text, Known, Takes, cmds, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Script, SetTakesNumbersUpToTheLimitEitherWay) {
  std::vector<headless::Command> cmds;
  std::string error;
  // Both bounds are inclusive. scrollPos takes -1e9, 2.5 and 1e9 because Takes accepts any value
  // for it.
  ASSERT_TRUE(
      headless::ParseScript("0 set score 1000000000\n0 set score -1000000000\n0 set scrollPos -1e9\n"
                            "0 set score 0\n0 set scrollPos 2.5\n0 set scrollPos 1e9\n",
                            Known, Takes, cmds, error))
      << error;
  EXPECT_EQ(cmds.size(), 6u);
}

// What the script reader asks of a word is what SetWord does with it: the
// value it takes is written, the value it refuses is refused, saying what
// the word takes.
TEST(Registry, AValueIsTakenWhenReadAsSetWouldTakeIt) {
  // Static, so the addresses handed to RegisterWord outlive this test body.
  static int i = 7;
  static uint32_t u = 7;
  static uint64_t u64 = 7;
  static float f = 7;
  static double d = 7;
  RegisterWord("scriptTest.int", &i);
  RegisterWord("scriptTest.uint", &u);
  RegisterWord("scriptTest.uint64", &u64);
  RegisterWord("scriptTest.float", &f);
  RegisterWord("scriptTest.double", &d);
  struct Case {
    const char* word;
    const char* value;
    const char* takes;  // empty when the value is taken
  } cases[] = {
      {"scriptTest.int", "-12", ""},
      {"scriptTest.int", "1e9", "a whole number"},
      {"scriptTest.int", "2.5", "a whole number"},
      {"scriptTest.uint", "12", ""},
      {"scriptTest.uint", "-1", "a whole number, 0 or more"},
      {"scriptTest.uint64", "-1", "a whole number, 0 or more"},
      {"scriptTest.uint64", "1e3", "a whole number, 0 or more"},
      {"scriptTest.float", "1e9", ""},
      {"scriptTest.float", "-2.5", ""},
      {"scriptTest.double", "1e-400", "a number"},
      {"scriptTest.double", "x", "a number"},
  };
  for (const auto& c : cases) {
    const WordRef* w = FindWord(c.word);
    ASSERT_NE(w, nullptr) << c.word;
    // The reader's check and SetWord must agree: SetWord succeeds exactly when no reason is given.
    EXPECT_EQ(WhyNotAValue(*w, c.value), c.takes) << c.word << " " << c.value;
    const std::string before = FormatWord(*w);
    EXPECT_EQ(SetWord(*w, c.value), *c.takes == '\0') << c.word << " " << c.value;
    if (*c.takes) {
      // A refused value must leave the word as it was formatted before the call.
      EXPECT_EQ(FormatWord(*w), before) << c.word << " " << c.value;
    }
  }
  // Each word ends with its last accepted value: int -12, uint 12, float -2.5 after 1e9.
  EXPECT_EQ(i, -12);
  EXPECT_EQ(u, 12u);
  EXPECT_EQ(f, -2.5f);
}

// A key pressed is released kHeldPasses passes later, in the order pressed,
// and each release is kept only until it is sent: a script of a key on every
// pass for 10000 passes holds the three or so still to come, not 10000.
TEST(PendingReleases, EachIsSentOnceOnItsPassThenForgotten) {
  headless::PendingReleases ups;
  constexpr long kHeld = headless::PendingReleases::kHeldPasses;
  // Keys 13 and 90 are pressed on pass 0 and key 88 on pass 1.
  ups.Press(0, 13);
  ups.Press(0, 90);
  ups.Press(1, 88);
  // One pass early, nothing is due.
  EXPECT_EQ(ups.Take(kHeld - 1), std::vector<int>{});
  // Both pass-0 releases come out together, in the order they were pressed.
  EXPECT_EQ(ups.Take(kHeld), (std::vector<int>{13, 90}));
  EXPECT_EQ(ups.Take(kHeld), std::vector<int>{});
  // A release once taken is gone; only 88's release remains.
  EXPECT_EQ(ups.Size(), 1u);
  EXPECT_EQ(ups.Take(kHeld + 1), std::vector<int>{88});
  EXPECT_EQ(ups.Size(), 0u);

  size_t most = 0;
  for (long pass = 0; pass < 10000; ++pass) {
    // From pass kHeld on, each Take returns the single release pressed kHeld passes earlier.
    EXPECT_EQ(ups.Take(pass).size(), pass < kHeld ? 0u : 1u) << pass;
    ups.Press(pass, 32);
    most = std::max(most, ups.Size());
  }
  // The queue never holds more than kHeld releases, because each is dropped once it is sent.
  EXPECT_EQ(most, static_cast<size_t>(kHeld));
}

TEST(Options, ParsesAndRefuses) {
  {
    const char* argv[] = {"x",       "--layout",    "800",      "--frames", "10",
                          "--print", "score lives", "--events", "--trace",  "5"};
    headless::Options o;
    std::string error;
    // argc is 10 to match the ten entries. "--print" takes one argument and splits it on spaces
    // into words; "--events" takes no value.
    ASSERT_TRUE(headless::ParseOptions(10, const_cast<char**>(argv), o, error)) << error;
    EXPECT_EQ(o.layout, 800);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.print, (std::vector<std::string>{"score", "lives"}));
    EXPECT_TRUE(o.events);
    EXPECT_EQ(o.trace, 5);
  }
  struct Case {
    std::vector<const char*> argv;
    const char* error;
  } bad[] = {
      {{"x", "--layout", "1024"}, "--layout takes 640 or 800"},   {{"x", "--frames"}, "--frames needs a value"},
      {{"x", "--frames", "ten"}, "--frames takes a count"},       {{"x", "--time", "-5"}, "--time takes whole seconds"},
      {{"x", "--trace", "0"}, "--trace takes a count of passes"}, {{"x", "--fast"}, "unknown option: --fast"},
  };
  for (auto& c : bad) {
    headless::Options o;
    std::string error;
    // argc comes from the vector's size, so each bad command line is parsed exactly as listed.
    EXPECT_FALSE(headless::ParseOptions(static_cast<int>(c.argv.size()), const_cast<char**>(c.argv.data()), o, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
