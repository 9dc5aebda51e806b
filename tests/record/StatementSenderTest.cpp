#include "StandinServer.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/LrsCredentials.h"
#include "platform/http/Http.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/runtime/Engine.h"
#include "record/RecordFixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <thread>

using namespace platform;
using record_testing::RecordSession;
using testing_support::TemporaryFolder;

namespace {

// A run played this way makes four statements, which is where the 4 for one run and the 8 for two
// come from in the tests below.
const std::vector<bool> kThreeMisses{false, false, false};

int LinesWith(RecordSession& session, LogLevel level, const std::string& fragment) {
    const auto lines = session.test.log().Texts(level);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

// Where the settings point the record, with what key and secret, and the transport it goes through.
void Configure(Engine& engine, const std::string& endpoint, const std::string& secret,
               std::int64_t retries = 3) {
    Orvanne::Net::DeploymentSettings settings;
    settings.apiBase = endpoint;
    settings.apiKey = "platform-key";
    settings.lrsEndpoint = endpoint;
    settings.lrsRetries = retries;
    settings.Apply(engine);
    // Frames step far faster than the network answers; nothing here is meant to time out.
    Orvanne::Net::AWSWrapper::statics(engine).timeOut = 1e6f;
    // An empty secret leaves the store named but without credentials, the state that the last test
    // needs.
    if (!secret.empty()) {
        const auto stored = Orvanne::Net::LrsCredentials::Store(engine, "key", secret);
        EXPECT_TRUE(stored);
    }
}

// Starts of the program against the stand-in's learning record store on loopback.
class LrsPath : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartStore()); }

    // Also called in the middle of a test to bring the store back after Stop, on the same
    // storeData folder. The fatal assertion only leaves this function, which is why callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    void StartStore() {
        standin::StandinOptions options;
        options.dataDir = storeData.path();
        options.apiKey = "platform-key";
        options.lrsKey = "key";
        options.lrsSecret = "secret";
        server = std::make_unique<standin::StandinServer>(options);
        const auto started = server->Start();
        ASSERT_TRUE(started) << started.error().message();
    }
    std::unique_ptr<RecordSession> Start(const std::string& secret = "secret", std::int64_t retries = 3) {
        // Asked for at each start, because StartStore may have put another server in place since
        // the last one.
        const std::string endpoint = server->baseUrl();
        return std::make_unique<RecordSession>(
            data.path(), [&](Engine& engine) { Configure(engine, endpoint, secret, retries); });
    }
    // Runs played while no store is named, so that they wait in the data folder; their files, oldest
    // first.
    std::vector<std::string> KeepRunsOffline(int count) {
        // No settings are passed, so no store is named. The session ends with this function, which
        // leaves the folder free for the start that follows.
        RecordSession offline(data.path());
        for (int run = 0; run < count; ++run) {
            if (run > 0) {
                // The two seconds of frames let the reset play out before the next run is begun;
                // the first run needs neither.
                offline.game().manager().ResetButton_OnClick();
                offline.game().StepSeconds(2);
            }
            offline.Play(kThreeMisses);
            // Play reports failure through a fatal assertion, and the macro that would pass it on
            // cannot be used in a function that returns a value.
            if (HasFatalFailure()) break;  // the caller finds fewer runs than it asked for
        }
        return offline.RunFiles();
    }
    std::filesystem::path Statements() const { return data / "statements"; }
    std::size_t Stored(const std::string& registration = {}) {
        // Without a registration the statements are counted over the runs together. The limit is
        // far above the 8 that the tests reach, so the count is not cut short.
        standin::StatementQuery query;
        query.registration = registration;
        query.limit = 1000;
        return server->store().Statements(query).size();
    }
    // Both halves are needed: nothing is being sent before a send begins or after one fails, and
    // with several runs the first line appears while others are still on their way. One line is
    // logged for each run taken.
    static bool Took(RecordSession& session, int runs = 1) {
        return !session.recorder().sending() &&
               LinesWith(session, LogLevel::Message, "The learning record store took the statements") >= runs;
    }

    // Members are destroyed in reverse order, so the server goes before the folder it stores in.
    TemporaryFolder data;
    TemporaryFolder storeData;
    std::unique_ptr<standin::StandinServer> server;
};

