// The real platform's message boxes: their text wrapped to fit the screen,
// the close signals (which must be able to end a box that is up) and the
// showing of a box over the game's window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct SDL_Window;

namespace plat {

// A message box's text with its lines wrapped to at most `columns` columns
// (a character of the East Asian wide ranges takes two): at a space after a
// word, the spaces there dropped, else where the width ends (a long path),
// never inside a UTF-8 character. The text's own line breaks stay.
std::string WrapBoxText(std::string_view text, size_t columns);

// Takes SIGINT, SIGTERM and SIGHUP as a request to close. Called once SDL is
// told to leave the signals alone, before it starts.
void CatchCloseSignals();

// Whether a close signal came since the last call (the event loop turns it
// into a close request).
bool TakeCloseSignal();

// A box with OK over `parent` (which may be null): Enter and Escape both
// press OK.
void ShowOkBox(SDL_Window* parent, const char* caption, const char* text);

// A box with Yes (Enter) and No (Escape) over `parent`: true for Yes.
bool ShowYesNoBox(SDL_Window* parent, const char* caption, const char* text);

}  // namespace plat
