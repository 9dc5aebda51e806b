#include "net/SecretRedaction.h"

#include <gtest/gtest.h>

using Orvanne::Net::SecretRedaction;

namespace {

TEST(SecretRedactionTest, SecretValuesBecomeEmptyAndEverythingElseStaysAsItWas) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"email": "ann@example.com","password": "pa\"ss"})",
         R"({"email": "ann@example.com","password": ""})"},
        {R"({"code":10500,"data":{"accessToken":"A","expireDate":"x","refreshToken":"R"}})",
         R"({"code":10500,"data":{"accessToken":"","expireDate":"x","refreshToken":""}})"},
        {R"({"accessToken" :  12345, "n": 1})", R"({"accessToken" :  "", "n": 1})"},
        {R"({"refreshToken": {"nested": ["a", "}"]}, "k": 2})", R"({"refreshToken": "", "k": 2})"},
        {R"({"pass\u0077ord": "hidden"})", R"({"pass\u0077ord": ""})"},
        {R"({"lrsKey": "k1","lrsSecret": "s:ecret","lrsEndpoint": "https://lrs.example"})",
         R"({"lrsKey": "","lrsSecret": "","lrsEndpoint": "https://lrs.example"})"},
        {R"({"lrsReadKey": "r1","lrsReadSecret": "rs"})", R"({"lrsReadKey": "","lrsReadSecret": ""})"},
        {R"({"note": "password", "list": ["accessToken"]})",
         R"({"note": "password", "list": ["accessToken"]})"},
        {R"({"password": "cut off)", R"({"password": "")"},
        {"not json at all", "not json at all"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretRedaction::Redact(c.json), c.logged) << c.json;
}

}  // namespace
