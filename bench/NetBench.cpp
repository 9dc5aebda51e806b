// The backend client's goals: calls through the wrapper cost at most 1.2 times the same calls made
// straight with libcurl, in wall time and in CPU time; a sign-in's four calls, each made when the one
// before has answered, take at most 5 ms more than the same calls straight; and timed-out calls leave
// the process's memory where it started.

#include "BenchReport.h"
#include "BenchStandin.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FixedStepClock.h"
#include "platform/runtime/RealClock.h"
#include "platform/system/ServiceLayer.h"

#include <curl/curl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Orvanne::Net;

namespace {

constexpr int kCalls = 1000;
constexpr int kTimedOutCalls = 10000;
const std::string kBody = R"({"game": "orvannegames.pzr","adid": "1001","zip": "98104"})";

// The stand-in in this process, for every benchmark of the run.
BenchStandin& TheService() {
    static BenchStandin service;
    return service;
}

// Accepts connections and never answers; closes each once its client has gone.
class SilentServer {
  public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4096);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~SilentServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    void Serve() {
        std::vector<pollfd> fds{{listener_, POLLIN, 0}};
        while (!stop_) {
            ::poll(fds.data(), fds.size(), 20);
            for (std::size_t i = fds.size(); i-- > 1;) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[4096];
                if (::read(fds[i].fd, buffer, sizeof buffer) > 0) continue;
                ::close(fds[i].fd);
                fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
            }
            if (fds[0].revents & POLLIN) {
                const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) fds.push_back({client, POLLIN, 0});
            }
        }
        for (std::size_t i = 1; i < fds.size(); ++i)
            ::close(fds[i].fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::unique_ptr<platform::Engine> MakeEngine(std::unique_ptr<platform::Clock> clock) {
    platform::EngineSettings settings;
    settings.clock = std::move(clock);
    settings.console = platform::Log::Console::None;
    auto engine = std::make_unique<platform::Engine>(std::move(settings));
    platform::AddServiceLayer(*engine);
    engine->AddService<Orvanne::Net::DeploymentSettings>();
    return engine;
}

// An engine as the console client runs it (on the real clock, a frame as soon as an answer arrives),
// its wrapper calling the bench's service through libcurl.
std::unique_ptr<platform::Engine> MakeConsoleEngine() {
    auto engine = MakeEngine(
        std::make_unique<platform::RealClock>(60.0, 0.5, platform::RealClock::Pace::FrameRateOrAnswer));
    (void)platform::Http::Of(*engine).UseNetwork({});
    AWSWrapper::statics(*engine).rootUrl = TheService().baseUrl();
    return engine;
}

AWSRequestModel AdRequest() {
    return AWSRequestModel("/vexlers/getad", "",
                           HeaderMap{{"content-type", "application/json"}, {"x-api-key", "bench-key"}}, kBody,
                           "POST", false, "");
}

void Net_WrapperCalls(benchmark::State& state) {
    auto engine = MakeConsoleEngine();
    AWSWrapper::Statics& wrapper = AWSWrapper::statics(*engine);
    int reported = 0;
    int failed = 0;
    wrapper.onApiCallFinished.Add([&](const AWSResponseModel& response) {
        ++reported;
        failed += response.GetStatusCode() == 200 ? 0 : 1;
    });
    const auto run = [&](int calls) {
        reported = 0;
        for (int i = 0; i < calls; ++i)
            AWSWrapper::ApiCall(*engine, AdRequest());
        while (reported < calls)
            engine->Step();
    };
    run(1);  // the connection is opened once, as the baseline's is
    for (auto _ : state)
        run(kCalls);
    if (failed > 0) state.SkipWithError("calls failed");
    state.SetItemsProcessed(state.iterations() * kCalls);
}

// Calls made straight with libcurl on one reused easy handle, each performed to its end.
class StraightCalls {
  public:
    StraightCalls() : easy_(curl_easy_init()), url_(TheService().baseUrl() + "/vexlers/getad") {
        for (const char* header : {"content-type: application/json", "x-api-key: bench-key",
                                   "Content-Type: application/json", "Expect:"})
            headers_ = curl_slist_append(headers_, header);
        curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, kBody.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(kBody.size()));
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CollectBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CollectBody);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, &head_);
    }
    ~StraightCalls() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(easy_);
    }
    StraightCalls(const StraightCalls&) = delete;
    StraightCalls& operator=(const StraightCalls&) = delete;

    void Call() {
        body_.clear();
        head_.clear();
        long status = 0;
        failed_ += curl_easy_perform(easy_) == CURLE_OK ? 0 : 1;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        failed_ += status == 200 ? 0 : 1;
    }
    int failed() const { return failed_; }

  private:
    static size_t CollectBody(char* data, size_t size, size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    }

    CURL* easy_;
    std::string url_;
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::string head_;
    int failed_ = 0;
};

void Net_CurlCalls(benchmark::State& state) {
    StraightCalls calls;
    calls.Call();
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i)
            calls.Call();
    }
    if (calls.failed() > 0) state.SkipWithError("calls failed");
    state.SetItemsProcessed(state.iterations() * kCalls);
}

constexpr int kSignInCalls = 4;

