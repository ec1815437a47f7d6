// The sprite object table: loading BMP pictures into it, blank objects,
// release and reload, colour keys, and recovery from lost surfaces.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/draw.h"
#include "engine/system.h"
#include "platform/bmp.h"

namespace zuDraw {

zuDrawObject objects[kObjectCount];
int32_t keyColor = 0;
int32_t keyFromPixel = 0;

namespace {

// What a GDI failure code looks like to the callers (E_FAIL).
constexpr int kCopyFailed = static_cast<int>(0x80004005u);

bool ValidObject(int object) { return object >= 0 && object < kObjectCount; }

// A GDI device context can be had on a surface that is neither lost nor
// locked.
bool CanGetDC(const plat::Surface* s) { return s && s->Valid() && !s->IsLost() && !s->IsLocked(); }

bool NameTooLong(const char* name) { return std::strlen(name) > static_cast<size_t>(kMaxObjectName); }

void Claim(zuDrawObject& o, const char* name) {
  std::snprintf(o.name, sizeof o.name, "%s", name);
  o.fromPack = 0;
  o.memoryKind = 2;
}

int FirstFreeSlot() {
  for (int i = kFirstLoadedObject; i < kObjectCount; ++i)
    if (objects[i].name[0] == '\0') return i;
  return -1;
}

// Keys a new surface with the current key setting and records it.
void KeyNewSurface(zuDrawObject& o) {
  if (keyFromPixel == 1) {
    SetSurfaceKey(o.surface.get(), -1);
    o.colorKey = -1;
  } else {
    SetSurfaceKey(o.surface.get(), keyColor);
    o.colorKey = keyColor;
  }
}

// A picture from a file is drawn many times and seldom written: its run
// tables, for its key and for the blends' 0, are worked out as it loads,
// where they would otherwise be built the second time it is drawn, in the
// middle of a frame (a boss's pictures run to hundreds of thousands of
// pixels). The tables are the same either way.
void PrepareRunTables(const plat::Surface& s) {
  if (s.HasColorKey()) s.PrepareRuns(s.ColorKey());
  s.PrepareRuns(0);
}

// The file beside the program, then the resource of the bare name, into
// slot o. Returns true with o.surface set; on failure o has no surface, and
// the file and the file's reason are on the error stream (the resource is
// only a fallback, so the file is what whoever reads the line must fix).
// resourceNeedsCopy: whether the resource path fails when the bitmap copy
// does (the first load) or succeeds once the surface exists (a reload).
bool LoadInto(zuDrawObject& o, const char* name, int memoryKind, bool resourceNeedsCopy) {
  const std::string path = std::string(zuSystem::GetExeDir(0)) + name;
  std::string why;
  o.surface = LoadBitmapSurface(ddraw, path.c_str(), &o.width, &o.height, memoryKind, &why);
  if (o.surface) {
    KeyNewSurface(o);
    PrepareRunTables(*o.surface);
    return true;
  }
  auto refuse = [&] {
    o.surface.reset();
    zuSystem::ReportLoadFailure("picture", path, why);
    return false;
  };
  plat::Bitmap bitmap;
  if (!plat::LoadBmpResource(name, bitmap)) return refuse();
  o.width = static_cast<uint16_t>(bitmap.width);
  o.height = static_cast<uint16_t>(bitmap.height);
  o.surface = std::make_unique<plat::Surface>(bitmap.width, bitmap.height);
  if (!o.surface->Valid()) return refuse();
  KeyNewSurface(o);
  if (CopyBitmap(o.surface.get(), &bitmap, 0, 0, 0, 0) != 0 && resourceNeedsCopy) return refuse();
  PrepareRunTables(*o.surface);
  return true;
}

}  // namespace

uint32_t MatchColor(plat::Surface* surface, int32_t colour) {
  uint32_t result = 0xFFFFFFFFu;
  if (!surface) return result;
  plat::ColorRef remembered = 0;
  bool wrote = false;
  // The colour is written by "GDI" at (0, 0) and read back raw, so the key
  // is exactly what a picture drawn in that colour holds.
  if (colour != -1 && CanGetDC(surface)) {
    remembered = plat::PixelToColorRef(surface->Pixels()[0]);
    surface->Pixels()[0] = plat::ColorRefToPixel(static_cast<plat::ColorRef>(colour));
    wrote = true;
  }
  uint16_t* bits;
  int pitchBytes;
  if (surface->Lock(&bits, &pitchBytes) == plat::Status::Ok) {
    result = bits[0];
    surface->Unlock();
  }
  if (wrote && CanGetDC(surface)) surface->Pixels()[0] = plat::ColorRefToPixel(remembered);
  return result;
}

plat::Status SetSurfaceKey(plat::Surface* surface, int32_t colour) {
  if (!surface) return plat::Status::Failed;
  const uint32_t key = MatchColor(surface, colour);
  surface->SetColorKey(static_cast<uint16_t>(key));
  return plat::Status::Ok;
}

int CopyBitmap(plat::Surface* surface, const plat::Bitmap* bitmap, int srcX, int srcY, int width, int height) {
  if (!surface || !bitmap) return kCopyFailed;
  surface->Restore();
  if (width == 0) width = bitmap->width;
  if (height == 0) height = bitmap->height;
  if (!CanGetDC(surface)) return kCopyFailed;
  // StretchBlt of (srcX, srcY, width, height) onto the whole surface, point
  // sampled; source pixels outside the bitmap leave the surface as it was.
  const int sw = surface->Width(), sh = surface->Height();
  if (srcX == 0 && srcY == 0 && width == sw && height == sh && width == bitmap->width && height == bitmap->height) {
    // The whole picture onto a surface of its size (every load): row copies.
    for (int y = 0; y < sh; ++y)
      std::memcpy(surface->Row(y), bitmap->pixels.data() + static_cast<size_t>(y) * width,
                  static_cast<size_t>(width) * sizeof(uint16_t));
    return 0;
  }
  if (width > 0 && height > 0) {
    for (int y = 0; y < sh; ++y) {
      const int64_t by = srcY + static_cast<int64_t>(y) * height / sh;
      if (by < 0 || by >= bitmap->height) continue;
      const uint16_t* in = bitmap->pixels.data() + static_cast<size_t>(by) * bitmap->width;
      uint16_t* out = surface->Row(y);
      for (int x = 0; x < sw; ++x) {
        const int64_t bx = srcX + static_cast<int64_t>(x) * width / sw;
        if (bx >= 0 && bx < bitmap->width) out[x] = in[bx];
      }
    }
  }
  return 0;
}

std::unique_ptr<plat::Surface> LoadBitmapSurface(const plat::DisplayDevice*, const char* path, uint16_t* width,
                                                 uint16_t* height, int, std::string* error) {
  plat::Bitmap bitmap;
  if (!plat::LoadBmpResource(path, bitmap) && !plat::LoadBmpFile(path, bitmap, error)) return nullptr;
  *width = static_cast<uint16_t>(bitmap.width);
  *height = static_cast<uint16_t>(bitmap.height);
  auto surface = std::make_unique<plat::Surface>(bitmap.width, bitmap.height);
  if (!surface->Valid()) {
    if (error)
      *error = "cannot make a surface of " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height);
    return nullptr;
  }
  CopyBitmap(surface.get(), &bitmap, 0, 0, 0, 0);
  return surface;
}

