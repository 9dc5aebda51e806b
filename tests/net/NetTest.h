#pragma once

#include "net/AWSRequestModel.h"
#include "net/AWSResponseModel.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "platform/http/Http.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace net_test {

// An engine with a scripted transport, the wrapper pointed at a fake service, and every reported
// response recorded in order.
class NetTest : public ::testing::Test {
  protected:
    NetTest() : test(0.1) {
        auto client = std::make_unique<platform::ScriptedHttpClient>();
        http = client.get();
        engine().AddService<Orvanne::Net::DeploymentSettings>();
        platform::Http::Of(engine()).Install(std::move(client));
        Orvanne::Net::AWSWrapper::Statics& wrapper = Orvanne::Net::AWSWrapper::statics(engine());
        wrapper.rootUrl = "https://api.test";
        wrapper.apiKey = "KEY";
    }

    platform::Engine& engine() { return test.engine(); }
    Orvanne::Net::AWSWrapper::Statics& wrapper() { return Orvanne::Net::AWSWrapper::statics(engine()); }

    void RecordResponses() {
        wrapper().onApiCallFinished.Add(
            [this](const Orvanne::Net::AWSResponseModel& response) { responses.push_back(response); });
    }

    static Orvanne::Net::AWSRequestModel Request(const std::string& path, const std::string& payload = "{}",
                                                 const std::string& method = "POST", bool cached = false) {
        return Orvanne::Net::AWSRequestModel(path, "",
                                             Orvanne::Net::HeaderMap{{"content-type", "application/json"}},
                                             payload, method, cached, "");
    }

    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const auto& sent : http->sent())
            urls.push_back(sent.url());
        return urls;
    }

    testing_support::TestEngine test;
    platform::ScriptedHttpClient* http = nullptr;
    std::vector<Orvanne::Net::AWSResponseModel> responses;
};

}  // namespace net_test
