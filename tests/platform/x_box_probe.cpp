// Reads back what a message box shows, for the tests of the real program's
// boxes: on the X server in DISPLAY (no window manager) it takes the one
// viewable top-level window smaller than the screen, which is the box (the
// game's own window covers the screen), and writes the pixels of its inside
// to the file named on the command line as a binary PPM picture. Two boxes
// with the same text give the same file. On standard output: the window's
// id, width and height. No such window: status 1, nothing written; more
// than one, no display or an error: status 2.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <vector>

namespace {

int ErrorHandler(Display*, XErrorEvent* e) {
  std::fprintf(stderr, "x_box_probe: X error %d (request %d)\n", e->error_code, e->request_code);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x_box_probe OUT.ppm\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_box_probe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(&ErrorHandler);
  const Window root = DefaultRootWindow(display);
  const int screenWidth = DisplayWidth(display, DefaultScreen(display));
  const int screenHeight = DisplayHeight(display, DefaultScreen(display));

  // The box: viewable, at the top, smaller than the screen. The server is
  // held still while the windows are listed and the box read.
  XGrabServer(display);
  Window rootBack, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> found;
  if (XQueryTree(display, root, &rootBack, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(display, children[i], &a)) continue;
      if (a.map_state != IsViewable || a.c_class != InputOutput) continue;
      if (a.width >= screenWidth && a.height >= screenHeight) continue;
      found.push_back(children[i]);
    }
    if (children) XFree(children);
  }
  int status = 0;
  if (found.size() != 1) {
    if (found.size() > 1) std::fprintf(stderr, "x_box_probe: %zu windows that could be the box\n", found.size());
    status = found.empty() ? 1 : 2;
  } else {
    XWindowAttributes a;
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, found[0], &a))
      image = XGetImage(display, found[0], 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) {
      std::fprintf(stderr, "x_box_probe: cannot read the window's pixels\n");
      status = 2;
    } else {
      std::FILE* out = std::fopen(argv[1], "wb");
      if (!out) {
        std::perror(argv[1]);
        status = 2;
      } else {
        std::fprintf(out, "P6\n%d %d\n255\n", a.width, a.height);
        // The masks of a TrueColor visual, each channel scaled to 8 bits.
        const auto channel = [](unsigned long pixel, unsigned long mask) {
          if (mask == 0) return 0;
          int shift = 0;
          while (!(mask >> shift & 1)) ++shift;
          const unsigned long max = mask >> shift;
          return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
        };
        for (int y = 0; y < a.height; ++y)
          for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            std::fputc(channel(p, image->red_mask), out);
            std::fputc(channel(p, image->green_mask), out);
            std::fputc(channel(p, image->blue_mask), out);
          }
        if (std::fclose(out) != 0) {
          std::perror(argv[1]);
          status = 2;
        } else {
          std::printf("%lu %d %d\n", found[0], a.width, a.height);
        }
      }
      XDestroyImage(image);
    }
  }
  XUngrabServer(display);
  XCloseDisplay(display);
  return status;
}
