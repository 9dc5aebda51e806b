#include "platform/assets/Assets.h"
#include "platform/assets/FileAssetSource.h"
#include "platform/assets/MemoryAssetSource.h"
#include "platform/assets/ResourcePath.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Template.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace platform;
using testing_support::TestEngine;

namespace {

TEST(ResourcePathTest, RefusesPathsThatCouldLeaveTheAssetRoot) {
    for (const char* path : {"../secrets", "Sprites/../../etc/passwd", "/etc/passwd", "a//b", "a/", "",
                             "a\\b", "C:/x", "./a", "a/./b", "bad\nname"}) {
        EXPECT_FALSE(ResourcePath::Parse(path)) << path;
    }
    for (const char* path :
         {"ScenePrefabs/TRENCH/Phase2/scene", "WinLose/Inspection_Ending_FailState", "a..b/c"}) {
        EXPECT_TRUE(ResourcePath::Parse(path)) << path;
    }
}

TEST(AssetsTest, RefusedPathIsLoggedAndNeverRead) {
    TestEngine test;
    test.assets().Add("../outside.txt", "secret");
    EXPECT_EQ(test->assets().Load<TextAsset>("../outside"), nullptr);
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Error, "Resource path refused: '../outside': the path would leave the asset root"));
}

TEST(AssetsTest, FileSourceRefusesALinkThatLeadsOutOfTheRoot) {
    const auto base = std::filesystem::temp_directory_path() / ("assets-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base / "root");
    std::filesystem::create_directories(base / "root" / "Real");
    std::filesystem::create_directories(base / "outside");
    std::ofstream(base / "outside.txt") << "secret";
    std::ofstream(base / "outside" / "inner.txt") << "secret too";
    std::ofstream(base / "root" / "inside.txt") << "fine";
    std::ofstream(base / "root" / "Real" / "deeper.txt") << "fine too";
    std::filesystem::create_symlink(base / "outside.txt", base / "root" / "escape.txt");
    std::filesystem::create_directory_symlink(base / "outside", base / "root" / "Away");
    std::filesystem::create_directory_symlink(base / "root" / "Real", base / "root" / "Alias");

    FileAssetSource source(base / "root");
    const struct {
        const char* path;
        AssetSource::Status status;
        std::string_view bytes;
    } cases[] = {
        {"inside.txt", AssetSource::Status::Found, "fine"},
        {"Real/deeper.txt", AssetSource::Status::Found, "fine too"},
        // A folder linked to another inside the root is as good as that folder.
        {"Alias/deeper.txt", AssetSource::Status::Found, "fine too"},
        {"escape.txt", AssetSource::Status::Refused, ""},
        {"Away/inner.txt", AssetSource::Status::Refused, ""},
        {"../outside.txt", AssetSource::Status::Refused, ""},
        {"missing.txt", AssetSource::Status::Missing, ""},
    };
    // Twice: the second time the folders on the way are known already.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            const AssetSource::ReadResult read = source.Read(c.path);
            EXPECT_EQ(read.status, c.status) << c.path << ", round " << round;
            EXPECT_EQ(read.bytes.view(), c.bytes) << c.path << ", round " << round;
        }
    }
    std::filesystem::remove_all(base);
}

TEST(AssetsTest, LoadsAreCachedUntilUnusedAndMissingOnesWarn) {
    TestEngine test;
    test.assets().Add("Strings/en.xml", "<strings/>");
    AssetPtr<TextAsset> first = test->assets().Load<TextAsset>("Strings/en");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), "<strings/>");
    EXPECT_EQ(test->assets().Load<TextAsset>("Strings/en"), first);
    test->assets().UnloadUnused();
    EXPECT_EQ(test->assets().cachedCount(), 1u);
    first.reset();
    test->assets().UnloadUnused();
    EXPECT_EQ(test->assets().cachedCount(), 0u);

    EXPECT_EQ(test->assets().Load<TextAsset>("Strings/fr"), nullptr);
    EXPECT_TRUE(
        test.log().Contains(LogLevel::Warning, "Resource not found: 'Strings/fr' in in-memory assets"));
}

