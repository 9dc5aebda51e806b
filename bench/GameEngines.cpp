#include "GameEngines.h"

#include "app/AppTypes.h"
#include "app/autoplay/AutoPlayer.h"
#include "game/GameManager.h"
#include "game/OrderedTapsMinigame.h"
#include "localization/Localizer.h"
#include "net/DeploymentSettings.h"
#include "platform/assets/FileAssetSource.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlGraphicsDevice.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FixedStepClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/PresentationLayer.h"

#include <cstdio>

using namespace platform;

std::unique_ptr<Engine> MakeGameEngine() {
    EngineSettings settings;
    settings.console = Log::Console::None;
    settings.clock = std::make_unique<FixedStepClock>(1.0 / 60.0);
    settings.assetSource = std::make_unique<FileAssetSource>(BRELVOX_ASSETS_DIR);
    settings.seed = 11;
    auto engine = std::make_unique<Engine>(std::move(settings));
    AddPresentationLayer(*engine);
    engine->AddService<Orvanne::Net::DeploymentSettings>();
    RegisterAppTypes(engine->types());
    engine->AddSystem(std::make_unique<InputSystem>(*engine));
    Localizer::UseLanguage(*engine, "en");
    return engine;
}

RenderSystem& DrawOffscreen(Engine& engine) {
    auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
    if (!device) std::fprintf(stderr, "no offscreen device: %s\n", device.error().message().c_str());
    return engine.AddSystem(std::make_unique<RenderSystem>(engine, std::move(device).value_or(nullptr)));
}

std::unique_ptr<Engine> MinigameInPlay() {
    auto engine = MakeGameEngine();
    DrawOffscreen(*engine);
    engine->AddSystem(std::make_unique<AutoPlayer>(*engine, AutoPlayer::Options{1.f, 7, {}, {}}, nullptr));
    engine->scenes().LoadScene("Main");
    for (int i = 0; i < 100000; ++i) {
        engine->Step();
        const GameManager* manager = GameManager::instance(*engine);
        const OrderedTapsMinigame* game = manager ? manager->currentGameScene.get() : nullptr;
        if (game && !game->dontAllowInteraction) break;
    }
    return engine;
}
