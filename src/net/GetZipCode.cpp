#include "net/GetZipCode.h"

#include "net/GoogleGeoCodeResponse.h"
#include "platform/data/NumberText.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeBuilder.h"

namespace Orvanne::Net {

namespace {

std::string DecimalText(float degrees) {
    return platform::NumberText::Shortest(degrees);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

GetZipCode::Statics& GetZipCode::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

void GetZipCode::Describe(platform::TypeBuilder<GetZipCode>& type) {
    type.Method("GetAddress", &GetZipCode::GetAddress);
}

void GetZipCode::OnCreate() {
    Statics& state = statics(engine());
    if (GetZipCode* existing = state.instance.get(); existing && existing != this) {
        engine().scenes().Destroy(sceneObject());
        return;
    }
    state.instance = *this;
    url = state.geocodingBase + kPathAndQuery + state.geocodingKey;
}

void GetZipCode::OnStart() {
    zipCodeFromLocationServices = kNotFound;
}

void GetZipCode::GetAddress(float _lat, float _lon) {
    lat = DecimalText(_lat);
    longi = DecimalText(_lon);
    addressRoutine = StartRoutine(Address());
}

platform::Routine GetZipCode::Address() {
    platform::Engine& engine = this->engine();
    std::string address = url;
    ReplaceAll(address, "{lat}", lat);
    ReplaceAll(address, "{long}", longi);
    // The transfer is released when this routine ends, however it ends.
    platform::HttpTransfer transfer = platform::Http::Of(engine).client().Get(address);
    float waited = 0.f;
    while (!transfer->isDone()) {
        waited += engine.time().realDeltaTime();
        if (waited > kTimeOutSeconds) {
            engine.log().Warning("GetZipCode(): the geocoding service did not answer within " +
                                 DecimalText(kTimeOutSeconds) + " s");
            co_return;
        }
        co_await platform::Wait::NextFrame();
    }
    const std::string body = transfer->text();
    engine.log().Message("GetZipCode() data: " + body);
    // Only a successful answer holds a postal code; an error page's "results" are not the place's.
    if (transfer->status() != 200) {
        engine.log().Warning(
            "GetZipCode(): the geocoding service answered " +
            (transfer->error().empty() ? std::to_string(transfer->status()) : transfer->error()));
        co_return;
    }
    if (body.empty()) co_return;
    const auto response = GoogleGeoCodeResponse::FromJson(body);
    if (!response || response->results.empty()) co_return;
    std::string result;
    for (const address_component& component : response->results.front().address_components) {
        for (const std::string& type : component.types) {
            if (type == "postal_code") result = component.long_name;
        }
    }
    engine.log().Message(result);
    zipCodeFromLocationServices = result;
}

}  // namespace Orvanne::Net
