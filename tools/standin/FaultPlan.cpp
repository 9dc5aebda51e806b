#include "FaultPlan.h"

#include <charconv>
#include <vector>

namespace standin {

void FaultPlan::Set(const std::string& endpoint, const Fault& fault) {
    std::lock_guard lock(mutex_);
    if (fault.Empty()) {
        faults_.erase(endpoint);
    } else {
        faults_[endpoint] = fault;
    }
}

void FaultPlan::Clear(const std::string& endpoint) {
    std::lock_guard lock(mutex_);
    faults_.erase(endpoint);
}

void FaultPlan::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void FaultPlan::Seed(unsigned seed) {
    std::lock_guard lock(mutex_);
    random_.seed(seed);
}

Fault FaultPlan::PickOne(const Fault& fault) {
    std::vector<Fault> kinds;
    if (fault.delaySeconds > 0) kinds.push_back(Fault::Delay(fault.delaySeconds));
    if (fault.status != 0) kinds.push_back(Fault::Status(fault.status));
    if (fault.malformed) kinds.push_back(Fault::Malformed());
    if (fault.drop) kinds.push_back(Fault::Drop());
    if (kinds.empty()) return fault;
    return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random_)];
}

std::optional<Fault> FaultPlan::Take(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        const std::string& endpoint = it->first;
        const bool prefix = !endpoint.empty() && endpoint.back() == '*';
        const bool matches =
            prefix ? path.rfind(endpoint.substr(0, endpoint.size() - 1), 0) == 0 : path == endpoint;
        if (!matches) continue;
        Fault fault = it->second;
        if (fault.chance < 1.0 && std::uniform_real_distribution<double>(0.0, 1.0)(random_) >= fault.chance)
            return std::nullopt;
        if (it->second.count > 0 && --it->second.count == 0) faults_.erase(it);
        return fault.pick ? PickOne(fault) : fault;
    }
    return std::nullopt;
}

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

platform::Result<std::pair<std::string, Fault>> FaultPlan::Parse(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || text[0] != '/')
        return platform::Error("a fault reads ENDPOINT:KIND[=VALUE], for example /vexlers/login:status=500");
    Fault fault;
    std::string rest = text.substr(colon + 1);
    while (!rest.empty()) {
        // A redirect's address and a body may hold commas, so they take the rest of the text.
        if (rest.rfind("redirect=", 0) == 0) {
            fault.redirect = rest.substr(9);
            break;
        }
        if (rest.rfind("body=", 0) == 0) {
            fault.body = rest.substr(5);
            break;
        }
        const auto comma = rest.find(',');
        const std::string part = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        const auto equals = part.find('=');
        const std::string kind = part.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : part.substr(equals + 1);
        bool good = true;
        if (kind == "delay") {
            good = ParseNumber(value, fault.delaySeconds) && fault.delaySeconds >= 0;
        } else if (kind == "status") {
            good = ParseNumber(value, fault.status) && fault.status >= 100 && fault.status <= 599;
        } else if (kind == "count") {
            good = ParseNumber(value, fault.count) && fault.count > 0;
        } else if (kind == "chance") {
            good = ParseNumber(value, fault.chance) && fault.chance > 0 && fault.chance <= 1;
        } else if (kind == "pick" && value.empty()) {
            fault.pick = true;
        } else if (kind == "malformed" && value.empty()) {
            fault.malformed = true;
        } else if (kind == "drop" && value.empty()) {
            fault.drop = true;
        } else {
            good = false;
        }
        if (!good) return platform::Error("cannot read the fault \"" + part + "\" of " + text);
    }
    if (fault.Empty()) return platform::Error("the fault " + text + " does nothing");
    return std::pair{text.substr(0, colon), fault};
}

}  // namespace standin