TEST(AssetsTest, SpritesAreFoundBelowTheSpritesFolderToo) {
    TestEngine test;
    test.assets().Add(
        "Sprites/WinLose/Inspection_Ending_WinState.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="8" height="6"/></svg>)");
    const AssetPtr<Sprite> sprite = test->assets().Load<Sprite>("WinLose/Inspection_Ending_WinState");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 8, 6));
    EXPECT_EQ(sprite->texture(), test->assets().Load<Texture>("WinLose/Inspection_Ending_WinState"));
}

// Files in memory, counting what the loader asks of them.
class CountingSource final : public AssetSource {
  public:
    ReadResult Read(const std::string& path) const override {
        ++reads;
        return files.Read(path);
    }
    Status Probe(const std::string& path) const override {
        ++probes;
        return files.Probe(path);
    }
    std::vector<std::string> List(const std::string& folder) const override { return files.List(folder); }
    std::string Describe() const override { return files.Describe(); }
    std::uint64_t revision() const override { return files.revision(); }

    MemoryAssetSource files;
    mutable int probes = 0;
    mutable int reads = 0;
};

TEST(AssetsTest, EachResourcePathIsLookedForOnceUntilTheFilesChange) {
    auto owned = std::make_unique<CountingSource>();
    CountingSource& source = *owned;
    source.files.Add("Sprites/Site/Cone.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    EngineSettings settings;
    settings.assetSource = std::move(owned);
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    Assets& assets = engine.assets();
    RegisterImageLoaders(assets, &Texture::SizeOnly);

    // Images are looked for as .png, .svg and .jpg, at the root and then below Sprites/: the cone is the
    // fifth place tried. Sprites and textures look in the same places, so they share what was found.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(assets.Exists<Sprite>("Site/Cone"));
    AssetPtr<Sprite> sprite = assets.Load<Sprite>("Site/Cone");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(source.probes, 5);
    EXPECT_EQ(source.reads, 1);
    sprite.reset();
    assets.UnloadUnused();
    ASSERT_TRUE(assets.Load<Texture>("Site/Cone"));
    EXPECT_EQ(source.probes, 5);
    EXPECT_EQ(source.reads, 2);

    // Not found is kept too, until a file is added.
    EXPECT_FALSE(assets.Exists<Sprite>("Site/Drum"));
    EXPECT_FALSE(assets.Exists<Texture>("Site/Drum"));
    EXPECT_EQ(source.probes, 11);
    source.files.Add("Site/Drum.jpg", "not looked at by Exists");
    EXPECT_TRUE(assets.Exists<Sprite>("Site/Drum"));
    EXPECT_EQ(source.probes, 14);
}

TEST(AssetsTest, AsyncLoadIsDoneOnlyAtAFrameBoundaryAfterTheWorkRan) {
    TestEngine test;
    test.assets().Add("ScenePrefabs/TRENCH/Phase2/scene.json", R"({"name": "Trench"})");
    const auto request = test->assets().LoadAsync<Template>("ScenePrefabs/TRENCH/Phase2/scene");
    test.Step();
    EXPECT_FALSE(request->isDone());
    test.executor().RunPending();
    EXPECT_FALSE(request->isDone());
    test.Step();
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset()->plan().objects.front().name, "Trench");

    // Cached now: a new request completes at the next frame without any work.
    const auto again = test->assets().LoadAsync<Template>("ScenePrefabs/TRENCH/Phase2/scene");
    EXPECT_FALSE(again->isDone());
    test.Step();
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(again->asset(), request->asset());
}

// Runs each piece of work on a thread of its own, late: as a slow disk would.
class LateExecutor final : public AsyncExecutor {
  public:
    ~LateExecutor() override {
        for (std::thread& worker : workers_)
            worker.join();
    }
    void Post(std::function<void()> work) override {
        workers_.emplace_back([work = std::move(work)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            work();
        });
    }

  private:
    std::vector<std::thread> workers_;
};

