// The two pack builders (pictures and sounds) as rows of one table, so that
// a test of the folder walk they share holds both to the same outcome: what
// each packs, a file it packs whose entry tells which file it came from, a
// file of its kind it cannot read, its error boxes, a reading of the pack it
// writes entry by entry, and a load of every entry.
#pragma once

#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "platform/headless/headless.h"
#include "tests/engine/draw_fixture.h"
#include "tests/engine/sound_fixture.h"
#include "tools/headless/harness.h"

namespace packtest {

using Bytes = std::vector<uint8_t>;

// A pack read field by field; once a field runs past the end, `ok` is
// false and every later field reads as nothing.
struct Walk {
  const Bytes& b;
  size_t at = 0;
  bool ok = true;

  uint32_t Le(size_t n) {
    uint32_t v = 0;
    if (!Has(n)) return 0;
    for (size_t i = n; i-- > 0;) v = (v << 8) | b[at + i];
    at += n;
    return v;
  }
  // A NUL-terminated name.
  std::string Name() {
    std::string name;
    while (Has(1) && b[at] != 0) name.push_back(static_cast<char>(b[at++]));
    if (Has(1)) ++at;
    return name;
  }
  void Skip(uint64_t n) {
    if (Has(n)) at += n;
  }
  bool Has(uint64_t n) { return ok = ok && b.size() - at >= n; }
};

// A pack, an entry a line as `entry` reads it, "damaged" where an entry
// runs past the end.
inline std::vector<std::string> Entries(const Bytes& pack, std::string (*entry)(Walk&)) {
  std::vector<std::string> out;
  for (Walk w{pack}; w.ok && w.at < pack.size();) {
    const std::string e = entry(w);
    out.push_back(w.ok ? e : "damaged");
  }
  return out;
}

// A picture entry: u16 width, u16 height, the name, 2 bytes a pixel; n is
// the width.
inline std::string PictureEntry(Walk& w) {
  const uint32_t width = w.Le(2), height = w.Le(2);
  const std::string name = w.Name();
  w.Skip(uint64_t{width} * height * 2);
  return name + " " + std::to_string(width);
}

// A sound entry: u32 sample bytes, the name, u32 format size, the format,
// the samples; n is the sample bytes over 200 (0 for an entry without
// samples).
inline std::string SoundEntry(Walk& w) {
  const uint32_t data = w.Le(4);
  const std::string name = w.Name();
  const uint32_t format = w.Le(4);
  w.Skip(uint64_t{format} + data);
  return name + " " + std::to_string(data / 200);
}

// One builder, a row of the tables.
struct Builder {
  const char* what;  // how the error stream names its files
  const char* ext;   // the files it packs, in lower case
  int (*convert)(const char* packName, const char* folder, int deleteFirst);
  int (*append)(const char* packName, const char* path);
  Bytes (*file)(int n);  // a file it packs into an entry read as "NAME n"
  Bytes broken;          // a file of its kind it cannot read
  const char* space;     // its namespace, which starts its error boxes
  const char* unreadable;
  const char* nameTooLong;           // the box's text for a name no load can ask for
  std::string (*entry)(Walk& pack);  // the next entry of its pack, as "NAME n"
  // Whether every entry `names` of the pack at program folder + `pack` loads.
  // It sets up the screen or the sound device and leaves them so: it runs
  // in a process of its own.
  bool (*loads)(plat::HeadlessBackend& backend, const char* pack, const std::vector<std::string>& names);
};

inline bool PicturesLoad(plat::HeadlessBackend& backend, const char* pack, const std::vector<std::string>& names) {
  backend.OpenWindow("test", 640, 480);
  zuSystem::StartUp();
  zuDraw::SetColorDepth(16, 0, 0);
  if (!zuDraw::Screen(640, 480, 2)) return false;
  zuDraw::SetPackFile(pack);
  for (const std::string& name : names)
    if (zuDraw::LoadPack(name.c_str(), 1) <= 0) return false;
  return true;
}

inline bool SoundsLoad(plat::HeadlessBackend& backend, const char* pack, const std::vector<std::string>& names) {
  backend.EnableAudio(true);
  zuSound::Init();
  zuSound::ResetTable();
  zuSound::SetPackFile(pack);
  for (const std::string& name : names)
    if (zuSound::LoadPack(name.c_str(), 1) < 0) return false;
  return true;
}

// Files the builders pack: a picture n pixels wide, a sound of 200 sample
// bytes for each n.
inline Bytes PictureFile(int n) { return drawtest::Bmp24(n, 1, std::vector<drawtest::Rgb8>(n, {200, 100, 50})); }
inline Bytes SoundFile(int n) { return soundtest::GoodWav(100 * n); }

inline const std::vector<Builder>& Builders() {
  static const std::vector<Builder> builders = {
      {.what = "picture",
       .ext = "bmp",
       .convert = zuDraw::Convert,
       .append = zuDraw::AppendToPack,
       .file = PictureFile,
       .broken = {'B', 'M', 1, 2, 3},
       .space = "zuDraw",
       .unreadable = "BMPファイルを読み込めません",
       .nameTooLong = "ファイル名またはリソース名が長すぎます",
       .entry = PictureEntry,
       .loads = PicturesLoad},
      {.what = "sound",
       .ext = "wav",
       .convert = zuSound::Convert,
       .append = zuSound::AppendToPack,
       .file = SoundFile,
       .broken = {'R', 'I', 'F', 'F', 1, 2},
       .space = "zuSound",
       .unreadable = "WAVEファイルを読み込めません",
       .nameTooLong = "ファイル名が長すぎます",
       .entry = SoundEntry,
       .loads = SoundsLoad},
  };
  return builders;
}

// Names written with ".ext" for the builder's extension, each ".ext" of
// `text` in its letter case character by character: "a.Ext" is "a.Bmp" to
// the picture builder.
inline std::string Named(const Builder& b, const std::string& text) {
  std::string out = text;
  for (size_t at = 0; at + 4 <= out.size(); ++at) {
    if (::strncasecmp(out.c_str() + at, ".ext", 4) != 0) continue;
    for (size_t i = 0; i < 3; ++i) {
      const auto c = static_cast<unsigned char>(b.ext[i]);
      out[at + 1 + i] =
          static_cast<char>(std::isupper(static_cast<unsigned char>(out[at + 1 + i])) ? std::toupper(c) : c);
    }
  }
  return out;
}

// The line of the headless error box `where` of builder b, as the error
// stream shows it.
inline std::string Box(const Builder& b, const char* where, const char* text) {
  return std::string("[エラー発生] ") + b.space + "::" + where + " : " + text;
}
inline std::string Box(const Builder& b, const char* where) { return Box(b, where, b.unreadable); }

// A program folder on the headless platform, with nothing more set up: the
// builders need no screen and no sound device.
class PackBuilders : public ::testing::Test {
 protected:
  PackBuilders() : backend_(dir_, 1000000000) {
    plat::SetBackend(&backend_);
    zuSystem::errorFlag = 0;
  }
  ~PackBuilders() override { plat::SetBackend(nullptr); }

  void Write(const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::path(dir_ + name).parent_path());
    std::ofstream(dir_ + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // What the pack at `name` holds: "none" when there is no file, "old" when
  // it is the old pack as written by WriteOld, otherwise its entries.
  std::vector<std::string> Held(const Builder& b, const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    if (!in) return {"none"};
    const Bytes bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes == kOld) return {"old"};
    return Entries(bytes, b.entry);
  }
  void WriteOld(const std::string& name) { Write(name, kOld); }
  Bytes Read(const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
  }
  // The names in the program folder, to see that a build leaves no file of
  // its own behind.
  std::vector<std::string> Listing() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A build's result and what its pack then holds: "0: old", "1: A.BMP 2, B.BMP 3".
  std::string Outcome(const Builder& b, int result, const std::string& pack) {
    std::string out = std::to_string(result) + ":";
    const char* between = " ";
    for (const std::string& entry : Held(b, pack)) out += std::exchange(between, ", ") + entry;
    return out;
  }

  const Bytes kOld = {'o', 'l', 'd'};
  headless::TempFolder folder_{"packs"};
  std::string dir_ = folder_.Dir();  // the program folder
  plat::HeadlessBackend backend_;
};

}  // namespace packtest
