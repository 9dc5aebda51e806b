#pragma once

#include "Subprocess.h"
#include "support/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace e2e_node {

// The real learning record store of the tests (xapi-statements, in memory) as a Node process on
// 127.0.0.1, stopped when this goes.
class NodeStore {
  public:
    NodeStore();
    ~NodeStore();

    bool ready() const { return port_ > 0; }
    int port() const { return port_; }
    // Its statements API: "http://127.0.0.1:PORT/xAPI".
    std::string endpoint() const;
    // What it said on standard error, for a failure's message.
    std::string errors();

    // The local addresses of every listening TCP socket on `port` ("127.0.0.1", "0.0.0.0", "::").
    static std::vector<std::string> ListeningAddresses(int port);

  private:
    testing_support::TemporaryFolder folder_;
    std::unique_ptr<e2e::Subprocess> process_;
    int port_ = 0;
};

// The project's LMS stand-in (lms.js) in front of a store, on 127.0.0.1.
class NodeLms {
  public:
    explicit NodeLms(const std::string& storeEndpoint, const std::string& allowedOrigin = {});
    ~NodeLms();

    bool ready() const { return port_ > 0; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    std::unique_ptr<e2e::Subprocess> process_;
    int port_ = 0;
};

// Runs a program of the Node folder ("report-page.js", ...) with its arguments.
e2e::ProcessResult RunNodeScript(const std::string& script, const std::vector<std::string>& arguments,
                                 std::chrono::seconds timeout);

// A port on 127.0.0.1 that nothing listens on: a store that is down.
int ClosedPort();

}  // namespace e2e_node
