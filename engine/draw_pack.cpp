// Image packs: many pictures in one file of 15-bit pixels, loaded into the
// object table by name, and built from a folder of BMP files.
//
// The reader trusts nothing in the file: a name runs at most kMaxPackName
// bytes, an entry's pixels must all be present before any object is made,
// and a load that fails at any step gives back every slot it took, so the
// object table is left as it was. The builder reads each picture through the
// BMP decoder in full colour; a picture that cannot be read is reported and
// never written, and a build that fails leaves the old pack as it was.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/pack_file.h"
#include "engine/system.h"
#include "platform/bmp.h"
#include "platform/cp932.h"

namespace zuDraw {

std::string packPath;

namespace {

constexpr int kBlitTries = 10;

const char* const kNoPack = "パックファイル名が指定されていません";
constexpr const char* kNoEntry = "BMPファイルを読み込めません";
constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
const char* const kCopyFailed = "サーフェース間で展開できません";

// The entry's head once found, the file standing at its first pixel.
struct Entry {
  uint32_t width = 0, height = 0;
};

// Walks the entries up to the one named `wanted`. Empty when found,
// otherwise why not.
std::string FindEntry(zuPack::PackFile& f, const std::string& wanted, Entry& e) {
  std::string name;
  for (;;) {
    if (f.Left() == 0) return "no such entry";
    const uint64_t at = f.Offset();
    if (!f.ReadU16(e.width) || !f.ReadU16(e.height) || !f.ReadName(name, kMaxPackName) ||
        (name != wanted && !f.Skip(uint64_t{e.width} * e.height * 2)))
      return "damaged pack: the entry at byte " + std::to_string(at) + " runs past its end or has no proper name";
    if (name == wanted) return {};
  }
}

// A slot handed out by CreateObject, given back; the internal objects are
// never released.
void GiveBack(int object) {
  if (object >= kFirstLoadedObject && object < kObjectCount) ReleaseObject(object);
}

// CreateObject, leaving no claimed slot behind when it fails.
int CreateOrNothing(int width, int height, int memoryKind) {
  int free = -1;
  for (int i = kFirstLoadedObject; i < kObjectCount && free < 0; ++i)
    if (objects[i].name[0] == '\0') free = i;
  const int n = CreateObject(width, height, memoryKind);
  if (n == 0 && free >= 0 && !objects[free].surface) objects[free] = zuDrawObject();
  return n;
}

// The pack's pixels in the back buffer's layout.
uint16_t FromPackPixel(uint32_t v) {
  const zuPixelChannel* ch = pixelFormat.channel;
  return static_cast<uint16_t>((((v >> 10) & 31) << ch[0].shift5) | (((v >> 5) & 31) << ch[1].shift5) |
                               ((v & 31) << ch[2].shift5));
}

// Loads the entry `name` into `object` (a new object when it is -1).
int FromPack(const char* where, const char* name, int object, int memoryKind) {
  if (!name || std::strlen(name) > static_cast<size_t>(kMaxObjectName)) return zuSystem::Error(where, kNameTooLong, 0);
  if (object != -1 && (object < kFirstLoadedObject || object >= kObjectCount))
    return zuSystem::Error(where, kNoEntry, 0);
  // A refusal of what the pack holds names the entry and the pack first.
  auto refuse = [&](const char* text, const std::string& why) {
    return zuSystem::FileError(where, text, 0, "picture", zuSystem::InPack(name, packPath), why);
  };
  zuPack::PackFile f(packPath);
  if (!f.Open()) return refuse(kNoPack, f.Why());
  const std::string wanted = plat::CharUpper(name);
  Entry e;
  if (const std::string why = FindEntry(f, wanted, e); !why.empty()) return refuse(kNoEntry, why);
  // The whole picture must be there, and fit a surface, before anything is made.
  const uint64_t bytes = uint64_t{e.width} * e.height * 2;
  const std::string size = std::to_string(e.width) + "x" + std::to_string(e.height);
  if (e.width == 0 || e.height == 0) return refuse(kNoEntry, "empty picture (" + size + ")");
  if (e.width > static_cast<uint32_t>(plat::kMaxSurfaceSide) || e.height > static_cast<uint32_t>(plat::kMaxSurfaceSide))
    return refuse(kNoEntry, "picture too large (" + size + ")");
  if (bytes > f.Left())
    return refuse(kNoEntry, "pixels cut short (" + std::to_string(bytes) + " bytes, " + std::to_string(f.Left()) +
                                " in the pack)");
  std::vector<uint8_t> raw(static_cast<size_t>(bytes));
  if (!f.Read(raw.data(), bytes)) return refuse(kNoEntry, "read error");
  const int w = static_cast<int>(e.width), h = static_cast<int>(e.height);

  // The target: a new object, or a new surface for the existing one that
  // replaces its old surface only once the picture is in.
  int target = 0;
  std::unique_ptr<plat::Surface> swapped;
  if (object == -1) {
    target = CreateOrNothing(w, h, memoryKind);
    if (target == 0) return 0;
  } else {
    swapped = std::make_unique<plat::Surface>(w, h);
    if (!swapped->Valid()) return zuSystem::Error("zuDraw::CreateObject", "スプライトを作成できません", 0);
  }
  const int temp = CreateOrNothing(w, h, 2);
  if (temp == 0) {
    if (object == -1) GiveBack(target);
    return 0;
  }
  plat::Surface& tempSurface = *objects[temp].surface;
  uint16_t* bits = nullptr;
  int pitchBytes = 0;
  if (tempSurface.Lock(&bits, &pitchBytes) != plat::Status::Ok) {
    GiveBack(temp);
    if (object == -1) GiveBack(target);
    return 0;
  }
  const int pitch = pitchBytes / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 2;
      bits[static_cast<ptrdiff_t>(y) * pitch + x] = FromPackPixel(static_cast<uint32_t>(raw[at] | (raw[at + 1] << 8)));
    }
  tempSurface.Unlock();

