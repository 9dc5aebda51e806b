/*
 * Starts the program for the record's tests, plays minigames through the game harness and reads
 * back the statements that the recorder wrote. RecordSession sets up assets, storage and the
 * harness before its recorder, which then follows the game as it is stepped. RunFiles and
 * Statements read through the recorder's own file store. At and ExpectWellFormedRun examine the
 * resulting JSON, whose last statement is the run's and whose others are its minigames'.
 */
#include "record/RecordFixture.h"

#include "StatementRules.h"
#include "net/DeploymentSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "record/RecordTypes.h"
#include "support/ReadFile.h"

#include <fstream>
#include <set>
#include <thread>

using namespace platform;

namespace record_testing {

std::string ReadAsset(const std::string& path) {
    return testing_support::ReadFile(std::filesystem::path(BRELVOX_ASSETS_DIR) / path);
}

std::chrono::system_clock::time_point StartTime() {
    return std::chrono::system_clock::from_time_t(1714552200);
}

RecordSession::RecordSession(const std::filesystem::path& dataFolder,
                             const std::function<void(Engine&)>& prepare) {
    game_testing::RegisterGameSceneTypes(test->types());
    RegisterRecordTypes(test->types());
    // Both languages are loaded whichever one the game speaks, because a statement names its
    // activities in English and Spanish together.
    for (const char* language : {"en", "es"}) {
        for (const char* folder : {"Strings/", "Strings/Record/"}) {
            const std::string path = folder + std::string(language) + ".xml";
            test.assets().Add(path, ReadAsset(path));
        }
    }
    // The harness's parts, named as the catalogue names the real ones.
    test.assets().Add("Strings/Parts/en.xml", R"(<strings lang="en"><item key="Parts/Part0">Guard rail</item>
        <item key="Parts/Part1">Hard hat</item></strings>)");
    test.assets().Add("Strings/Parts/es.xml", R"(<strings lang="es"><item key="Parts/Part0">Barandal</item>
        <item key="Parts/Part1">Casco</item></strings>)");
    test.engine().AddService<Orvanne::Net::DeploymentSettings>();
    StorageSettings storage;
    storage.dataFolder = dataFolder;
    storage.credentials = CredentialStorageKind::Memory;
    const auto opened = Storage::Of(test.engine()).Open(storage);
    // Google Test's fatal assertions need a function that returns void, which a constructor is
    // not, so a failure here is reported and the setup goes on.
    EXPECT_TRUE(opened) << opened.error().message();
    if (prepare) prepare(test.engine());

    // The harness works on the test engine, which is declared before it in the class and so is
    // destroyed after it.
    game_ = std::make_unique<game_testing::GameHarness>(test);
    SceneObject& object = test->scenes().CreateObject("Record");
    // The object stays inactive until the recorder has its controller and its clock, so that it
    // does not start without them.
    object.SetActive(false);
    recorder_ = &object.AddComponent<RunRecorder>();
    recorder_->game = Ref<GameManager>(game_->manager());
    Engine& engine = test.engine();
    // The clock is asked anew each time: at 1.5 s of engine real time it gives 08:30:01.5. It
    // refers to the engine, which must outlive the recorder.
    recorder_->SetWallClock([&engine] {
        return StartTime() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<double>(engine.time().preciseRealTime()));
    });
    object.SetActive(true);
    game_->Step();
}

// A listing that fails gives an empty list, the same as a folder with no runs.
std::vector<std::string> RecordSession::RunFiles() const {
    std::vector<std::string> names;
    const auto found = recorder_->files().Undelivered();
    if (found) names = *found;
    return names;
}

// A file that cannot be read gives null too, like one that is not a JSON array.
Json RecordSession::Statements(const std::string& file) const {
    const auto text = recorder_->files().Read(file);
    if (!text) return Json();
    auto parsed = ParseJson(*text);
    return parsed && parsed->isArray() ? *std::move(parsed) : Json();
}

// A found minigame waits for a tap on Next, so its score panel gets 0.6 s before that tap.
// WaitForPlay comes first because a tap counts only once the minigame is in play.
void RecordSession::PlayOne(bool found) {
    ASSERT_TRUE(game_->WaitForPlay());
    if (found) {
        game_->TapIssue();
        game_->StepSeconds(0.6);
        game_->TapNext();
    } else {
        game_->TapWrongPart();
        // A miss moves on by itself.
        game_->StepSeconds(2.5);
    }
    game_->Step();
}

// Stops at the first minigame that fails fatally. A list too short to end the run leaves it open,
// as a test that restarts midway needs.
void RecordSession::Play(const std::vector<bool>& found) {
    game_->StartRun();
    for (const bool hit : found)
        ASSERT_NO_FATAL_FAILURE(PlayOne(hit));
}

// The condition is checked before the first step, so one that already holds costs no frame. The
// deadline runs on the machine's steady clock, not on engine time, and the sleep gives work
// outside the frames time to finish.
bool RecordSession::StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        game_->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Returns null unless there is exactly one file, and ExpectWellFormedRun then stops at its first
// assertion.
Json RecordFixture::OnlyRun() const {
    const std::vector<std::string> files = RunFiles();
    EXPECT_EQ(files.size(), 1u);
    return files.size() == 1 ? Statements(files.front()) : Json();
}

// Takes one step of the path at a time: in "0.context.registration" the 0 indexes the array, then
// two members are looked up by name. An empty path gives the value itself. The result refers into
// `json`, which must outlive it; a step into an array must be a number, or std::stoul throws.
const Json& At(const Json& json, std::string_view path) {
    static const Json kNull;
    const Json* at = &json;
    while (!path.empty() && at) {
        const std::size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        if (at->isArray()) {
            const std::size_t index = static_cast<std::size_t>(std::stoul(std::string(step)));
            at = index < at->size() ? &(*at)[index] : nullptr;
        } else {
            at = at->Find(step);
        }
    }
    return at ? *at : kNull;
}

void ExpectWellFormedRun(const Json& statements) {
    static constexpr const char* kRunActivity = "https://orvannegames.com/xapi/pzr/run";
    ASSERT_TRUE(statements.isArray());
    ASSERT_GT(statements.size(), 0u);
    std::set<std::string> ids;
    const std::string registration = At(statements, "0.context.registration").AsString();
    EXPECT_TRUE(standin::StatementRules::IsUuid(registration)) << registration;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Json& statement = statements[i];
        const auto problem = standin::StatementRules::Check(statement);
        // The message is built only when the check fails, so the problem is read only when there
        // is one.
        EXPECT_FALSE(problem) << "statement " << i << ": " << *problem << "\n" << statement.Dump();
        ids.insert(At(statement, "id").AsString());
        EXPECT_EQ(At(statement, "context.registration").AsString(), registration) << "statement " << i;
        // The run's statement is written last, after those of its minigames, so its place in the
        // array tells it apart.
        const bool isRun = i + 1 == statements.size();
        if (isRun) {
            EXPECT_EQ(At(statement, "object.id").AsString(), kRunActivity);
        } else {
            // The issue part's activity lies below its minigame's, and the run groups them all.
            const std::string minigame = At(statement, "context.contextActivities.parent.0.id").AsString();
            EXPECT_TRUE(At(statement, "object.id").AsString().starts_with(minigame + "/parts/"))
                << "statement " << i;
            EXPECT_EQ(At(statement, "context.contextActivities.grouping.0.id").AsString(), kRunActivity)
                << "statement " << i;
        }
    }
    // A set keeps equal ids once, so 19 statements with one id repeated would leave 18.
    EXPECT_EQ(ids.size(), statements.size());
}

}  // namespace record_testing