int LoadObject(const char* name, int memoryKind) {
  if (!name || NameTooLong(name))
    return zuSystem::Error("zuDraw::LoadObject", "ファイル名またはリソース名が長すぎます", 0);
  const int slot = FirstFreeSlot();
  if (slot < 0) return zuSystem::Error("zuDraw::LoadObject", "オブジェクト数が多過ぎます", 0);
  zuDrawObject& o = objects[slot];
  Claim(o, name);
  if (LoadInto(o, name, memoryKind, true)) return slot;
  return zuSystem::Error("zuDraw::LoadObject", "BMPファイルを読み込めません", 0);
}

int CreateObject(int width, int height, int) {
  const int slot = FirstFreeSlot();
  if (slot < 0) return zuSystem::Error("zuDraw::CreateObject", "オブジェクト数が多過ぎます", 0);
  zuDrawObject& o = objects[slot];
  Claim(o, "*");
  o.width = static_cast<uint16_t>(width);
  o.height = static_cast<uint16_t>(height);
  o.surface = std::make_unique<plat::Surface>(width, height);
  if (!o.surface->Valid()) {
    o.surface.reset();
    return zuSystem::Error("zuDraw::CreateObject", "スプライトを作成できません", 0);
  }
  KeyNewSurface(o);
  return slot;
}