  plat::Surface& dest = object == -1 ? *objects[target].surface : *swapped;
  const plat::Rect whole{0, 0, w, h};
  bool copied = false;
  for (int i = 0; i < kBlitTries && !copied; ++i) {
    const plat::Status s = plat::Blt(dest, whole, tempSurface, whole, false);
    copied = s == plat::Status::Ok;
    if (s == plat::Status::SurfaceLost) RestoreObjects();
  }
  GiveBack(temp);
  if (!copied) {
    if (object == -1) GiveBack(target);
    return zuSystem::Error(where, kCopyFailed, 0);
  }

  if (object != -1) target = object;
  zuDrawObject& o = objects[target];
  if (swapped) o.surface = std::move(swapped);
  std::snprintf(o.name, sizeof o.name, "%s", wanted.c_str());
  o.fromPack = 1;
  o.memoryKind = 2;
  o.width = static_cast<uint16_t>(w);
  o.height = static_cast<uint16_t>(h);
  if (keyFromPixel == 1)
    SetObjectKeyFromPixel(target);
  else
    SetObjectKey(target, keyColor);
  return target;
}

// The pack's 15-bit value of a picture pixel: black stays 0, any other
// colour that reduces to 0 becomes 1 so that it stays opaque.
uint16_t ToPackPixel(plat::ColorRef c) {
  if ((c & 0xFFFFFF) == 0) return 0;
  const uint32_t r = (c & 0xFF) >> 3, g = ((c >> 8) & 0xFF) >> 3, b = ((c >> 16) & 0xFF) >> 3;
  const uint32_t v = (r << 10) | (g << 5) | b;
  return static_cast<uint16_t>(v == 0 ? 1 : v);
}

// The entry of the picture at `path`, read in full colour.
bool PictureEntry(const std::string& path, const char* name, std::vector<uint8_t>& entry) {
  plat::ColourBitmap picture;
  if (!plat::LoadBmpFileColours(path, picture) || picture.width > 0xFFFF || picture.height > 0xFFFF) return false;
  entry.clear();
  entry.reserve(4 + std::strlen(name) + 1 + picture.pixels.size() * 2);
  zuPack::PutU16(entry, static_cast<uint32_t>(picture.width));
  zuPack::PutU16(entry, static_cast<uint32_t>(picture.height));
  zuPack::PutName(entry, name);
  for (plat::ColorRef c : picture.pixels) zuPack::PutU16(entry, ToPackPixel(c));
  return true;
}

constexpr zuPack::Builder kPictures = {.extension = ".bmp",
                                       .kind = "picture",
                                       .convert = "zuDraw::Convert",
                                       .append = "zuDraw::AppendToPack",
                                       .unreadable = kNoEntry,
                                       .nameTooLong = kNameTooLong,
                                       .longestName = kMaxObjectName,
                                       .makeEntry = PictureEntry};

}  // namespace

void SetPackFile(const char* name) { packPath = std::string(zuSystem::GetExeDir(0)) + (name ? name : ""); }

int LoadPack(const char* name, int memoryKind) { return FromPack("zuDraw::LoadPack", name, -1, memoryKind); }

int SwapPack(const char* name, int object, int memoryKind) {
  return FromPack("zuDraw::SwapPack", name, object, memoryKind);
}

int AppendToPack(const char* packName, const char* bmpPath) { return zuPack::AppendFile(kPictures, packName, bmpPath); }

int Convert(const char* packName, const char* folder, int deleteFirst) {
  return zuPack::ConvertFolder(kPictures, packName, folder, deleteFirst);
}

}  // namespace zuDraw
