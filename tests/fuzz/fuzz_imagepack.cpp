// The image-pack reader on arbitrary packs: a load either gives an object of
// the entry's size with the pack flag, or leaves the object table exactly as
// it was (and object 0 alive).
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "tests/fuzz/pack_fixture.h"

namespace {

std::vector<std::string> Table() {
  std::vector<std::string> t;
  for (const auto& o : zuDraw::objects) t.emplace_back(std::string(o.name) + (o.surface ? "+" : "-"));
  return t;
}

void Load(const std::string& name) {
  const auto before = Table();
  const int n = zuDraw::LoadPack(name.c_str(), 1);
  if (n == 0) {
    if (Table() != before) std::abort();
  } else {
    const zuDrawObject& o = zuDraw::objects[n];
    if (!o.surface || o.fromPack != 1 || o.surface->Width() != o.width || o.surface->Height() != o.height) std::abort();
    zuDraw::ReleaseObject(n);
  }
  if (!zuDraw::objects[0].surface) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PackBackend(false);
  static const bool screen = zuDraw::Screen(64, 48, 2) == 1;
  if (!screen || !fuzz::WriteInput("input.pak", data, size)) return 0;
  zuDraw::SetPackFile("input.pak");
  Load(fuzz::NameAt(data, size, 4));
  Load("A.BMP");
  return 0;
}
