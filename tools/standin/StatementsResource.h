#pragma once

#include "PlatformService.h"
#include "StandinStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// The learning record store the stand-in plays: xAPI's statements resource. A POST takes one statement
// or an array of them, checks each against the xAPI rules, gives an id to those without one, keeps each
// id once (the same statement sent again is no second statement) and answers with the ids; a GET lists
// what is stored, the latest first, each with when it was stored and the authority (the key) it came
// under, filtered as xAPI's registration, since, activity and related_activities ask, a page at a time
// with a `more` link to the next. Both need the store's key and secret (Basic authentication) and an
// X-Experience-API-Version header of 1.0.
class StatementsResource {
  public:
    static constexpr const char* kVersion = "1.0.3";
    static constexpr std::size_t kMostListed = 500;

    // `homePage` is the store's own address, the home page of the authority it writes on each statement.
    StatementsResource(StandinStore& store, std::string key, std::string secret, std::string homePage,
                       PlatformService::Clock clock);

    ServiceAnswer Post(std::string_view authorization, std::string_view version, std::string_view body);
    // A `limit` of 0 or above kMostListed lists kMostListed.
    ServiceAnswer Get(std::string_view authorization, std::string_view version, StatementQuery query);

  private:
    // The answer for a request without the right credentials or version; none for one that has them.
    std::optional<ServiceAnswer> Refused(std::string_view authorization, std::string_view version) const;
    bool Admitted(std::string_view authorization) const;

    StandinStore& store_;
    std::string key_;
    std::string secret_;
    std::string homePage_;
    PlatformService::Clock clock_;
};

}  // namespace standin
