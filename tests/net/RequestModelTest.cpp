#include "net/AWSRequestModel.h"
#include "net/SerializableDictionay.h"

#include <gtest/gtest.h>

using namespace Orvanne::Net;

namespace {

TEST(SerializableDictionayTest, ItsJsonHoldsTheKeysThenTheValuesAndNotTheMap) {
    SerializableDictionay<std::string, std::string> headers(HeaderMap{{"x-api-key", "KEY"}, {"a", "b"}});
    headers.OnBeforeSerialize();
    EXPECT_EQ(headers.ToJson().Dump(), R"({"keys":["x-api-key","a"],"vals":["KEY","b"]})");
}

TEST(SerializableDictionayTest, ReadingPairsByIndexUpToTheShorterList) {
    const auto parsed = platform::ParseJson(R"({"keys":["a","b","c"],"vals":["1","2"]})");
    const auto headers = SerializableDictionay<std::string, std::string>::FromJson(*parsed);
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers->dict, (HeaderMap{{"a", "1"}, {"b", "2"}}));
}

TEST(AWSRequestModelTest, TheConstructorCopiesTheCallersHeaders) {
    HeaderMap callers{{"content-type", "application/json"}};
    AWSRequestModel request("/vexlers/login", "", callers, "{}", "POST", false, "");
    request.apiHeader.dict.Set("Content-Type", "application/json");
    callers.Set("x-api-key", "KEY");
    EXPECT_EQ(callers.size(), 2u);
    EXPECT_EQ(request.apiHeader.dict,
              (HeaderMap{{"content-type", "application/json"}, {"Content-Type", "application/json"}}));
    EXPECT_TRUE(AWSRequestModel("/a", "", std::nullopt, "", "GET", false, "").apiHeader.dict.empty());
}

TEST(AWSRequestModelTest, ACacheLineIsCompactJsonOfTheFieldsInOrder) {
    AWSRequestModel request("/vexlers/event", "",
                            HeaderMap{{"Content-Type", "application/json"}, {"x-api-key", "K"}},
                            R"({"game": "orvannegames.pzr"})", "POST", true, "");
    request.shadowHash = "09azAZ1234";
    EXPECT_EQ(
        request.ToJsonLine(),
        R"({"apiUrl":"/vexlers/event","apiParameters":"","apiHeader":{"keys":["Content-Type","x-api-key"],)"
        R"("vals":["application/json","K"]},"apiPayload":"{\"game\": \"orvannegames.pzr\"}","apiMethod":"POST",)"
        R"("isCached":true,"apiHeaderShadow":"{\"keys\":[\"Content-Type\",\"x-api-key\"],)"
        R"(\"vals\":[\"application/json\",\"K\"]}","shadowHash":"09azAZ1234","basicGETOverrideURL":""})");
}

TEST(AWSRequestModelTest, ReadingALineTakesTheHeadersFromTheShadowText) {
    const std::string line =
        R"({"apiUrl":"/vexlers/event","apiParameters":"","apiHeader":{"keys":["stale"],"vals":["x"]},)"
        R"("apiPayload":"{}","apiMethod":"POST","isCached":true,)"
        R"("apiHeaderShadow":"{\"keys\":[\"x-api-key\"],\"vals\":[\"K\"]}","shadowHash":"h","basicGETOverrideURL":"o"})";
    const auto request = AWSRequestModel::FromJsonLine(line);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->apiHeader.dict, (HeaderMap{{"x-api-key", "K"}}));
    EXPECT_EQ(request->apiPayload, "{}");
    EXPECT_TRUE(request->isCached);
    EXPECT_EQ(request->shadowHash, "h");
    EXPECT_EQ(request->basicGETOverrideURL, "o");
    // Written again, it reads the same.
    AWSRequestModel copy = *request;
    EXPECT_EQ(AWSRequestModel::FromJsonLine(copy.ToJsonLine())->apiHeader.dict, request->apiHeader.dict);
}

TEST(AWSRequestModelTest, LinesThatAreNotARequestAreRefusedWithAReason) {
    for (const char* line :
         {"garbage", "[1,2]", "\"text\"", R"({"apiUrl":5})", R"({"apiUrl":"vexlers/login"})",
          R"({"apiPayload":"{}"})", R"({"apiUrl":"/a","isCached":"yes"})",
          R"({"apiUrl":"/a","apiHeaderShadow":{}})"}) {
        const auto read = AWSRequestModel::FromJsonLine(line);
        ASSERT_FALSE(read) << line;
        EXPECT_FALSE(read.error().message().empty()) << line;
    }
}

}  // namespace
