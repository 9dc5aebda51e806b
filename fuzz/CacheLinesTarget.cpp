// Arbitrary bytes as the request cache's text, one request a line: every line is read as the replay
// reads it, and a line that reads as a request must read the same once written again.

#include "FuzzTargets.h"
#include "net/AWSRequestModel.h"

#include <cstdlib>
#include <string>

void fuzzing::CacheLines(std::string_view bytes) {
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        auto request = Orvanne::Net::AWSRequestModel::FromJsonLine(bytes.substr(start, end - start));
        if (request) {
            const std::string written = request->ToJsonLine();
            auto again = Orvanne::Net::AWSRequestModel::FromJsonLine(written);
            if (!again || again->ToJsonLine() != written) std::abort();
        }
        start = end + 1;
    }
}