// A sign-in as the console client makes it: four calls, each made from the answer of the one before.
void Net_SignIn(benchmark::State& state) {
    auto engine = MakeConsoleEngine();
    AWSWrapper::Statics& wrapper = AWSWrapper::statics(*engine);
    int reported = 0;
    int failed = 0;
    wrapper.onApiCallFinished.Add([&](const AWSResponseModel& response) {
        failed += response.GetStatusCode() == 200 ? 0 : 1;
        if (++reported < kSignInCalls) AWSWrapper::ApiCall(*engine, AdRequest());
    });
    const auto signIn = [&] {
        reported = 0;
        AWSWrapper::ApiCall(*engine, AdRequest());
        while (reported < kSignInCalls)
            engine->Step();
    };
    signIn();
    for (auto _ : state)
        signIn();
    if (failed > 0) state.SkipWithError("calls failed");
    state.SetItemsProcessed(state.iterations());
}

// The network's own time for those four calls.
void Net_CurlSignIn(benchmark::State& state) {
    StraightCalls calls;
    calls.Call();
    for (auto _ : state) {
        for (int i = 0; i < kSignInCalls; ++i)
            calls.Call();
    }
    if (calls.failed() > 0) state.SkipWithError("calls failed");
    state.SetItemsProcessed(state.iterations());
}

struct MemoryFigures {
    bool measured = false;
    long long heapBefore = 0;
    long long heapAfter = 0;
    long long residentBefore = 0;
    long long residentAfter = 0;
    int timedOut = 0;
};
MemoryFigures figures;

long long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
    }
    return 0;
}

// Calls to a server that never answers, one after another, each given up after its time-out.
void Net_TimedOutCalls(benchmark::State& state) {
    SilentServer silent;
    // As the program runs with --dt: frames as fast as the CPU allows, so the time-outs pass quickly.
    auto engine = MakeEngine(std::make_unique<platform::FixedStepClock>(0.1));
    (void)platform::Http::Of(*engine).UseNetwork({});
    AWSWrapper::Statics& wrapper = AWSWrapper::statics(*engine);
    wrapper.rootUrl = silent.baseUrl();
    wrapper.timeOut = 0.5f;
    int remaining = 0;
    int timedOut = 0;
    wrapper.onApiCallFinished.Add([&](const AWSResponseModel& response) {
        timedOut += response.isTimeout ? 1 : 0;
        if (--remaining > 0) AWSWrapper::ApiCall(*engine, AdRequest());
    });
    const auto run = [&](int calls) {
        remaining = calls;
        AWSWrapper::ApiCall(*engine, AdRequest());
        while (remaining > 0)
            engine->Step();
    };
    for (auto _ : state) {
        run(kCalls);  // warm-up: pools and caches reach their working size
        figures.heapBefore = static_cast<long long>(mallinfo2().uordblks);
        figures.residentBefore = ResidentKiB();
        timedOut = 0;
        run(kTimedOutCalls);
        figures.heapAfter = static_cast<long long>(mallinfo2().uordblks);
        figures.residentAfter = ResidentKiB();
        figures.timedOut = timedOut;
        figures.measured = true;
    }
    state.counters["heap_growth_bytes"] = static_cast<double>(figures.heapAfter - figures.heapBefore);
    state.SetItemsProcessed(state.iterations() * kTimedOutCalls);
}

// The goal on memory: what the heap holds after the timed-out calls, against what it held before.
constexpr long long kHeapSlackBytes = 64 * 1024;

bool ReportMemory() {
    if (!figures.measured) return true;
    const long long growth = figures.heapAfter - figures.heapBefore;
    const bool met = growth <= kHeapSlackBytes && figures.timedOut == kTimedOutCalls;
    std::printf(
        "\n%d timed-out calls (%d reported timed out): heap in use %lld -> %lld bytes (%+lld), "
        "resident %lld -> %lld KiB (%+lld); goal: heap growth at most %lld bytes  %s\n",
        kTimedOutCalls, figures.timedOut, figures.heapBefore, figures.heapAfter, growth,
        figures.residentBefore, figures.residentAfter, figures.residentAfter - figures.residentBefore,
        kHeapSlackBytes, met ? "met" : "MISSED");
    return met;
}

}  // namespace

// Wall time, and the CPU time of the whole process: the calls span the client's thread and the
// stand-in's, so the calling thread's time alone would leave out half the work.
BENCHMARK(Net_WrapperCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Net_CurlCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Net_WrapperCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(Net_CurlCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(Net_SignIn)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(Net_CurlSignIn)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(Net_TimedOutCalls)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    BenchReport report;
    report.AddRatioGoal("Net_WrapperCalls/min_time:2.000/real_time", "Net_CurlCalls/min_time:2.000/real_time",
                        1.2, "call to the stand-in on loopback");
    report.AddRatioGoal("Net_WrapperCalls/min_time:2.000/process_time",
                        "Net_CurlCalls/min_time:2.000/process_time", 1.2, "call in the process's CPU time");
    report.AddDifferenceGoal("Net_SignIn/min_time:1.000/real_time", "Net_CurlSignIn/min_time:1.000/real_time",
                             5e6, "sign-in of four calls");
    const int missed = report.Run(argc, argv);
    const bool memoryMet = ReportMemory();
    return missed == 0 && memoryMet ? 0 : 1;
}
