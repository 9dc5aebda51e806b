#include "LrsCredentialsCommand.h"

#include "ConsoleReport.h"
#include "PasswordInput.h"
#include "net/DeploymentSettings.h"
#include "net/LrsCredentials.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/Storage.h"

int LrsCredentialsCommand::Run(platform::Engine& engine, const std::string& key, bool read, std::FILE* out) {
    const auto secret = PasswordInput::Read();
    if (!secret)
        return ReportFailure(
            platform::Error("lrs-credentials reads the secret from standard input, and none came"), 2);
    if (const auto usable = Orvanne::Net::LrsCredentials::Check(key, *secret); !usable)
        return ReportFailure(usable.error(), 2);
    using Use = Orvanne::Net::LrsCredentials::Use;
    if (const auto stored =
            Orvanne::Net::LrsCredentials::Store(engine, key, *secret, read ? Use::Read : Use::Write);
        !stored)
        return ReportFailure(stored.error(), 1);
    if (!read && engine.Service<Orvanne::Net::DeploymentSettings>().lrsEndpoint.empty())
        TellUser("the settings name no learning record store (lrsEndpoint): the credentials wait for one");
    platform::Json line = platform::Json::MakeObject();
    line.AddMember(read ? "lrsReadCredentials" : "lrsCredentials", "stored");
    line.AddMember("credentialStorage", std::string(platform::Storage::Of(engine).credentials().kind()));
    std::fprintf(out, "%s\n", line.Dump().c_str());
    std::fflush(out);
    return 0;
}
