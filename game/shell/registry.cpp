/*
 * Keeps a table from names to typed pointers that the runner looks up, prints and sets from text.
 * Put-off registrations run all at once when a lookup misses or the names are listed. Parsing and
 * printing go by each word's kind.
 */
#include "game/shell/registry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {
// A function-local static is built on first call, so registration from other files' static
// initializers finds the table ready.
std::map<std::string, WordRef>& Words() {
  static std::map<std::string, WordRef> words;
  return words;
}

std::vector<void (*)()>& Later() {
  static std::vector<void (*)()> later;
  return later;
}

// Runs the registrations put off until a name was missed.
void RegisterPutOff() {
  // Swapping empties the list before any function runs, so more put-off registrations land in a
  // fresh list and are not rerun.
  std::vector<void (*)()> pending;
  pending.swap(Later());
  for (auto f : pending) f();
}
}  // namespace

void RegisterWordsLater(void (*registerMore)()) { Later().push_back(registerMore); }

// Assigning through the map means a name registered again points at the new variable.
void RegisterWord(const std::string& name, int* p) { Words()[name] = {WordKind::Int, p}; }
void RegisterWord(const std::string& name, uint32_t* p) { Words()[name] = {WordKind::UInt, p}; }
void RegisterWord(const std::string& name, float* p) { Words()[name] = {WordKind::Float, p}; }
void RegisterWord(const std::string& name, double* p) { Words()[name] = {WordKind::Double, p}; }
void RegisterWord(const std::string& name, uint64_t* p) { Words()[name] = {WordKind::UInt64, p}; }

const WordRef* FindWord(const std::string& name) {
  auto it = Words().find(name);
  // These run only on a miss with some pending; map nodes never move on insertion, so the returned
  // pointer stays good.
  if (it == Words().end() && !Later().empty()) {
    RegisterPutOff();
    it = Words().find(name);
  }
  return it == Words().end() ? nullptr : &it->second;
}

std::string FormatWord(const WordRef& w) {
  char buf[64];
  switch (w.kind) {
    case WordKind::Int:
      std::snprintf(buf, sizeof buf, "%d", *static_cast<int*>(w.ptr));
      break;
    case WordKind::UInt:
      std::snprintf(buf, sizeof buf, "%u", *static_cast<uint32_t*>(w.ptr));
      break;
    case WordKind::Float:
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*static_cast<float*>(w.ptr)));
      break;
    case WordKind::Double:
      std::snprintf(buf, sizeof buf, "%g", *static_cast<double*>(w.ptr));
      break;
    case WordKind::UInt64:
      std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(*static_cast<uint64_t*>(w.ptr)));
      break;
  }
  return buf;
}

namespace {

// Reads the text as a value of the word's kind, and writes it when asked;
// false when it is not one.
bool ReadValue(const WordRef& w, const std::string& text, bool write) {
  // Without this, an empty text would parse as 0, since the parse stops at the terminator.
  if (text.empty()) return false;
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  switch (w.kind) {
    case WordKind::Int: {
      long v = std::strtol(s, &end, 10);
      // long may be wider than 32 bits, so the range is checked here; trailing text such as "12x"
      // is refused.
      if (*end || errno || v < INT32_MIN || v > INT32_MAX) return false;
      if (write) *static_cast<int*>(w.ptr) = static_cast<int>(v);
      return true;
    }
    case WordKind::UInt: {
      // This is parsed as signed so "-1" comes out negative and is refused; "4294967296" is above
      // UINT32_MAX.
      long long v = std::strtoll(s, &end, 10);
      if (*end || errno || v < 0 || v > UINT32_MAX) return false;
      if (write) *static_cast<uint32_t*>(w.ptr) = static_cast<uint32_t>(v);
      return true;
    }
    case WordKind::UInt64: {
      // strtoull would take "-1" and wrap it to the largest value, so a leading minus is refused
      // first.
      if (*s == '-') return false;
      unsigned long long v = std::strtoull(s, &end, 10);
      if (*end || errno) return false;
      if (write) *static_cast<uint64_t*>(w.ptr) = v;
      return true;
    }
    case WordKind::Float:
    case WordKind::Double: {
      double v = std::strtod(s, &end);
      if (*end || errno) return false;
      if (!write) return true;
      if (w.kind == WordKind::Float)
        *static_cast<float*>(w.ptr) = static_cast<float>(v);
      else
        *static_cast<double*>(w.ptr) = v;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SetWord(const WordRef& w, const std::string& text) { return ReadValue(w, text, true); }

std::string WhyNotAValue(const WordRef& w, const std::string& text) {
  if (ReadValue(w, text, false)) return "";
  switch (w.kind) {
    case WordKind::Int:
      return "a whole number";
    case WordKind::UInt:
    case WordKind::UInt64:
      return "a whole number, 0 or more";
    case WordKind::Float:
    case WordKind::Double:
      break;
  }
  return "a number";
}

std::vector<std::string> WordNames() {
  // Put-off registrations run first so the list is whole; the map keeps the names sorted.
  RegisterPutOff();
  std::vector<std::string> names;
  for (auto& kv : Words()) names.push_back(kv.first);
  return names;
}
