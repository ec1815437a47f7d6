// A headless platform installed for the length of one test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system.h"
#include "platform/headless/headless.h"

class HeadlessTest : public ::testing::Test {
 protected:
  // Each test gets its own backend, installed as the platform for the test's length.
  HeadlessTest() : backend_("/nonexistent/", 1000000000) {
    plat::SetBackend(&backend_);
    // Every report the backend makes is kept in order, so a test can inspect them afterwards.
    backend_.SetReporter([this](const std::string& what) { reports_.push_back(what); });
    zuSystem::errorFlag = 0;
  }
  // Uninstalled so no later code calls into this destroyed backend.
  ~HeadlessTest() override { plat::SetBackend(nullptr); }

  // Advance counts in microseconds, hence ms × 1000.
  void AdvanceMs(uint64_t ms) { backend_.Advance(ms * 1000); }

  plat::HeadlessBackend backend_;
  std::vector<std::string> reports_;
};
