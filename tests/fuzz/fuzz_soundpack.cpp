// The sound-pack reader on arbitrary packs: a load either fills a slot or
// leaves the sound table and the mixer as they were; a stream that loads is
// played and refilled to its end without reading outside its entry.
#include <cstdlib>
#include <string>

#include "engine/sound.h"
#include "platform/mixer.h"
#include "tests/fuzz/pack_fixture.h"

namespace {

bool AnyInUse() {
  for (const auto& o : zuSound::objects)
    if (o.inUse) return true;
  return false;
}

void Check(int n, int buffers) {
  if (n < 0) {
    if (AnyInUse() || plat::mixer().BufferCount() != buffers) std::abort();
    return;
  }
  zuSound::zuSoundObject& o = zuSound::objects[n];
  if (o.stream.entrySize != 0) {
    // Every refill point in turn, as a device would reach them.
    zuSound::Play(n, -1);
    for (int i = 0; i < 12 && plat::mixer().Playing(o.buffers[0]); ++i) {
      plat::mixer().SetPosition(o.buffers[0], o.stream.refillMark);
      zuSound::Streaming();
      if (o.stream.loadedBytes > o.stream.entrySize || o.stream.writeOffset >= o.stream.bufferSize) std::abort();
    }
  }
  zuSound::ReleaseObject(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PackBackend(true);
  static const bool ready = [] {
    zuSound::Init();
    zuSound::ResetTable();
    zuSound::ErrorBeep();  // the error box's tone exists from here on
    return zuSound::available == 1;
  }();
  if (!ready || !fuzz::WriteInput("input.pak", data, size)) return 0;
  zuSound::SetPackFile("input.pak");
  const std::string name = fuzz::NameAt(data, size, 4);
  const int buffers = plat::mixer().BufferCount();
  Check(zuSound::LoadPack(name.c_str(), 1), buffers);
  const int loop = size >= 4 ? static_cast<int>(data[size - 1] | (data[size - 2] << 8)) : 0;
  Check(zuSound::LoadStream(name.c_str(), loop), buffers);
  return 0;
}
