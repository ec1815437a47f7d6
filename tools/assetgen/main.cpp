// assetgen --out DIR          writes the whole asset set under DIR
// assetgen --contact-sheet F  writes one labelled picture of every image to F (BMP)
#include <cstdio>
#include <cstring>
#include <string>

#include "assetgen.h"

int main(int argc, char** argv) {
  std::string out, sheet;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
      sheet = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s --out DIR | --contact-sheet FILE\n", argv[0]);
      return 2;
    }
  }
  if (out.empty() && sheet.empty()) {
    std::fprintf(stderr, "usage: %s --out DIR | --contact-sheet FILE\n", argv[0]);
    return 2;
  }
  std::string error;
  if (!out.empty() && !assetgen::writeAll(out, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  if (!sheet.empty() && !assetgen::writeContactSheet(sheet, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
