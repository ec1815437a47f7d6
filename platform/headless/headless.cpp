#include "platform/headless/headless.h"

#include <cstdio>

namespace plat {

HeadlessBackend::HeadlessBackend(std::string programDir, int64_t calendarStart)
    : programDir_(std::move(programDir)), calendarStart_(calendarStart) {
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
}

bool HeadlessBackend::OpenWindow(const char*, int width, int height) {
  windowOpen_ = true;
  frameW_ = width;
  frameH_ = height;
  frame_.assign(static_cast<size_t>(width) * height, 0);
  // A new window is the foreground window.
  Event e;
  e.type = EventType::Activate;
  e.active = 1;
  queue_.push_front(e);
  return true;
}

void HeadlessBackend::Present(const uint16_t* pixels, int width, int height, int pitchPixels) {
  if (width != frameW_ || height != frameH_) {
    frameW_ = width;
    frameH_ = height;
    frame_.assign(static_cast<size_t>(width) * height, 0);
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame_[static_cast<size_t>(y) * width + x] = pixels[static_cast<size_t>(y) * pitchPixels + x];
}

bool HeadlessBackend::PollEvent(Event& e) {
  if (queue_.empty()) return false;
  e = queue_.front();
  queue_.pop_front();
  return true;
}

void HeadlessBackend::MessageBox(const char* caption, const char* text) {
  ++messageBoxes_;
  std::fprintf(stderr, "[%s] %s\n", caption, text);
}

}  // namespace plat