TEST_F(LrsPath, ARunIsSentOnceWhenItEndsAndNotAgainAtTheNextStart) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return Took(*session); }));
    const std::string registration = session->recorder().lastRun()->registration;
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_TRUE(session->RunFiles().empty());
    EXPECT_TRUE(session->test.log().Contains("Sending 1 recorded run to the learning record store at " +
                                             server->baseUrl()));

    session.reset();
    auto later = Start();
    // There is no event to wait for when nothing should happen, so a second of frames gives an
    // unwanted send time to show in the log.
    later->game().StepSeconds(1);
    EXPECT_EQ(LinesWith(*later, LogLevel::Message, "Sending"), 0);
    EXPECT_EQ(Stored(), 4u);
}

TEST_F(LrsPath, ARunKeptWhileTheStoreIsDownGoesAtTheNextStart) {
    // The server object stays after Stop, so Start can still ask it for the address, where there
    // is no answer now.
    server->Stop();
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil(
        [&] { return LinesWith(*session, LogLevel::Warning, "did not take the run") > 0; }));
    const std::string registration = session->recorder().lastRun()->registration;
    const std::vector<std::string> kept = session->RunFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(session->test.log().Contains(
        LogLevel::Warning, "The learning record store at " + server->baseUrl() + " did not take the run " +
                               kept[0] + " (no answer): it stays in " + (data / "statements").string() +
                               ", to be sent again later"));

    session.reset();
    ASSERT_NO_FATAL_FAILURE(StartStore());
    auto later = Start();
    ASSERT_TRUE(later->StepUntil([&] { return Took(*later); }));
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_TRUE(later->RunFiles().empty());
}

TEST_F(LrsPath, ARunSentAgainAfterItsAnswerWasLostIsNotDuplicated) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return Took(*session); }));
    const std::string registration = session->recorder().lastRun()->registration;
    session.reset();
    // As if the program had ended between the store's answer and noting it.
    data.Write("statements/delivered.json", "[]");

    auto later = Start();
    // This wait shows that the run really was sent a second time; only then do the unchanged
    // counts below say that the store recognised its statements.
    ASSERT_TRUE(later->StepUntil([&] { return Took(*later); }));
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_EQ(Stored(), 4u);
}

TEST_F(LrsPath, RefusedCredentialsAreReportedOnceAndTheRunsWaitForTheRightOnes) {
    auto session = Start("wrong");
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return LinesWith(*session, LogLevel::Error, "refused") > 0; }));
    EXPECT_EQ(
        LinesWith(*session, LogLevel::Error,
                  "The learning record store at " + server->baseUrl() +
                      " refused the statements of the run " + session->RunFiles().front() +
                      " (HTTP 401), check its key and secret (brelvox lrs-credentials KEY): it stays in " +
                      (data / "statements").string()),
        1);

    // A second run in the same start is kept, and nothing more is said or sent.
    session->game().manager().ResetButton_OnClick();
    session->game().StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    session->game().StepSeconds(2);
    EXPECT_EQ(LinesWith(*session, LogLevel::Error, "refused"), 1);
    // A refusal over credentials stops the sending for this start but not the recording, so the
    // second run joins the first on disk.
    EXPECT_EQ(session->RunFiles().size(), 2u);
    EXPECT_EQ(Stored(), 0u);

    session.reset();
    auto later = Start("secret");
    ASSERT_TRUE(later->StepUntil([&] { return Took(*later, 2); }));
    EXPECT_EQ(Stored(), 8u);
    EXPECT_TRUE(later->test.log().Contains("Sending 2 recorded runs to the learning record store at " +
                                           server->baseUrl()));
}

// A file of two gibibytes that takes no room on disk.
std::filesystem::path SparseFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    // Lengthening an empty file by ftruncate leaves a hole instead of written blocks. The shift is
    // done in off_t, as 2 << 30 does not fit an int; the result, 2147483648, is the size the log
    // line in the table below quotes.
    EXPECT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
    ::close(fd);
    return path;
}

void Replace(const std::filesystem::path& file, const std::function<void()>& make) {
    // mkfifo and create_symlink fail when the name is taken, so it is freed first.
    std::filesystem::remove(file);
    make();
}

// What may stand under a run file's name instead of a run, and the reason the log gives for it.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& scratch)> apply;
    const char* reason;
};

