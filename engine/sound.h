// zuSound: sound effects and MIDI music.
#pragma once

namespace zuSound {

void Release();
void ErrorBeep();

}  // namespace zuSound
