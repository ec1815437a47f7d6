// The SDL key mapping: every key the game reads becomes its virtual-key
// number, and Alt, Alt combinations and F10 arrive as system keys, as the
// window procedure expects them. Shift and Ctrl of either side also read as
// the generic key the flight controls ask for.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using plat::EventType;

// One SDL key with its modifier mask, the virtual key it must become, and whether press and
// release come as system key events.
struct KeyCase {
  const char* name;
  int sdlKey;
  int sdlMod;
  int vk;
  bool system;     // arrives as SysKeyDown / SysKeyUp
  int alsoDownVk;  // the generic key that reads down with it, or 0
};

// clang-format off
const KeyCase kKeys[] = {
    // name          SDL keycode      SDL modifiers  virtual key        system  also down
    {"Enter",        SDLK_RETURN,     0,             plat::VK_RETURN,   false,  0},
    {"keypad Enter", SDLK_KP_ENTER,   0,             plat::VK_RETURN,   false,  0},
    {"Space",        SDLK_SPACE,      0,             plat::VK_SPACE,    false,  0},
    {"Escape",       SDLK_ESCAPE,     0,             plat::VK_ESCAPE,   false,  0},
    {"Left",         SDLK_LEFT,       0,             plat::VK_LEFT,     false,  0},
    {"Up",           SDLK_UP,         0,             plat::VK_UP,       false,  0},
    {"Right",        SDLK_RIGHT,      0,             plat::VK_RIGHT,    false,  0},
    {"Down",         SDLK_DOWN,       0,             plat::VK_DOWN,     false,  0},
    {"Z",            SDLK_z,          0,             plat::VK_Z,        false,  0},
    {"X",            SDLK_x,          0,             plat::VK_X,        false,  0},
    {"C",            SDLK_c,          0,             plat::VK_C,        false,  0},
    {"Y",            SDLK_y,          0,             plat::VK_Y,        false,  0},
    {"N",            SDLK_n,          0,             plat::VK_N,        false,  0},
    {"R",            SDLK_r,          0,             plat::VK_R,        false,  0},
    {"S",            SDLK_s,          0,             plat::VK_S,        false,  0},
    {"T",            SDLK_t,          0,             plat::VK_T,        false,  0},
    {"M",            SDLK_m,          0,             plat::VK_M,        false,  0},
    {"K",            SDLK_k,          0,             plat::VK_K,        false,  0},
    {"O",            SDLK_o,          0,             plat::VK_O,        false,  0},
    {"F1",           SDLK_F1,         0,             plat::VK_F1,       false,  0},
    {"F2",           SDLK_F2,         0,             plat::VK_F2,       false,  0},
    {"F5",           SDLK_F5,         0,             plat::VK_F5,       false,  0},
    {"F6",           SDLK_F6,         0,             plat::VK_F6,       false,  0},
    {"left Shift",   SDLK_LSHIFT,     KMOD_LSHIFT,   plat::VK_LSHIFT,   false,  plat::VK_SHIFT},
    {"right Shift",  SDLK_RSHIFT,     KMOD_RSHIFT,   plat::VK_RSHIFT,   false,  plat::VK_SHIFT},
    {"left Ctrl",    SDLK_LCTRL,      KMOD_LCTRL,    plat::VK_LCONTROL, false,  plat::VK_CONTROL},
    {"right Ctrl",   SDLK_RCTRL,      KMOD_RCTRL,    plat::VK_RCONTROL, false,  plat::VK_CONTROL},
    {"Z with Shift", SDLK_z,          KMOD_LSHIFT,   plat::VK_Z,        false,  0},
    {"left Alt",     SDLK_LALT,       KMOD_LALT,     plat::VK_MENU,     true,   0},
    {"right Alt",    SDLK_RALT,       KMOD_RALT,     plat::VK_MENU,     true,   0},
    {"F10",          SDLK_F10,        0,             plat::VK_F10,      true,   0},
    {"Alt+Enter",    SDLK_RETURN,     KMOD_LALT,     plat::VK_RETURN,   true,   0},
    {"Alt+X",        SDLK_x,          KMOD_RALT,     plat::VK_X,        true,   0},
};
// clang-format on

