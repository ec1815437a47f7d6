// Names for the game's state words, so that an outside observer (the
// headless runner) can read and set them: `sceneState`, `playerX`,
// `boss1.hp`, `swarmTable[3].active` and so on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class WordKind { Int, UInt, Float, Double, UInt64 };

struct WordRef {
  WordKind kind;
  void* ptr;
};

void RegisterWord(const std::string& name, int* p);
void RegisterWord(const std::string& name, uint32_t* p);
void RegisterWord(const std::string& name, float* p);
void RegisterWord(const std::string& name, double* p);
void RegisterWord(const std::string& name, uint64_t* p);

// Registrations too many to make before they are needed (every field of
// every pool record: some hundred thousand names) are made on the first
// lookup of a name not registered yet.
void RegisterWordsLater(void (*registerMore)());

// Null for an unknown name.
const WordRef* FindWord(const std::string& name);
std::string FormatWord(const WordRef& w);
// False when the text is not a number of the word's kind.
bool SetWord(const WordRef& w, const std::string& text);
// Empty when SetWord would take the text; else what the word takes ("a
// whole number", "a whole number, 0 or more", "a number").
std::string WhyNotAValue(const WordRef& w, const std::string& text);
std::vector<std::string> WordNames();

// Registers every word of the game (once).
void RegisterGameWords();