TEST(AssetsTest, OnSimulatedTimeALoadAskedForInOneFrameIsDoneWhenTheNextBegins) {
    auto source = std::make_unique<MemoryAssetSource>();
    source->Add("ScenePrefabs/TRENCH/Phase2/scene.json", R"({"name": "Trench"})");
    source->Add("ScenePrefabs/TRENCH/Phase3/scene.json", R"({"name": "Deeper"})");
    EngineSettings settings;
    settings.assetSource = std::move(source);
    settings.executor = std::make_unique<LateExecutor>();
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    engine.assets().CompleteLoadsByNextFrame(true);
    const auto first = engine.assets().LoadAsync<Template>("ScenePrefabs/TRENCH/Phase2/scene");
    const auto second = engine.assets().LoadAsync<Template>("ScenePrefabs/TRENCH/Phase3/scene");
    engine.Step();
    ASSERT_TRUE(first->isDone());
    ASSERT_TRUE(second->isDone());
    EXPECT_EQ(first->asset()->plan().objects.front().name, "Trench");
    EXPECT_EQ(second->asset()->plan().objects.front().name, "Deeper");
}

TEST(AssetsTest, AsyncLoadOfNothingIsDoneWithoutAnAsset) {
    TestEngine test;
    const auto missing = test->assets().LoadAsync<Template>("ScenePrefabs/NONE/Phase0/scene");
    const auto refused = test->assets().LoadAsync<Template>("../escape");
    test.executor().RunPending();
    test.Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(refused->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(refused->asset(), nullptr);
}

TEST(AssetsTest, ListsTextResourcesBelowAFolderByResourcePath) {
    TestEngine test;
    test.assets().Add("Strings/es.xml", "<strings lang=\"es\"/>");
    test.assets().Add("Strings/en.xml", "<strings lang=\"en\"/>");
    test.assets().Add("Strings/en.txt", "wins over en.xml when loaded by path");
    test.assets().Add("Strings/Extra/more.xml", "<strings/>");
    test.assets().Add("Strings/notes", "no extension");
    test.assets().Add("Strings/.hidden.xml", "<strings/>");
    test.assets().Add("Strings/.git/config", "");
    test.assets().Add("StringsElsewhere/x.xml", "<strings/>");
    test.assets().Add("Sprites/Strings/icon.svg", "<svg/>");

    EXPECT_EQ(test->assets().List<TextAsset>("Strings"),
              (std::vector<std::string>{"Strings/Extra/more", "Strings/en", "Strings/es", "Strings/notes"}));

    std::vector<std::string> texts;
    for (const AssetPtr<TextAsset>& text : test->assets().LoadAll<TextAsset>("Strings"))
        texts.push_back(text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"<strings/>", "wins over en.xml when loaded by path",
                                               "<strings lang=\"es\"/>", "no extension"}));

    EXPECT_TRUE(test->assets().List<TextAsset>("Missing").empty());
    EXPECT_TRUE(test->assets().List<TextAsset>("../Strings").empty());
    EXPECT_TRUE(test.log().ContainsFragment("Resource path refused: '../Strings'"));
}

TEST(AssetsTest, FileSourceListsFilesAtAnyDepthAndLeavesOutLinksThatLeaveTheRoot) {
    const auto base = std::filesystem::temp_directory_path() / ("assets-list-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base / "root" / "Strings" / "Nested");
    std::filesystem::create_directories(base / "outside");
    std::ofstream(base / "outside" / "secret.xml") << "secret";
    std::ofstream(base / "root" / "Strings" / "b.xml") << "b";
    std::ofstream(base / "root" / "Strings" / "Nested" / "a.xml") << "a";
    std::filesystem::create_symlink(base / "outside" / "secret.xml",
                                    base / "root" / "Strings" / "escape.xml");
    std::filesystem::create_directory_symlink(base / "outside", base / "root" / "Strings" / "linked");

    FileAssetSource source(base / "root");
    EXPECT_EQ(source.List("Strings"), (std::vector<std::string>{"Strings/Nested/a.xml", "Strings/b.xml"}));
    EXPECT_TRUE(source.List("Missing").empty());
    std::filesystem::remove_all(base);
}

}  // namespace