TEST(SdlKeys, EveryKeyTheGameReadsArrivesAsItsVirtualKey) {
  // ClearKeys first, so a key left down by an earlier case cannot make KeyIsDown pass. The key
  // table is updated by hand through SetKeyDown with the event's key, the way the window procedure
  // updates it on each event.
  for (const KeyCase& k : kKeys) {
    SCOPED_TRACE(k.name);
    plat::ClearKeys();
    plat::Event e;
    // The arguments are the key, the modifier mask, pressed, the repeat count and the event to
    // fill; the result is true only for mapped keys.
    ASSERT_TRUE(plat::KeyEventFromSdl(k.sdlKey, k.sdlMod, true, 0, e));
    EXPECT_EQ(e.vk, k.vk);
    EXPECT_EQ(e.type, k.system ? EventType::SysKeyDown : EventType::KeyDown);
    EXPECT_EQ(e.repeat, 0);
    // VirtualKeyFromSdl takes no modifiers, so "Alt+X" still maps to VK_X. The system type comes
    // from the Alt modifier or from the key itself (Alt, F10).
    EXPECT_EQ(plat::VirtualKeyFromSdl(k.sdlKey), k.vk);

    // Held and released: the key table the game polls follows.
    plat::SetKeyDown(e.vk, true);
    // Setting a left or right Shift or Ctrl down also reports its generic key down, as alsoDownVk
    // lists.
    EXPECT_TRUE(plat::KeyIsDown(k.vk));
    if (k.alsoDownVk) {
      EXPECT_TRUE(plat::KeyIsDown(k.alsoDownVk));
    }

    // The release carries the same modifiers, so its type follows the same system rule as the
    // press.
    ASSERT_TRUE(plat::KeyEventFromSdl(k.sdlKey, k.sdlMod, false, 0, e));
    EXPECT_EQ(e.type, k.system ? EventType::SysKeyUp : EventType::KeyUp);
    plat::SetKeyDown(e.vk, false);
    EXPECT_FALSE(plat::KeyIsDown(k.vk));
    if (k.alsoDownVk) {
      EXPECT_FALSE(plat::KeyIsDown(k.alsoDownVk));
    }
  }
  plat::ClearKeys();
}

TEST(SdlKeys, AutoRepeatIsKeptAndUnknownKeysAreDropped) {
  plat::Event e;
  // The repeat count passed in comes back unchanged in the event.
  ASSERT_TRUE(plat::KeyEventFromSdl(SDLK_LEFT, 0, true, 1, e));
  EXPECT_EQ(e.repeat, 1);
  for (int sdlKey : {SDLK_CAPSLOCK, SDLK_LGUI, SDLK_PRINTSCREEN, SDLK_UNKNOWN}) {
    // A key with no mapping gives no event, and VirtualKeyFromSdl returns 0 for it, the value the
    // table uses for "no generic key".
    EXPECT_FALSE(plat::KeyEventFromSdl(sdlKey, 0, true, 0, e)) << sdlKey;
    EXPECT_EQ(plat::VirtualKeyFromSdl(sdlKey), 0) << sdlKey;
  }
}

// Both sides held, one released: the generic key stays down until both are up.
TEST(SdlKeys, GenericShiftAndCtrlFollowBothSides) {
  // The Shift pair releases left first, the Ctrl pair right first, so both orders are covered.
  const struct {
    int first, second, generic;
  } pairs[] = {{plat::VK_LSHIFT, plat::VK_RSHIFT, plat::VK_SHIFT},
               {plat::VK_RCONTROL, plat::VK_LCONTROL, plat::VK_CONTROL}};
  for (const auto& p : pairs) {
    plat::ClearKeys();
    plat::SetKeyDown(p.first, true);
    plat::SetKeyDown(p.second, true);
    plat::SetKeyDown(p.first, false);
    // One side is still held, so the generic key must stay down.
    EXPECT_TRUE(plat::KeyIsDown(p.generic)) << p.generic;
    plat::SetKeyDown(p.second, false);
    // Both sides up: only now does the generic key read up.
    EXPECT_FALSE(plat::KeyIsDown(p.generic)) << p.generic;
  }
}

}  // namespace