std::string Content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// Some rows spoil the content and some put another kind of thing under the name. The latter have
// to be recognised before reading: opening a FIFO without a writer blocks, /dev/zero has no end,
// and the huge file would fill two gibibytes of memory. The links are reported as links whatever
// they point at, so the check looks at the name itself and does not follow it.
const Damage kDamages[] = {
    {"CutShort", [](const auto& file, const auto&) { Write(file, Content(file).substr(0, 100)); },
     "it is not JSON"},
    {"AnEmptyArray", [](const auto& file, const auto&) { Write(file, "[]"); }, "it holds no statements"},
    {"OneFlippedByte",
     [](const auto& file, const auto&) {
         std::string bytes = Content(file);
         // A leading '[' is 0x5B and becomes 0x5A, 'Z', which cannot begin a JSON text.
         bytes[0] = static_cast<char>(bytes[0] ^ 0x01);
         Write(file, bytes);
     },
     "it is not JSON"},
    {"AnEmptyFile", [](const auto& file, const auto&) { Write(file, ""); }, "it is not JSON"},
    {"ObjectsOtherThanStatements", [](const auto& file, const auto&) { Write(file, "[1, 2]"); },
     "it holds something other than statements"},
    {"AFifo", [](const auto& file, const auto&) { Replace(file, [&] { ::mkfifo(file.c_str(), 0600); }); },
     "is a FIFO, not a regular file"},
    {"ALinkToAFifo",
     [](const auto& file, const auto& scratch) {
         ::mkfifo((scratch / "fifo").c_str(), 0600);
         Replace(file, [&] { std::filesystem::create_symlink(scratch / "fifo", file); });
     },
     "is a symbolic link, not a regular file"},
    {"ALinkToDevZero",
     [](const auto& file, const auto&) {
         Replace(file, [&] { std::filesystem::create_symlink("/dev/zero", file); });
     },
     "is a symbolic link, not a regular file"},
    {"ALinkToAHugeFile",
     [](const auto& file, const auto& scratch) {
         const auto huge = SparseFile(scratch / "huge.json");
         Replace(file, [&] { std::filesystem::create_symlink(huge, file); });
     },
     "is a symbolic link, not a regular file"},
    {"AHugeFile", [](const auto& file, const auto&) { Replace(file, [&] { SparseFile(file); }); },
     "holds 2147483648 bytes, more than the 4 MiB such a file may hold"},
};

class DamagedRun : public LrsPath, public ::testing::WithParamInterface<Damage> {
  protected:
    // Holds link targets outside the data folder, so that the run's name is the only thing changed
    // there.
    TemporaryFolder scratch;
};

// Three runs wait offline and the oldest is damaged: the other two reach the store, the damaged one is
// moved out of the way with a line that names it and says why, and the next start has nothing to say.
TEST_P(DamagedRun, DoesNotHoldBackTheOthers) {
    const std::vector<std::string> kept = KeepRunsOffline(3);
    ASSERT_EQ(kept.size(), 3u);
    // The list is oldest first, so the damaged run is the first one in the sender's way.
    const std::filesystem::path damaged = Statements() / kept[0];
    GetParam().apply(damaged, scratch.path());

    auto session = Start();
    ASSERT_TRUE(session->StepUntil([&] { return Took(*session, 2); })) << session->test.log().Texts().back();
    EXPECT_EQ(Stored(), 8u);
    EXPECT_TRUE(session->RunFiles().empty());
    const std::vector<std::string> errors = session->test.log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string line = errors[0];
    // Beginning and end are compared exactly, while the reason only has to occur somewhere in the
    // line, which leaves the wording around it free.
    const std::string prefix = "The recorded run " + damaged.string() + " cannot be sent: ";
    EXPECT_EQ(line.substr(0, prefix.size()), prefix) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(". It is moved to " + (Statements() / "damaged" / kept[0]).string())) << line;
    std::error_code ignored;
    // symlink_status looks at the entry itself. A plain exists would follow a link and answer for
    // its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(damaged, ignored)));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Statements() / "damaged" / kept[0])));

    session.reset();
    auto later = Start();
    later->game().StepSeconds(1);
    EXPECT_TRUE(later->test.log().Texts(LogLevel::Error).empty());
    EXPECT_EQ(LinesWith(*later, LogLevel::Message, "Sending"), 0);
    EXPECT_EQ(Stored(), 8u);
}

