// Tells from outside whether a client holds the pointer grab on the X
// server in DISPLAY, for the tests of the real program's message boxes:
// it asks for a pointer grab of its own on the root window. The server
// answers AlreadyGrabbed while another client holds one ("held"); when the
// grab is granted ("free") it is let go at once, so that the probe never
// keeps the program under test from taking its own. Any other answer, or
// no display, is an error (status 2).
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_grab_probe: cannot open the display\n");
    return 2;
  }
  const int answer = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync,
                                  GrabModeAsync, None, None, CurrentTime);
  if (answer == GrabSuccess) {
    XUngrabPointer(display, CurrentTime);
    XSync(display, False);
  }
  XCloseDisplay(display);
  switch (answer) {
    case GrabSuccess:
      std::puts("free");
      return 0;
    case AlreadyGrabbed:
      std::puts("held");
      return 0;
    default:
      std::fprintf(stderr, "x_grab_probe: the server answered %d to a pointer grab\n", answer);
      return 2;
  }
}
