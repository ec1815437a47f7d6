// The script language of moksela-headless: one command a line,
// `<pass> <command> [args]`, run before that pass; `#` starts a comment.
//
// `set WORD VALUE` takes a number within -kSetLimit..kSetLimit (so never an
// infinity or NaN) that is a value of the word's kind (a whole number for a
// whole-number word); both are checked when the script is read, so a value
// `set` would refuse ends the run before its first pass, the script's line
// named. Every value play gives a word lies within the limit.
//
// The limit does not make every value safe. `set` forces a word; it does
// not play the game to it. A value beyond what play reaches can overflow
// the game's arithmetic: a frame counter set to 1,000,000,000 is multiplied
// by 20 to find its picture, a streak's kind by 3, and the sanitizer build
// stops there with a signed overflow. That is the script's doing, not a
// fault of the game; a script that wants a run the game could play sets
// words to values play reaches.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace headless {

// Largest script file read: scripts are small text.
constexpr size_t kMaxScriptBytes = 16u * 1024 * 1024;
// Largest magnitude `set` takes.
constexpr long kSetLimit = 1000000000L;

struct Command {
  int line = 0;
  int pass = 0;
  std::string name;               // down, up, press, move, ldown, …
  std::vector<std::string> args;  // validated against the command's shape
};

// Parses the whole script. On a fault returns false with `error` naming the
// line. `knownWord` says whether a word name exists (for set and print);
// `whyNotAValue`, asked of a known word only, is empty when `set` may write
// the value to the word, else what the word takes ("a whole number", …).
bool ParseScript(const std::string& text, bool (*knownWord)(const std::string&),
                 std::string (*whyNotAValue)(const std::string& word, const std::string& value),
                 std::vector<Command>& out, std::string& error);

// Words the runner itself answers, beside the game's registry: `hash` is a
// 64-bit FNV-1a hash of the back buffer's pixels (16 hex digits, "none"
// before there is a screen). They can be printed and traced, never set.
bool IsRunnerWord(const std::string& name);

// A whole number within [lo, hi]; false for anything else.
bool ParseInt(const std::string& s, long lo, long hi, long& out);

}  // namespace headless
