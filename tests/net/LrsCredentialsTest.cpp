#include "net/LrsCredentials.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using Orvanne::Net::LrsCredentials;

namespace {

TEST(LrsCredentialsTest, StoredOnceTheyMakeTheBasicAuthorization) {
    testing_support::TestEngine test;
    EXPECT_EQ(LrsCredentials::Load(test.engine()), std::nullopt);
    ASSERT_TRUE(LrsCredentials::Store(test.engine(), "Aladdin", "open sesame"));
    const auto loaded = LrsCredentials::Load(test.engine());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->key, "Aladdin");
    // RFC 7617's own example.
    EXPECT_EQ(loaded->Authorization(), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST(LrsCredentialsTest, WhatBasicAuthenticationCannotCarryIsRefused) {
    testing_support::TestEngine test;
    const struct {
        const char* key;
        const char* secret;
        const char* reason;
    } cases[] = {
        {"", "secret", "must not be empty"},
        {"key", "", "must not be empty"},
        {"ke:y", "secret", "colon"},
        {"key", "sec\nret", "control characters"},
    };
    for (const auto& c : cases) {
        const auto stored = LrsCredentials::Store(test.engine(), c.key, c.secret);
        ASSERT_FALSE(stored) << c.key;
        EXPECT_NE(stored.error().message().find(c.reason), std::string::npos) << stored.error().message();
    }
    EXPECT_EQ(LrsCredentials::Load(test.engine()), std::nullopt);
}

}  // namespace
