/*
 * Implements the headless backend's non-inline methods: the window records the size of each
 * presented frame and can keep a copy of it, events come from a queue that the runner and these
 * methods fill, and MidiDone is queued at the back. Activate events, whether queued here or by the
 * script, switch the mixer's focus only as PollEvent hands them out. Audio moves only with the
 * virtual clock, through DrainAudio. MIDI calls are reported and tracked as state, with no sound.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/mixer.h"

namespace plat {

HeadlessBackend::HeadlessBackend(std::string programDir, int64_t calendarStart)
    : programDir_(std::move(programDir)), calendarStart_(calendarStart) {
  // The trailing slash makes MidiOpen's prefix strip yield a bare name: "/g" becomes "/g/", so
  // "/g/a.mid" is reported as "a.mid".
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
  // A new machine starts in the foreground.
  mixer().SetFocus(true);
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
  // At the front, so this Activate comes out before any events the script queued earlier.
  queue_.push_front(e);
  return true;
}

void HeadlessBackend::Present(const uint16_t* pixels, int width, int height, int pitchPixels) {
  // The size is tracked even with KeepFrames off, so FrameWidth and FrameHeight follow the last
  // Present.
  if (width != frameW_ || height != frameH_) {
    frameW_ = width;
    frameH_ = height;
    frame_.assign(static_cast<size_t>(width) * height, 0);
  }
  if (!keepFrames_) return;
  for (int y = 0; y < height; ++y)
    std::memcpy(&frame_[static_cast<size_t>(y) * width], pixels + static_cast<size_t>(y) * pitchPixels,
                static_cast<size_t>(width) * sizeof(uint16_t));
}

bool HeadlessBackend::PollEvent(Event& e) {
  if (queue_.empty()) return false;
  e = queue_.front();
  queue_.pop_front();
  // The sound buffers go quiet while the program is in the background.
  if (e.type == EventType::Activate) mixer().SetFocus(e.active != 0);
  return true;
}

bool HeadlessBackend::AudioOpen(int rate, AudioCallback callback, void* user) {
  if (!audioEnabled_) return false;
  audioCallback_ = callback;
  audioUser_ = user;
  audioRate_ = rate > 0 ? static_cast<uint64_t>(rate) : 0;
  // Counting from the clock's current position means DrainAudio takes only the time after the
  // open: 2,000,000 µs at 44100 Hz gives 88200 frames already passed.
  audioTaken_ = now_ * audioRate_ / kFrequency;
  return true;
}

void HeadlessBackend::AudioClose() {
  audioCallback_ = nullptr;
  audioUser_ = nullptr;
}

bool HeadlessBackend::RenderAudio(int16_t* stereo, int frames) {
  if (!audioCallback_) return false;
  audioCallback_(audioUser_, stereo, frames);
  return true;
}

void HeadlessBackend::DrainAudio() {
  if (!audioCallback_) return;
  int16_t scratch[2 * 1024];
  // For example, 10,000 µs past the last drain at 44100 Hz makes 441 frames due.
  const uint64_t due = now_ * audioRate_ / kFrequency;
  while (audioTaken_ < due) {
    // Chunks are capped at 1024 frames, the size of scratch.
    const int n = static_cast<int>(std::min<uint64_t>(due - audioTaken_, 1024));
    // The samples are dropped: the mixer need only move its buffers on.
    if (audioCallback_ == &Mixer::Callback)
      static_cast<Mixer*>(audioUser_)->Skip(n);
    else
      audioCallback_(audioUser_, scratch, n);
    audioTaken_ += static_cast<uint64_t>(n);
  }
}

bool HeadlessBackend::MidiOpen(const std::string& path) {
  std::string name = path;
  if (name.compare(0, programDir_.size(), programDir_) == 0) name.erase(0, programDir_.size());
  Report("midi open " + name);
  // The sequencer counts as open only when OpenFile gives back a file.
  midiOpen_ = OpenFile(path).file != nullptr;
  midiPlaying_ = false;
  return midiOpen_;
}

bool HeadlessBackend::MidiSeekStart() {
  Report("midi seek");
  midiPlaying_ = false;
  return midiOpen_;
}

bool HeadlessBackend::MidiPlay() {
  Report("midi play");
  // Playing is possible only while a piece is open.
  midiPlaying_ = midiOpen_;
  return midiOpen_;
}

bool HeadlessBackend::MidiStop() {
  Report("midi stop");
  midiPlaying_ = false;
  return midiOpen_;
}

void HeadlessBackend::MidiClose() {
  Report("midi close");
  midiOpen_ = false;
  midiPlaying_ = false;
}

void HeadlessBackend::FinishMidi() {
  midiPlaying_ = false;
  Event e;
  e.type = EventType::MidiDone;
  queue_.push_back(e);
}

bool HeadlessBackend::AskYesNo(const char* caption, const char* text) {
  MessageBox(caption, text);
  std::fprintf(stderr, "(answered %s)\n", askAnswer_ ? "yes" : "no");
  return askAnswer_;
}

void HeadlessBackend::MessageBox(const char* caption, const char* text) {
  ++messageBoxes_;
  lastBoxText_ = text ? text : "";
  std::fprintf(stderr, "[%s] %s\n", caption, text);
}

}  // namespace plat
