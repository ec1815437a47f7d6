// A platform without a display: a virtual clock that only moves when told
// to, input queued from a script, no audio device, and the last presented
// frame kept for dumps. A run is fully determined by what it is told.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace plat {

class HeadlessBackend : public Backend {
 public:
  static constexpr uint64_t kFrequency = 1000000;  // the virtual counter ticks in microseconds

  HeadlessBackend(std::string programDir, int64_t calendarStart);

  // Runner controls.
  void Advance(uint64_t micros) { now_ += micros; }
  uint64_t NowMicros() const { return now_; }
  void Queue(const Event& e) { queue_.push_back(e); }
  void SetJoystick(bool present, const JoyState& s) {
    joyPresent_ = present;
    joy_ = s;
  }
  void SetReporter(std::function<void(const std::string&)> r) { reporter_ = std::move(r); }
  // The audio device: absent unless a test asks for one. Nothing pulls its
  // samples by itself; RenderAudio mixes `frames` stereo frames on demand
  // (false when no device is open).
  void EnableAudio(bool on) { audioEnabled_ = on; }
  bool RenderAudio(int16_t* stereo, int frames);
  // A silent device: takes every sample the virtual clock has covered since
  // the device opened or since the last call, and drops it, so that buffers
  // play through and end as they would on a sound card.
  void DrainAudio();
  bool AudioIsOpen() const { return audioCallback_ != nullptr; }
  // The sequencer finished the piece: it stops and MidiDone is queued (also
  // when nothing plays, as a late notice would arrive).
  void FinishMidi();
  bool MidiIsOpen() const { return midiOpen_; }
  // The last presented frame, kept while KeepFrames is on (the default). A
  // run that never reads it turns it off and saves a screen copy per frame.
  const std::vector<uint16_t>& Frame() const { return frame_; }
  void KeepFrames(bool on) { keepFrames_ = on; }
  int FrameWidth() const { return frameW_; }
  int FrameHeight() const { return frameH_; }
  bool WindowOpen() const { return windowOpen_; }
  int MessageBoxes() const { return messageBoxes_; }

  uint64_t PerfCounter() override { return now_; }
  uint64_t PerfFrequency() override { return kFrequency; }
  uint64_t Milliseconds() override { return now_ / 1000; }
  int64_t CalendarSeconds() override { return calendarStart_ + static_cast<int64_t>(now_ / kFrequency); }
  // Sleeping lets virtual time pass, as a real sleep would.
  void Sleep(uint32_t ms) override { now_ += static_cast<uint64_t>(ms) * 1000; }
  void SleepMicros(uint32_t us) override { now_ += us; }

  bool OpenWindow(const char* title, int width, int height) override;
  void CloseWindow() override { windowOpen_ = false; }
  void Present(const uint16_t* pixels, int width, int height, int pitchPixels) override;

  bool PollEvent(Event& e) override;
  // Nothing can arrive while the runner is not running: the runner moves on
  // to its next pass instead of blocking.
  void WaitEvent() override {}

  void MessageBox(const char* caption, const char* text) override;
  // Printed like a message box and answered at once: No unless a test says
  // otherwise.
  bool AskYesNo(const char* caption, const char* text) override;
  void SetAskAnswer(bool yes) { askAnswer_ = yes; }
  const std::string& LastBoxText() const { return lastBoxText_; }
  // The program folder stands for the system folder too.
  std::string SystemDir() override { return programDir_; }
  int DesktopDepth() override { return desktopDepth_; }
  void SetDesktopDepth(int depth) { desktopDepth_ = depth; }
  bool AcquireInstanceLock(const std::string&) override { return true; }
  void ReleaseInstanceLock() override {}
  std::string ProgramDir() override { return programDir_; }
  bool JoystickRead(JoyState& s) override {
    if (joyPresent_) s = joy_;
    return joyPresent_;
  }
  bool AudioOpen(int rate, AudioCallback callback, void* user) override;
  void AudioClose() override;

  // MIDI: no synth; every call is recorded (reported as "midi open NAME",
  // "midi seek", "midi play", "midi stop", "midi close", the name relative
  // to the program folder) and the sequencer's state is kept.
  bool MidiOpen(const std::string& path) override;
  bool MidiSeekStart() override;
  bool MidiPlay() override;
  bool MidiStop() override;
  void MidiClose() override;
  bool MidiPlaying() override { return midiPlaying_; }

  void Report(const std::string& what) override {
    if (reporter_) reporter_(what);
  }

 private:
  std::string programDir_;
  int64_t calendarStart_;
  uint64_t now_ = 0;
  std::deque<Event> queue_;
  bool joyPresent_ = false;
  JoyState joy_;
  std::function<void(const std::string&)> reporter_;
  std::vector<uint16_t> frame_;
  int frameW_ = 0, frameH_ = 0;
  bool keepFrames_ = true;
  bool windowOpen_ = false;
  int messageBoxes_ = 0;
  bool askAnswer_ = false;
  std::string lastBoxText_;
  int desktopDepth_ = 16;
  bool audioEnabled_ = false;
  AudioCallback audioCallback_ = nullptr;
  void* audioUser_ = nullptr;
  uint64_t audioRate_ = 0;
  uint64_t audioTaken_ = 0;  // sample frames since the clock's start
  bool midiOpen_ = false;
  bool midiPlaying_ = false;
};

}  // namespace plat
