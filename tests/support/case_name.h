// SPDX-License-Identifier: GPL-3.0-or-later
// The name GoogleTest gives each row of a table of cases: the row's own
// `name`, so that a failure says which case it was.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test_support {

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace test_support
