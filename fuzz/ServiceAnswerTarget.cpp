// Arbitrary bytes as every answer the platform's service and its image host could give: each request of
// a sign-in, the events, the certificate and an ad is answered with them, and so is every request that
// the answers lead to (the profile, the registration, badge images), for a few frames.

#include "FuzzTargets.h"
#include "account/AccountLink.h"
#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/GoogleGeoCodeResponse.h"
#include "net/SecretRedaction.h"
#include "net/WebComms.h"
#include "platform/http/Http.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/ManualExecutor.h"
#include "platform/system/ServiceLayer.h"

#include <memory>
#include <string>

using Orvanne::Net::WebComms;

void fuzzing::ServiceAnswer(std::string_view bytes) {
    platform::EngineSettings settings;
    settings.clock = std::make_unique<platform::ManualClock>(0.1);
    settings.executor = std::make_unique<platform::ManualExecutor>();
    settings.console = platform::Log::Console::None;
    platform::Engine engine(std::move(settings));
    platform::AddServiceLayer(engine);
    engine.AddService<Orvanne::Net::DeploymentSettings>();
    auto client = std::make_unique<platform::ScriptedHttpClient>();
    const std::string body(bytes);
    client->SetResponder([&body](const platform::ScriptedHttpClient::Sent&) {
        return platform::ScriptedHttpClient::Reply{200, body, {}};
    });
    platform::Http::Of(engine).Install(std::move(client));
    Orvanne::Net::AWSWrapper::statics(engine).rootUrl = "https://api.fuzz";
    Orvanne::Brelvox::AccountLink::Install(engine);
    WebComms::Init(engine);

    WebComms::BasicLogin(engine, "fuzz@example.com", "password");
    WebComms::RequestRefreshToken(engine);
    WebComms::SendGameData(engine, R"("events":[])");
    WebComms::SendCertificateEmail(engine, "fuzz@example.com", "Fuzz", "vx");
    WebComms::SendGetAdRequest(engine, "1001");
    for (int frame = 0; frame < 12; ++frame)
        engine.Step();

    // The readers the dispatch reaches only in some orders, and the geocoding answer.
    Orvanne::Brelvox::CurrentVexler::ParseUserData(engine, body);
    Orvanne::Brelvox::EventManagerBase::ParseEventReturnData(engine, body);
    (void)Orvanne::Net::GoogleGeoCodeResponse::FromJson(body);
    (void)Orvanne::Net::SecretRedaction::Redact(body);
    engine.Step();
}
