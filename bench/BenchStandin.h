#pragma once

#include <memory>
#include <string>

namespace standin {
class StandinServer;
}

// The stand-in platform service in the benchmark's own process, on loopback, with a data folder of its
// own that goes with it. Its API key is "bench-key"; `demoPassword`, when given, is the demo account's.
class BenchStandin {
  public:
    explicit BenchStandin(const std::string& demoPassword = {});
    ~BenchStandin();
    BenchStandin(const BenchStandin&) = delete;
    BenchStandin& operator=(const BenchStandin&) = delete;

    std::string baseUrl() const;

  private:
    std::string folder_;
    std::unique_ptr<standin::StandinServer> server_;
};
