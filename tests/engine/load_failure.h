// What a refused load says on the error stream: the one line that names the
// file (or the pack entry) and why, and after it the error box with its
// fixed text, which names no file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loadtest {

// The lines `load` writes to the error stream.
template <typename Load>
std::vector<std::string> StderrLines(Load&& load) {
  testing::internal::CaptureStderr();
  load();
  const std::string text = testing::internal::GetCapturedStderr();
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// Exactly `line`, then the box showing exactly `box`, and nothing else.
inline void ExpectLineThenBox(const std::vector<std::string>& said, const std::string& line, const std::string& box) {
  std::string all;
  for (const auto& l : said) all += l + "\n";
  ASSERT_EQ(said.size(), 2u) << all;
  EXPECT_EQ(said[0], line);
  EXPECT_TRUE(said[1].size() >= box.size() && said[1].compare(said[1].size() - box.size(), box.size(), box) == 0)
      << said[1];
}

}  // namespace loadtest