INSTANTIATE_TEST_SUITE_P(RunFiles, DamagedRun, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// What a kill in the middle of writing the statements folder can leave, and what the next start makes
// of it: a temporary file that is whole and has no file under its target's name is finished; any other
// one is removed.
struct Interrupted {
    const char* name;
    // Turns the folder holding one kept run (`run`, with its statements `text`) into what the kill left.
    std::function<void(const std::filesystem::path& folder, const std::string& run, const std::string& text)>
        leave;
    std::size_t stored;  // statements the store holds after the start
};

const Interrupted kInterrupted[] = {
    {"AWholeRunNotYetRenamed",
     [](const auto& folder, const auto& run, const auto&) {
         std::filesystem::rename(folder / run, folder / (run + ".tmp-Ab12Cd"));
     },
     4},
    {"ARunCutShort",
     [](const auto& folder, const auto& run, const auto& text) {
         std::filesystem::remove(folder / run);
         Write(folder / (run + ".tmp-Ab12Cd"), text.substr(0, text.size() / 2));
     },
     0},
    {"AnEmptyTemporaryFile",
     [](const auto& folder, const auto& run, const auto&) {
         std::filesystem::remove(folder / run);
         Write(folder / (run + ".tmp-Ab12Cd"), "");
     },
     0},
    {"AWholeCopyBesideTheRun",
     [](const auto& folder, const auto& run, const auto& text) {
         Write(folder / (run + ".tmp-Ab12Cd"), text);
     },
     4},
    {"TheFirstDeliveredListNotYetRenamed",
     [](const auto& folder, const auto& run, const auto&) {
         // Finishing this file makes it delivered.json, which lists the run as already taken. The
         // run is therefore not sent although its own file is whole, hence 0.
         Write(folder / "delivered.json.tmp-Ab12Cd", "[\"" + run + "\"]");
     },
     0},
    {"ALinkUnderATemporaryName",
     [](const auto& folder, const auto&, const auto&) {
         // A link is removed and not read, since /dev/zero would not end; the kept run beside it
         // goes as usual.
         std::filesystem::create_symlink("/dev/zero", folder / "run-x.json.tmp-Ab12Cd");
     },
     4},
};

class InterruptedWrite : public LrsPath, public ::testing::WithParamInterface<Interrupted> {};

TEST_P(InterruptedWrite, IsFinishedOrRemovedAtTheNextStart) {
    const std::vector<std::string> kept = KeepRunsOffline(1);
    ASSERT_EQ(kept.size(), 1u);
    // The text is read before leave is called, so a row may delete the file and still write part
    // of it back.
    GetParam().leave(Statements(), kept[0], Content(Statements() / kept[0]));

    auto session = Start();
    // Some rows store nothing and log no taken run, so Took cannot be the thing waited for. The
    // frames come first because sending() is also false before the start has begun to send.
    session->game().StepSeconds(1);
    ASSERT_TRUE(session->StepUntil([&] { return !session->recorder().sending(); }));
    EXPECT_EQ(Stored(), GetParam().stored);
    for (const auto& entry : std::filesystem::directory_iterator(Statements()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_TRUE(session->test.log().Texts(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(StatementsFolder, InterruptedWrite, ::testing::ValuesIn(kInterrupted),
                         [](const auto& info) { return std::string(info.param.name); });

// A run the store refuses for what it holds is reported once with the store's words, does not keep the
// others back, and is sent again only as often as the settings allow.
TEST_F(LrsPath, ARefusedRunIsRetriedAsOftenAsAllowedWhileTheOthersGo) {
    const std::vector<std::string> kept = KeepRunsOffline(3);
    ASSERT_EQ(kept.size(), 3u);
    // Still a run to look at, but not one the store takes: its first statement misnames its actor.
    const std::filesystem::path refused = Statements() / kept[0];
    // Just the first match is replaced, so it is statement 0 that is refused, as the message below
    // says, and the file is still valid JSON and not set aside as damaged. Content has read the
    // file before Write truncates it.
    Write(refused, std::regex_replace(Content(refused), std::regex("\"actor\":"),
                                      "\"actress\":", std::regex_constants::format_first_only));

    // One retry allowed: this start makes the first attempt, the second start the last one, and
    // the third sends nothing.
    auto first = Start("secret", 1);
    ASSERT_TRUE(first->StepUntil([&] { return Took(*first, 2); }));
    EXPECT_EQ(Stored(), 8u);
    const std::vector<std::string> errors = first->test.log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The learning record store at " + server->baseUrl() +
                             " refused the statements of the run " + kept[0] +
                             " (HTTP 400: Statement 0: statement: has a member \"actress\" that xAPI does "
                             "not define there): it stays in " +
                             Statements().string() + ", to be sent again at most 1 more time");
    EXPECT_EQ(first->RunFiles(), std::vector<std::string>{kept[0]});

    first.reset();
    auto second = Start("secret", 1);
    // The count of attempts has outlived the first session, as this one reports two in all. The
    // repeat is a warning without the store's words, and no new error.
    ASSERT_TRUE(second->StepUntil(
        [&] { return LinesWith(*second, LogLevel::Warning, "again (2 times in all)") == 1; }));
    EXPECT_TRUE(second->test.log().Contains(
        LogLevel::Warning, "The learning record store at " + server->baseUrl() + " refused the run " +
                               kept[0] + " again (2 times in all): it stays in " + Statements().string() +
                               " and is not sent again"));
    EXPECT_TRUE(second->test.log().Texts(LogLevel::Error).empty());

    second.reset();
    auto third = Start("secret", 1);
    third->game().StepSeconds(1);
    EXPECT_EQ(LinesWith(*third, LogLevel::Message, "Sending"), 0);
    // Giving up on a run does not delete it.
    EXPECT_TRUE(std::filesystem::exists(refused));
    EXPECT_EQ(Stored(), 8u);
}

// A run whose file cannot be written still reaches the store, from memory, and the log says it was not
// kept.
TEST_F(LrsPath, ARunThatCannotBeWrittenIsSentFromMemory) {
    // With a file under that name the folder cannot be created, so writing the run fails.
    data.Write("statements", "a file where the folder of runs should be");
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return Took(*session); }));
    const std::string registration = session->recorder().lastRun()->registration;
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_TRUE(session->test.log().ContainsFragment("The run's record was not kept on disk: "));
    EXPECT_TRUE(session->test.log().ContainsFragment(registration + ".json, which was not kept on disk"));
}

// A store on loopback that gives every request the same raw answer, whatever it asks.
class RawAnswerStore {
  public:
    explicit RawAnswerStore(std::string answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Port 0 lets the system pick a free one; getsockname then writes the chosen port back
        // into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listener_, 8), 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, since Serve uses the listener. A client may connect even before the thread
        // runs: listen has been called, so the connection waits in the queue.
        thread_ = std::thread([this] { Serve(); });
    }
    // shutdown wakes a thread blocked in accept, which then returns an error and ends Serve.
    // Without it join could wait for good; closing the descriptor alone does not wake accept on
    // Linux.
    ~RawAnswerStore() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    void Serve() {
        for (;;) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            // The request is read up to the end of its headers and its body, then answered.
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            const std::size_t lengthAt = request.find("Content-Length: ");
            const std::size_t bodyAt = request.find("\r\n\r\n");
            if (lengthAt != std::string::npos && bodyAt != std::string::npos) {
                // The header's name with its colon and space is 16 characters, and 4 more skip the
                // blank line that ends the headers. With bodyAt 200 and a length of 50 the whole
                // request is 254 bytes. It is read to the end because closing a socket with unread
                // data can reset the connection and lose the answer.
                const std::size_t wanted = std::stoul(request.substr(lengthAt + 16)) + bodyAt + 4;
                while (request.size() < wanted) {
                    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                    if (got <= 0) break;
                    request.append(buffer, static_cast<std::size_t>(got));
                }
            }
            for (std::size_t sent = 0; sent < answer_.size();) {
                // send may take part of the bytes, so it is repeated from where it stopped. A
                // client that gives up on an oversized answer closes early; MSG_NOSIGNAL turns the
                // SIGPIPE that would end the test program into an error that stops the loop.
                const ssize_t wrote =
                    ::send(connection, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) break;
                sent += static_cast<std::size_t>(wrote);
            }
            ::close(connection);
        }
    }

    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

struct CutOffAnswer {
    const char* name;
    std::string answer;
};

// Both answers say 200 and are otherwise well formed, so their size is the sole reason to turn
// them down: 1048576 bytes of padding in a header, or a body of 9437184 spaces that matches its
// Content-Length.
const CutOffAnswer kCutOffAnswers[] = {
    {"HeadersTooLarge", "HTTP/1.1 200 OK\r\nX-Padding: " + std::string(1 << 20, 'x') +
                            "\r\nContent-Length: 2\r\nConnection: close\r\n\r\n[]"},
    {"BodyTooLarge", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(9 << 20) +
                         "\r\nConnection: close\r\n\r\n" + std::string(9 << 20, ' ')},
};

class CutOffStoreAnswer : public ::testing::TestWithParam<CutOffAnswer> {};

// One rule for what counts as delivered: the store's whole answer with a 2xx status. An answer cut off
// for its size, in its headers or in its body, leaves the run to be sent again.
TEST_P(CutOffStoreAnswer, LeavesTheRunToBeSentAgain) {
    // Declared before the session, so it outlives the session's connections.
    RawAnswerStore store(GetParam().answer);
    TemporaryFolder data;
    RecordSession session(data.path(), [&](Engine& engine) { Configure(engine, store.baseUrl(), "secret"); });
    ASSERT_NO_FATAL_FAILURE(session.Play(kThreeMisses));
    ASSERT_TRUE(session.StepUntil([&] { return !session.recorder().sending(); }));
    EXPECT_EQ(session.RunFiles().size(), 1u);
    EXPECT_EQ(LinesWith(session, LogLevel::Warning, "did not take the run"), 1);
    EXPECT_EQ(LinesWith(session, LogLevel::Message, "took the statements"), 0);
}

INSTANTIATE_TEST_SUITE_P(LrsAnswers, CutOffStoreAnswer, ::testing::ValuesIn(kCutOffAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// The same path through a scripted transport: what the request carries, and the answers the stand-in
// does not give.
class LrsRequest : public ::testing::Test {
  protected:
    std::unique_ptr<RecordSession> Start(const std::string& secret = "secret") {
        return std::make_unique<RecordSession>(data.path(), [&](Engine& engine) {
            auto client = std::make_unique<ScriptedHttpClient>();
            // The pointer is taken before ownership moves to the engine's Http. It is good for as
            // long as the session lives, and a further Start replaces it.
            http = client.get();
            Http::Of(engine).Install(std::move(client));
            Configure(engine, "https://lrs.example.com/xapi", secret);
        });
    }

    TemporaryFolder data;
    ScriptedHttpClient* http = nullptr;
};

TEST_F(LrsRequest, CarriesTheVersionAndBasicAuthorizationButNeverThePlatformsKey) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_EQ(http->sent().size(), 1u);
    const ScriptedHttpClient::Sent& sent = http->last();
    EXPECT_EQ(sent.url(), "https://lrs.example.com/xapi/statements");
    EXPECT_FALSE(sent.isGet());
    // The whole list is compared, so a header too many fails as well. Configure sets platform-key
    // as the platform's key, and it must not turn up here.
    const HttpHeaderList expected{{"X-Experience-API-Version", "1.0.3"},
                                  {"Authorization", "Basic a2V5OnNlY3JldA=="},
                                  {"x-api-key", ""},
                                  {"Content-Type", "application/json"}};
    EXPECT_EQ(sent.headers, expected);
    const std::vector<std::string> files = session->RunFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(sent.body, *session->recorder().files().Read(files[0]));
    // None of it reaches the log.
    for (const std::string& line : session->test.log().Texts())
        EXPECT_EQ(line.find("a2V5OnNlY3JldA"), std::string::npos) << line;
}

TEST_F(LrsRequest, AConflictMeansTheStoreHoldsTheRunAndAServerErrorKeepsIt) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    // The first argument is the request's place in the order of sending, counted from 0.
    http->Respond(0, 500, R"({"message": "busy"})");
    // A response is handled while frames run, hence the steps after each one.
    session->game().Step(2);
    EXPECT_TRUE(session->test.log().ContainsFragment("(HTTP 500): it stays in"));
    EXPECT_EQ(session->RunFiles().size(), 1u);

    session->game().manager().ResetButton_OnClick();
    session->game().StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    // The next run's end tries again, oldest first.
    ASSERT_EQ(http->sent().size(), 2u);
    // 409 counts as delivered, so the sender goes on to the next run; a 500 would have left this
    // one waiting.
    http->Respond(1, 409, R"({"message": "taken"})");
    session->game().Step(2);
    ASSERT_EQ(http->sent().size(), 3u);
    http->Respond(2, 200, "[]");
    session->game().Step(2);
    EXPECT_TRUE(
        session->test.log().ContainsFragment("The learning record store already holds the statements"));
    EXPECT_TRUE(session->RunFiles().empty());
}

// How the store answered a run's statements, and the line the log says of it.
struct StoreAnswer {
    const char* name;
    // Gets the session too, because a time-out is made by letting time pass and not by a response.
    std::function<void(ScriptedHttpClient&, RecordSession&)> answer;
    LogLevel level;
    // What follows "The learning record store at https://lrs.example.com/xapi ", with RUN for the run's
    // file and FOLDER for the folder it stays in.
    std::string said;
};

void PrintTo(const StoreAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

// Replaces the first occurrence only, case included, so "RUN" passes over "run". The text has to
// contain it: otherwise find gives npos and replace throws out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class LrsAnswer : public LrsRequest, public ::testing::WithParamInterface<StoreAnswer> {};

// The run stays on disk, and the line tells refused credentials from a store that could not be reached
// and from one too slow to answer.
TEST_P(LrsAnswer, IsReportedForWhatItWasAndTheRunStays) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_EQ(http->sent().size(), 1u);
    GetParam().answer(*http, *session);
    session->game().Step(2);

    const std::vector<std::string> files = session->RunFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string line =
        "The learning record store at https://lrs.example.com/xapi " +
        Replaced(Replaced(GetParam().said, "RUN", files[0]), "FOLDER", (data / "statements").string());
    // Comparing the full list demands exactly one such line at this level, with nothing else about
    // the store beside it.
    std::vector<std::string> aboutTheStore;
    for (const std::string& text : session->test.log().Texts(GetParam().level))
        if (text.starts_with("The learning record store")) aboutTheStore.push_back(text);
    EXPECT_EQ(aboutTheStore, std::vector<std::string>{line});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LrsAnswer,
    ::testing::Values(
        StoreAnswer{
            "ForbiddenPointsAtTheKeyAndSecret",
            [](ScriptedHttpClient& http, RecordSession&) { http.Respond(0, 403, R"({"message": "no"})"); },
            LogLevel::Error,
            "refused the statements of the run RUN (HTTP 403), check its key and secret (brelvox "
            "lrs-credentials KEY): it stays in FOLDER"},
        StoreAnswer{
            "NoAnswer",
            [](ScriptedHttpClient& http, RecordSession&) { http.Fail(0, "Could not connect to server"); },
            LogLevel::Warning,
            "did not take the run RUN (no answer): it stays in FOLDER, to be sent again later"},
        StoreAnswer{"AnAnswerTooSlowToWaitFor",
                    [](ScriptedHttpClient&, RecordSession& session) {
                        // Configure set a limit far out of reach; it is lowered to one second
                        // after the request has gone out, and 1.5 seconds of frames then pass it.
                        // The scripted client gives no answer.
                        Orvanne::Net::AWSWrapper::statics(session.engine()).timeOut = 1.f;
                        session.game().StepSeconds(1.5);
                    },
                    LogLevel::Warning,
                    "did not take the run RUN (timed out): it stays in FOLDER, to be sent again later"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LrsRequest, WithoutCredentialsNothingIsSentAndTheLogSaysHowToGiveThemOnce) {
    auto session = Start("");
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    session->game().manager().ResetButton_OnClick();
    session->game().StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(session->Play({false}));
    // The second run is ended from the pause menu after one miss, and it is kept like a finished
    // one.
    session->game().manager().ResetButton_PauseMenu_OnTap();
    session->game().StepSeconds(2);
    EXPECT_TRUE(http->sent().empty());
    // Two runs ended without credentials, but the hint is given once.
    EXPECT_EQ(
        LinesWith(*session, LogLevel::Warning, "has no key and secret here (brelvox lrs-credentials KEY"), 1);
    EXPECT_EQ(session->RunFiles().size(), 2u);
}

}  // namespace
