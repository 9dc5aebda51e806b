#pragma once

#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

namespace testing_support {

// Each component within 1e-4 of what was expected.
inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace testing_support
