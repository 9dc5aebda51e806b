#include "net/ImageDownload.h"

#include "net/DeploymentSettings.h"
#include "platform/http/Http.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitInstruction.h"

#include <algorithm>

namespace Orvanne::Net {

platform::Routine ImageDownload::Fetch(platform::Engine& engine, std::string url, Outcome& outcome) {
    using Kind = Outcome::Kind;
    if (!platform::HttpUrl::IsHttpOrHttps(url)) {
        outcome = {Kind::Refused, nullptr, "only http and https addresses are fetched"};
        co_return;
    }
    platform::HttpTransfer transfer = platform::Http::Of(engine).client().Get(url);
    float waited = 0.f;
    while (!transfer->isDone() && waited <= kTimeOutSeconds) {
        waited += engine.time().realDeltaTime();
        co_await platform::Wait::NextFrame();
    }
    if (!transfer->isDone()) {
        transfer->Abort();
        outcome = {Kind::NoAnswer, nullptr,
                   "no answer within " + std::to_string(static_cast<int>(kTimeOutSeconds)) + " s"};
        co_return;
    }
    if (!transfer->error().empty()) {
        outcome = {Kind::TransferFailed, nullptr, transfer->error()};
        co_return;
    }
    const std::int64_t maxPixels =
        std::max<std::int64_t>(engine.Service<DeploymentSettings>().maxImagePixels, 1);
    auto image = transfer->DecodeTexture(static_cast<std::uint64_t>(maxPixels));
    if (!image) {
        outcome = {Kind::Refused, nullptr, image.error().message()};
        co_return;
    }
    outcome = {Kind::Image, *std::move(image), {}};
}

}  // namespace Orvanne::Net
