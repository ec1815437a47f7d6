// The script language of moksela-headless: one command a line,
// `<pass> <command> [args]`, run before that pass; `#` starts a comment.
//
// `set WORD VALUE` takes a number within -kSetLimit..kSetLimit (so never an
// infinity or NaN): the score stops at 999,999,999 and the game's counters
// grow by a step a pass, so no counter set within it can overflow during a
// run, while every value the game itself holds in its counters fits.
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
// line. `knownWord` says whether a word name exists (for set and print).
bool ParseScript(const std::string& text, bool (*knownWord)(const std::string&), std::vector<Command>& out,
                 std::string& error);

// Words the runner itself answers, beside the game's registry: `hash` is a
// 64-bit FNV-1a hash of the back buffer's pixels (16 hex digits, "none"
// before there is a screen). They can be printed and traced, never set.
bool IsRunnerWord(const std::string& name);

// A whole number within [lo, hi]; false for anything else.
bool ParseInt(const std::string& s, long lo, long hi, long& out);

}  // namespace headless
