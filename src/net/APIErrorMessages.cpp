#include "net/APIErrorMessages.h"

#include "net/ResultCode.h"
#include "platform/runtime/Engine.h"

namespace Orvanne::Net {

void APIErrorMessages::Init(platform::Engine& engine) {
    auto& table = engine.Statics<Statics>().errorCodeDict;
    table.clear();
    for (const ResultCodeInfo& row : ResultCodes::All()) {
        if (row.inClientTable) table.emplace(ToInt(row.code), std::string(row.message));
    }
}

void APIErrorMessages::UnInit(platform::Engine& engine) {
    engine.Statics<Statics>().errorCodeDict.clear();
}

std::string APIErrorMessages::GetErrorMessage(platform::Engine& engine, int code) {
    const auto& table = engine.Statics<Statics>().errorCodeDict;
    const auto found = table.find(code);
    return found == table.end() ? kUnknown : found->second;
}

}  // namespace Orvanne::Net
