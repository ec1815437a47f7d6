/*
 * Turns script text into checked Command records, one for each line that has words, and stops at
 * the first fault with that line's number in the message. ParseScript strips comments, splits a
 * line into words, reads the pass number, finds the command in kShapes to check its argument
 * count, then hands it to CheckArgs for each command's own value checks. The caller supplies
 * knownWord and whyNotAValue, so words are judged against its registry. ParseInt and
 * WithinSetLimit are the number readers both steps share.
 */
#include "tools/headless/script.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace headless {

bool ParseInt(const std::string& s, long lo, long hi, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // Cleared so that an out-of-range strtol result (ERANGE) is not confused with an errno left over
  // from an earlier call.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  // A nonzero *end rejects trailing text, so "12x" fails while "12" passes; v must also lie within
  // lo..hi inclusive.
  if (*end || errno || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool IsRunnerWord(const std::string& name) { return name == "hash"; }

namespace {

struct Shape {
  const char* name;
  int minArgs, maxArgs;  // maxArgs -1: any number
};

// The argument count of each command; a name not listed here is an unknown command, and only print
// takes any number.
const Shape kShapes[] = {
    {"down", 1, 1},   {"up", 1, 1},   {"press", 1, 1},    {"move", 2, 2},      {"ldown", 0, 0},  {"lup", 0, 0},
    {"rdown", 0, 0},  {"rup", 0, 0},  {"dblclick", 0, 0}, {"joy", 1, 3},       {"active", 1, 1}, {"set", 2, 2},
    {"print", 1, -1}, {"dump", 1, 1}, {"quit", 0, 0},     {"midi-done", 0, 0}, {"close", 0, 0},
};

// A number of any kind (whether it suits the word is asked of the word
// next) whose magnitude is at most kSetLimit.
bool WithinSetLimit(const std::string& s) {
  // strtod also reads decimals, exponents and hex, so "1e9" passes, "1.5e9" fails the range, and
  // "0x10" reads as 16.
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Written so that a NaN fails too.
  return end != s.c_str() && *end == '\0' && v >= -static_cast<double>(kSetLimit) &&
         v <= static_cast<double>(kSetLimit);
}

// Checks the arguments of one command; returns an empty string when fine.
std::string CheckArgs(const Command& c, bool (*knownWord)(const std::string&),
                      std::string (*whyNotAValue)(const std::string&, const std::string&)) {
  // Only whether each argument parses matters; the parsed values are thrown away.
  long v;
  const auto& a = c.args;
  // The shape check has already run, so the indexes used below exist for each command.
  if (c.name == "down" || c.name == "up" || c.name == "press") {
    if (!ParseInt(a[0], 1, 255, v)) return "key number must be 1..255: " + a[0];
  } else if (c.name == "move") {
    if (!ParseInt(a[0], 0, 65535, v) || !ParseInt(a[1], 0, 65535, v)) return "move takes two coordinates 0..65535";
  } else if (c.name == "joy") {
    // With one argument it must be "none"; two arguments fall to the next test and fail its size
    // check.
    if (a.size() == 1) {
      if (a[0] != "none") return "joy takes X Y BUTTONS or none";
    } else if (a.size() != 3 || !ParseInt(a[0], 0, 65535, v) || !ParseInt(a[1], 0, 65535, v) ||
               !ParseInt(a[2], 0, 0xffffffffL, v)) {
      return "joy takes X Y BUTTONS (0..65535) or none";
    }
  } else if (c.name == "active") {
    if (a[0] != "0" && a[0] != "1") return "active takes 0 or 1";
  } else if (c.name == "set") {
    // Runner words are tested first, so "set hash 1" reports that hash cannot be set rather than
    // that it is unknown.
    if (IsRunnerWord(a[0])) return a[0] + " cannot be set";
    if (!knownWord(a[0])) return "unknown word: " + a[0];
    if (!WithinSetLimit(a[1]))
      return "set takes a number within -" + std::to_string(kSetLimit) + ".." + std::to_string(kSetLimit) + ": " + a[1];
    // Asked only after knownWord and the range check pass, as the header requires of whyNotAValue.
    const std::string takes = whyNotAValue(a[0], a[1]);
    if (!takes.empty()) return "set " + a[0] + " takes " + takes + ": " + a[1];
  } else if (c.name == "print") {
    // Unlike set, print accepts runner words such as hash.
    for (const auto& w : a)
      if (!knownWord(w) && !IsRunnerWord(w)) return "unknown word: " + w;
  }
  return "";
}

}  // namespace

bool ParseScript(const std::string& text, bool (*knownWord)(const std::string&),
                 std::string (*whyNotAValue)(const std::string& word, const std::string& value),
                 std::vector<Command>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // On a fault, out keeps the commands of the lines before the faulty one.
  out.clear();
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so error numbers match the file's lines.
    ++lineNo;
    size_t hash = raw.find('#');
    // Everything after the first '#' is dropped, even in the middle of a word.
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> tok;
    for (std::string w; words >> w;) tok.push_back(w);
    if (tok.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    long pass;
    // The pass is capped at 1,000,000,000, which fits an int, so the cast below is exact.
    if (!ParseInt(tok[0], 0, 1000000000L, pass)) return fail("a line starts with a pass number: " + tok[0]);
    if (tok.size() < 2) return fail("no command after the pass number");
    Command c;
    c.line = lineNo;
    c.pass = static_cast<int>(pass);
    c.name = tok[1];
    c.args.assign(tok.begin() + 2, tok.end());
    const Shape* shape = nullptr;
    for (const auto& s : kShapes)
      if (c.name == s.name) shape = &s;
    if (!shape) return fail("unknown command: " + c.name);
    int n = static_cast<int>(c.args.size());
    // For example, "5 joy 1 2" has n = 2, within 1..3, so it passes here and is rejected in
    // CheckArgs.
    if (n < shape->minArgs || (shape->maxArgs >= 0 && n > shape->maxArgs))
      return fail("wrong number of arguments for " + c.name);
    std::string why = CheckArgs(c, knownWord, whyNotAValue);
    if (!why.empty()) return fail(why);
    out.push_back(c);
  }
  return true;
}

}  // namespace headless
