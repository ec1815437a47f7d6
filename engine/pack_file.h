// Reading a pack file (image packs and sound packs): entries back to back
// with no header, each read field by field. Every read is checked against
// the bytes the file actually holds, so a truncated entry or a size that
// runs past the end ends the walk instead of reading beyond it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace zuPack {

class PackFile {
 public:
  explicit PackFile(const std::string& path) {
    if (path.empty()) {
      why_ = "no pack file set";
    } else {
      plat::OpenedFile opened = plat::OpenFile(path);
      f_ = std::move(opened.file);
      why_ = std::move(opened.why);
    }
    if (f_ && std::fseek(f_.get(), 0, SEEK_END) == 0) {
      const long n = std::ftell(f_.get());
      size_ = n > 0 ? static_cast<uint64_t>(n) : 0;
      std::fseek(f_.get(), 0, SEEK_SET);
    }
  }
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;

  bool Open() const { return f_ != nullptr; }
  // Why the pack could not be opened (the opener's words, or that no pack
  // was named).
  const std::string& Why() const { return why_; }
  uint64_t Offset() const { return at_; }
  uint64_t Left() const { return size_ - at_; }

  bool Read(void* out, uint64_t n) {
    if (n > Left()) return false;
    if (n && std::fread(out, 1, static_cast<size_t>(n), f_.get()) != n) return false;
    at_ += n;
    return true;
  }
  bool ReadU16(uint32_t& v) {
    uint8_t b[2];
    if (!Read(b, 2)) return false;
    v = static_cast<uint32_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool ReadU32(uint32_t& v) {
    uint8_t b[4];
    if (!Read(b, 4)) return false;
    v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
        (static_cast<uint32_t>(b[3]) << 24);
    return true;
  }
  // A NUL-terminated name of at most maxLength bytes; false when the file
  // ends first or the name is longer.
  bool ReadName(std::string& name, size_t maxLength) {
    name.clear();
    for (;;) {
      char c;
      if (!Read(&c, 1)) return false;
      if (c == '\0') return true;
      if (name.size() >= maxLength) return false;
      name.push_back(c);
    }
  }
  // Moves on by n bytes, which must lie inside the file.
  bool Skip(uint64_t n) { return SeekTo(at_ + n); }
  bool SeekTo(uint64_t offset) {
    if (offset > size_ || offset > static_cast<uint64_t>(INT64_MAX)) return false;
    if (std::fseek(f_.get(), static_cast<long>(offset), SEEK_SET) != 0) return false;
    at_ = offset;
    return true;
  }

 private:
  plat::FilePtr f_;
  std::string why_;
  uint64_t size_ = 0;
  uint64_t at_ = 0;
};

// The writers' side of PackFile's reads, onto an entry being made: numbers
// least significant byte first, and a name with its terminating 0.
void PutU16(std::vector<uint8_t>& entry, uint32_t v);
void PutU32(std::vector<uint8_t>& entry, uint32_t v);
void PutName(std::vector<uint8_t>& entry, const char* name);

// Appends one entry whole to the file at path (created when missing); when
// the write fails the file is cut back to its old end, so a pack never ends
// in half an entry. False when it could not be opened or written.
bool AppendWhole(const std::string& path, const std::vector<uint8_t>& entry);

// The names of the files in `folder` (found as a folder by the lookup of
// every outside path) that end in `extension` (in any letter case), in the
// order of their upper-cased names, so that a folder always gives the same
// pack, and in `found` the folder's spelling that stands. Found when the
// folder was listed to its end; otherwise the lookup's outcome, or Refused
// when the listing failed, and `files` is empty.
plat::Lookup ListFiles(const std::string& folder, const char* extension, std::string& found,
                       std::vector<std::string>& files);

// The part of a path after its last separator (either slash).
const char* BaseName(const char* path);

// What a pack builder packs and how it says that it cannot.
struct Builder {
  const char* extension;  // the files it packs, in any letter case
  const char* kind;       // what the error stream calls them
  const char* convert;    // its functions, as its error boxes name them
  const char* append;
  const char* unreadable;   // the error box's text
  const char* nameTooLong;  // the box's text for a name no load can ask for
  size_t longestName;       // the longest name a load asks for (an object's name)
  // The entry for the file at `path` (a full path, taken as spelled) under
  // the name `name`; false when the file cannot be read.
  bool (*makeEntry)(const std::string& path, const char* name, std::vector<uint8_t>& entry);
};

// A builder's AppendToPack: the file at program folder + path, under the
// base name of path as given. 1, or 0 when that name is longer than a load
// can ask for or the file could not be read (the error box, nothing
// written), or the pack could not be written.
int AppendFile(const Builder& builder, const char* packName, const char* path);

// The pack builders' folder walk: lists program folder + folder, then packs
// every file of it ending in the builder's extension, read as listed, under
// its name upper-cased (the loader finds it in any letter case), into a new
// pack made beside program folder + packName: a fresh one with deleteFirst,
// otherwise the old pack's bytes and the entries after them. The new pack
// takes the old one's place once whole. 1, or 0 with the old pack as it
// was: when the folder is refused, ambiguous or its listing fails, when it
// holds two such files whose names differ only in letter case or one whose
// name is longer than a load can ask for (these before anything is
// written), when a file cannot be read, or when the new pack cannot be
// written. A missing folder, or one holding no such file, gives 1, the old
// pack deleted when asked.
int ConvertFolder(const Builder& builder, const char* packName, const char* folder, int deleteFirst);

}  // namespace zuPack
