#pragma once

#include "account/AccountLink.h"
#include "account/AccountTypes.h"
#include "ads/AdsTypes.h"
#include "localization/LocalizationTypes.h"
#include "motion/MotionTypes.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/http/Http.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/LinkOpener.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WidgetGroup.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ShellTypes.h"
#include "shell/ui/SimplePanel.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace shell_test {

// A 2 x 2 PNG, as a badge or ad image download brings.
inline const std::string kTinyPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\x91\x62\xf4\x1f\x84\x19\x60"
    "\x0c\x00\x54\x40\x09\x75\xa6\x68\x90\xc2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

inline const std::string kProfile =
    R"({"code":10600,"data":{"email":"ann@example.com","firstName":"Ann","lastName":"Lee",)"
    R"("zipCode":"98104","vxid":"vx1"}})";

inline std::string BadgeEntry(const std::string& title, const std::string& image) {
    return R"({"badge":{"title":")" + title + R"(","description":")" + title + R"( desc","image":")" + image +
           R"(","title_sp":")" + title + R"( es","description_sp":")" + title + R"( desc es"}})";
}

// The shell as the game ships it (the real template, texts and art), over a scripted platform: every
// request is answered at the next frame with the platform's success, unless a test says otherwise for
// its path ("/vexlers/login"), holds it (no answer), or answers it with another status and body. A
// session is one run of the app; a test may start a second one to see what the next run finds.
class ShellSession {
  public:
    using Reply = platform::ScriptedHttpClient::Reply;

