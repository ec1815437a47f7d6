/*
 * Turns the asset table into files. fileBytes produces each row's bytes, painting and BMP-encoding
 * pictures and calling make for sounds and music, and writeAll writes them under a folder.
 * writeContactSheet paints every drawn picture, scales it into a tile, flows the tiles into rows
 * on one sheet with a label under each, and writes the sheet as a BMP. A size mismatch is thrown
 * by paintPicture and caught by both writers, which return false with its message in error.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "assetgen.h"
#include "bmp.h"
#include "lettering.h"

namespace assetgen {

namespace fs = std::filesystem;

// A paint result that differs from the row's declared size throws, so a wrong table entry stops
// generation.
Image8 paintPicture(const AssetFile& file) {
  Image8 img = file.paint();
  if (img.w != file.width || img.h != file.height)
    throw std::runtime_error(file.path + ": painted " + std::to_string(img.w) + "x" + std::to_string(img.h) +
                             ", table says " + std::to_string(file.width) + "x" + std::to_string(file.height));
  return img;
}

std::vector<uint8_t> fileBytes(const AssetFile& file) {
  if (file.kind == FileKind::Picture) return encodeBmp(paintPicture(file));
  return file.make();
}

namespace {

bool writeFile(const fs::path& path, const std::vector<uint8_t>& data, std::string& error) {
  std::error_code ec;
  // Creates every missing folder on the path; folders that already exist are not an error.
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = path.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  // Checked after close so that a failure while flushing buffered data is also reported.
  if (!out) {
    error = path.string() + ": write failed";
    return false;
  }
  return true;
}

}  // namespace

bool writeAll(const std::string& dir, std::string& error) {
  try {
    // Stops at the first failing file; files written before it stay on disk.
    for (const AssetFile& f : assetTable())
      if (!writeFile(fs::path(dir) / f.path, fileBytes(f), error)) return false;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

namespace {

// Shrinks by averaging (or enlarges by repeating) to the given size.
Image8 resize(const Image8& src, int w, int h) {
  Image8 out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Each output pixel averages the source span it covers, taking at least one pixel when
      // enlarging. Shrinking 6 to 3, x=1 reads source 2..3; enlarging 2 to 4, x=1 gives x0=0 and
      // x1=1.
      int x0 = x * src.w / w, x1 = std::max(x0 + 1, (x + 1) * src.w / w);
      int y0 = y * src.h / h, y1 = std::max(y0 + 1, (y + 1) * src.h / h);
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = src.px(sx, sy);
          sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
          ++n;
        }
      uint8_t* d = out.px(x, y);
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(sum[c] / n);
    }
  return out;
}

}  // namespace

bool writeContactSheet(const std::string& file, std::string& error) {
  struct Tile {
    std::string label;
    Image8 img;
  };
  std::vector<Tile> tiles;
  try {
    for (const AssetFile& f : assetTable()) {
      // Sounds, music and pictures with no cells (loaded but never drawn) get no tile.
      if (f.kind != FileKind::Picture || f.cellCount() == 0) continue;
      Image8 img = paintPicture(f);
      // Big pictures shrink to fit a tile; tiny bullets are doubled so they can be judged.
      const int box = 240;
      int w = img.w, h = img.h;
      if (std::max(w, h) > box) {
        // Keeps the aspect ratio with the longer side at 240: a 480x120 picture becomes 240x60.
        w = std::max(1, img.w * box / std::max(img.w, img.h));
        h = std::max(1, img.h * box / std::max(img.w, img.h));
      } else if (std::max(w, h) <= 40) {
        w *= 3, h *= 3;
      } else if (std::max(w, h) <= 100) {
        w *= 2, h *= 2;
      }
      // The label is the name after the last slash; names without a folder are marked as being in
      // the root.
      std::string label = f.path.substr(f.path.rfind('/') == std::string::npos ? 0 : f.path.rfind('/') + 1);
      if (f.path.rfind('/') == std::string::npos) label = "(root) " + label;
      tiles.push_back({label, (w == img.w && h == img.h) ? img : resize(img, w, h)});
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  const int sheetW = 1600, pad = 8, labelH = 16;
  // Flow layout, left to right in table order.
  int x = pad, y = pad, rowH = 0;
  std::vector<std::pair<int, int>> at;
  for (const Tile& t : tiles) {
    // Each tile is at least 90 pixels wide so its label has room, plus a one-pixel frame on each
    // side.
    int tw = std::max(t.img.w, 90) + 2;
    // A tile that would overrun the 1600-pixel width starts a new row below the tallest tile of
    // the current row and its label strip.
    if (x + tw + pad > sheetW) {
      x = pad;
      y += rowH + labelH + pad;
      rowH = 0;
    }
    at.push_back({x, y});
    x += tw + pad;
    rowH = std::max(rowH, t.img.h + 2);
  }
  // The sheet height is known only after this layout pass, which is why placement and drawing are
  // separate passes.
  const int sheetH = y + rowH + labelH + pad;
  Image8 sheet(sheetW, sheetH);
  for (int py = 0; py < sheetH; ++py)
    for (int px = 0; px < sheetW; ++px) {
      uint8_t* d = sheet.px(px, py);
      d[0] = 34, d[1] = 36, d[2] = 44;
    }
  // Labels go into a coverage mask first and are blended in at the end, so text lightens whatever
  // lies beneath it.
  Mask labels(sheetW, sheetH);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    auto [tx, ty] = at[i];
    // A one-pixel grey frame shows the bounds of each picture, including its black keyed areas.
    for (int py = 0; py < t.img.h + 2; ++py)
      for (int px = 0; px < t.img.w + 2; ++px) {
        uint8_t* d = sheet.px(tx + px, ty + py);
        d[0] = d[1] = d[2] = 90;
      }
    sheet.paste(t.img, tx + 1, ty + 1);
    drawText(labels, t.label, static_cast<float>(tx), static_cast<float>(ty + t.img.h + 2 + 12), 11,
             FontStyle::Regular);
  }
  for (int py = 0; py < sheetH; ++py)
    for (int px = 0; px < sheetW; ++px) {
      float a = labels.get(px, py);
      if (a <= 0) continue;
      uint8_t* d = sheet.px(px, py);
      // Coverage a moves the pixel toward 225: at a=0.5, a background value of 34 becomes 129.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(d[c] + (225 - d[c]) * a);
    }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::vector<uint8_t> bytes = encodeBmp(sheet);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = file + ": write failed";
    return false;
  }
  return true;
}

}  // namespace assetgen
