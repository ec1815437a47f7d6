#include "engine/sound.h"

namespace zuSound {

void Release() {}
// There is no system beep to sound; the error box itself is the signal.
void ErrorBeep() {}

}  // namespace zuSound