void ReleaseObject(int object) {
  if (!ValidObject(object)) return;
  zuDrawObject& o = objects[object];
  if (!o.surface) return;
  o.surface.reset();
  o.name[0] = '\0';
  o.colorKey = 0;
  o.width = o.height = 0;
}

int SwapObject(const char* name, int object, int memoryKind) {
  if (!name || NameTooLong(name))
    return zuSystem::Error("zuDraw::SwapObject", "ファイル名またはリソース名が長すぎます", 0);
  if (!ValidObject(object)) return zuSystem::Error("zuDraw::SwapObject", "BMPファイルを読み込めません", 0);
  zuDrawObject& o = objects[object];
  o.surface.reset();
  // The name may be the slot's own (a reload): copy it before claiming.
  const std::string keep = name;
  Claim(o, keep.c_str());
  if (LoadInto(o, keep.c_str(), memoryKind, false)) return 1;
  return zuSystem::Error("zuDraw::SwapObject", "BMPファイルを読み込めません", 0);
}

void RestoreObjects() {
  if (primary) primary->Restore();
  if (backBuffer && backBuffer->IsLost()) backBuffer->Restore();
  for (int i = 0; i < kFirstLoadedObject; ++i)
    if (objects[i].surface && objects[i].surface->IsLost()) objects[i].surface->Restore();
  for (int i = kFirstLoadedObject; i < kObjectCount; ++i) {
    zuDrawObject& o = objects[i];
    if (o.name[0] == '\0' || !o.surface || !o.surface->IsLost()) continue;
    o.surface->Restore();
    if (std::strcmp(o.name, "*") == 0) continue;
    SetKeyColor(o.colorKey);
    // Pictures from an image pack come back from the pack.
    if (o.fromPack == 0)
      SwapObject(std::string(o.name).c_str(), i, o.memoryKind);
    else
      SwapPack(std::string(o.name).c_str(), i, o.memoryKind);
  }
}

void SetKeyColor(int32_t colour) {
  keyColor = colour;
  keyFromPixel = 0;
}

void SetKeyFromPixel() { keyFromPixel = 1; }

void SetObjectKey(int object, int32_t colour) {
  if (!ValidObject(object)) return;
  objects[object].colorKey = colour;
  SetSurfaceKey(objects[object].surface.get(), colour);
}

void SetObjectKeyFromPixel(int object) {
  if (!ValidObject(object)) return;
  objects[object].colorKey = -1;
  SetSurfaceKey(objects[object].surface.get(), -1);
}

void CopyKey(int destObject, int srcObject) {
  if (!ValidObject(destObject) || !ValidObject(srcObject)) return;
  plat::Surface* src = objects[srcObject].surface.get();
  plat::Surface* dst = objects[destObject].surface.get();
  if (!src || !dst || !src->HasColorKey()) return;
  dst->SetColorKey(src->ColorKey());
}

}  // namespace zuDraw
