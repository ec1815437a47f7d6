// The script language of moksela-headless: one command a line,
// `<pass> <command> [args]`, run before that pass; `#` starts a comment.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace headless {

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