    ShellSession() : test(1.0 / 60.0) {
        platform::TypeRegistry& types = test->types();
        platform::RegisterUiTypes(types);
        platform::RegisterToolkitTypes(types);
        platform::RegisterAnimationTypes(types);
        platform::RegisterRenderTypes(types);
        RegisterMotionTypes(types);
        RegisterAccountTypes(types);
        RegisterLocalizationTypes(types);
        RegisterShellTypes(types);
        RegisterAdsTypes(types);
        CopyAssets();
        auto client = std::make_unique<platform::ScriptedHttpClient>();
        http = client.get();
        http->SetResponder([this](const platform::ScriptedHttpClient::Sent& sent) { return Answer(sent); });
        platform::Http::Of(engine()).Install(std::move(client));
        engine().AddService<Orvanne::Net::DeploymentSettings>();
        Orvanne::Net::AWSWrapper::statics(engine()).rootUrl = "https://api.test";
        Orvanne::Brelvox::AccountLink::Install(engine());
        engine().Service<platform::LinkOpener>().SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    platform::Engine& engine() { return test.engine(); }

    // Loads a scene that holds the shell (and `more` objects beside it) and runs its first frames.
    void StartShell(const std::string& more = "") {
        test.assets().Add("Scenes/Shell.json", R"({"objects": [{"template": "Prefabs/Brelvox/BrelvoxShell",)"
                                               R"( "name": "BrelvoxShell"})" +
                                                   more + "]}");
        engine().scenes().LoadScene("Shell");
        test.Step(2);
    }

    Orvanne::Brelvox::BrelvoxUIManager& shell() {
        Orvanne::Brelvox::BrelvoxUIManager* manager = Orvanne::Brelvox::BrelvoxUIManager::Instance(engine());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // Lets `seconds` of game time pass.
    void Wait(double seconds) { test.StepSeconds(seconds); }

    static bool Showing(const platform::Ref<Orvanne::Brelvox::UI::SimplePanel>& panel) {
        return panel && panel->showing;
    }

    std::string TextAt(const std::string& path) {
        platform::SceneObject* object = engine().scenes().Find(path, true);
        const platform::TextLabel* label = object ? object->GetComponent<platform::TextLabel>() : nullptr;
        return label ? label->text : "<no label at " + path + ">";
    }

    platform::PreferenceStore& preferences() { return platform::Storage::Of(engine()).preferences(); }
    platform::CredentialStore& credentials() { return platform::Storage::Of(engine()).credentials(); }
    std::string Credential(const std::string& key) { return credentials().Get(key).value_or(""); }

    // The requests sent to a path, oldest first.
    std::vector<const platform::ScriptedHttpClient::Sent*> SentTo(const std::string& path) const {
        std::vector<const platform::ScriptedHttpClient::Sent*> found;
        for (const auto& sent : http->sent()) {
            if (sent.url().ends_with(path)) found.push_back(&sent);
        }
        return found;
    }
    // Carries the stored sign-in and preferences over to the next run of the app.
    void CarryStoresTo(ShellSession& next) {
        for (const char* key : {"accessToken", "refreshToken"}) {
            if (const auto value = credentials().Get(key)) {
                EXPECT_TRUE(next.credentials().Set(key, *value));
            }
        }
    }
    // Fails the request to `path` that waits for an answer, as a dropped connection does.
    void FailPending(const std::string& path) {
        for (std::size_t i = 0; i < http->sent().size(); ++i) {
            if (http->sent()[i].url().ends_with(path) && http->sent()[i].pending())
                http->Fail(i, "no connection");
        }
    }

    void SignInByForm(const std::string& email = "ann@example.com", const std::string& password = "pw") {
        shell().emailField->SetText(email);
        shell().passwordField->SetText(password);
        shell().LoginButton_OnTap();
    }

    testing_support::TestEngine test;
    platform::ScriptedHttpClient* http = nullptr;
    // Per path: the next answers (none holds the request until the test answers it).
    std::map<std::string, std::vector<std::optional<Reply>>> scripted;
    // The badges the badge event awards, as entries of its "data".
    std::vector<std::string> awardedBadges;
    std::vector<std::string> opened;

  private:
    std::optional<Reply> Answer(const platform::ScriptedHttpClient::Sent& sent) {
        const std::string& url = sent.url();
        if (sent.isGet()) {
            if (url.find("missing") != std::string::npos) return Reply{404, "", {}};
            if (url.find("silent") != std::string::npos) return std::nullopt;  // a host that never answers
            return Reply{200, kTinyPng, {}};
        }
        const std::string path = url.substr(std::string("https://api.test").size());
        if (auto found = scripted.find(path); found != scripted.end() && !found->second.empty()) {
            std::optional<Reply> reply = found->second.front();
            found->second.erase(found->second.begin());
            return reply;
        }
        const auto ok = [](std::string body) {
            return std::optional(Reply{200, std::move(body), {}});
        };
        if (path == "/vexlers/login")
            return ok(R"({"code":10500,"data":{"accessToken":"A1","refreshToken":"R1"}})");
        if (path == "/vexlers/getprofile") return ok(kProfile);
        if (path == "/vexlers/refreshtoken") return ok(R"({"code":10900})");
        if (path == "/vexlers/registergame") return ok(R"({"code":10700})");
        if (path == "/vexlers/event") {
            std::string data;
            for (const std::string& badge : awardedBadges)
                data += (data.empty() ? "" : ",") + badge;
            awardedBadges.clear();
            return ok(R"({"code":10800,"data":[)" + data + "]}");
        }
        if (path == "/vexlers/sendcertificateemail") return ok(R"({"code":12200})");
        if (path == "/vexlers/getad") {
            const std::size_t at = sent.body.find(R"("adid": ")");
            const std::string id = sent.body.substr(at + 9, sent.body.find('"', at + 9) - at - 9);
            return ok(R"({"code":12300,"data":{"adid":")" + id + R"(","Text":"Ad )" + id +
                      R"(","SponsorURL":"https://sponsor.test/)" + id + R"(","URL":"https://img.test/)" + id +
                      R"(.png","URL2":"https://img.test/)" + id + R"(-large.png"}})");
        }
        return Reply{404, "", {}};
    }

    // The shell's template, texts and art, as the game ships them.
    void CopyAssets() {
        const std::filesystem::path root(BRELVOX_ASSETS_DIR);
        for (const char* folder : {"Prefabs/Brelvox", "Brelvox"}) {
            for (const auto& entry : std::filesystem::directory_iterator(root / folder))
                Add(std::filesystem::relative(entry.path(), root).string(), entry.path());
        }
        Add("OBXLocalizationFile.json", root / "OBXLocalizationFile.json");
    }
    void Add(const std::string& relative, const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        test.assets().Add(relative, bytes.str());
    }
};

class ShellTest : public ::testing::Test, public ShellSession {};

}  // namespace shell_test
