#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/board_view.hpp"
#include "play/scenario.hpp"

namespace test {

/// A scenario that fails if the loop catches an error in any of its runs.
class GameTest : public testing::Test, public Scenario {
 public:
  ~GameTest() override {
    stop();
    if (!complaint().empty()) ADD_FAILURE() << complaint();
  }
};

}  // namespace test
