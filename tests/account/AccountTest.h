#pragma once

#include "account/AccountLink.h"
#include "net/DeploymentSettings.h"
#include "platform/http/Http.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace account_test {

// A 2 x 2 PNG, as a badge image download would bring.
inline const std::string kTinyPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\x91\x62\xf4\x1f\x84\x19\x60"
    "\x0c\x00\x54\x40\x09\x75\xa6\x68\x90\xc2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// An engine with a scripted transport, preferences in memory and the account linked to the client.
class AccountTest : public ::testing::Test {
  protected:
    AccountTest() : test(0.1) {
        auto client = std::make_unique<platform::ScriptedHttpClient>();
        http = client.get();
        engine().AddService<Orvanne::Net::DeploymentSettings>();
        platform::Http::Of(engine()).Install(std::move(client));
        Orvanne::Brelvox::AccountLink::Install(engine());
    }

    platform::Engine& engine() { return test.engine(); }
    platform::PreferenceStore& preferences() { return platform::Storage::Of(engine()).preferences(); }

    testing_support::TestEngine test;
    platform::ScriptedHttpClient* http = nullptr;
};

}  // namespace account_test
