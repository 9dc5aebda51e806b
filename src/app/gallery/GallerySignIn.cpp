#include "app/gallery/GallerySignIn.h"

#include "account/CurrentVexler.h"
#include "net/APIErrorMessages.h"
#include "net/AWSWrapper.h"
#include "net/DispatchTargets.h"
#include "net/ResultCode.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Utf8.h"

void GallerySignIn::OnActivate() {
    Orvanne::Net::DispatchTargets::Of(engine()).shellInstance = [self = platform::Ref<GallerySignIn>(*this)] {
        return static_cast<Orvanne::Net::ShellCalls*>(self.get());
    };
}

void GallerySignIn::OnDeactivate() {
    Orvanne::Net::DispatchTargets::Of(engine()).shellInstance = nullptr;
}

void GallerySignIn::SignIn() {
    const platform::TextInputField* email = emailField.get();
    const platform::TextInputField* password = passwordField.get();
    if (!email || !password) {
        engine().log().Warning("Gallery: the sign-in form is missing a field");
        return;
    }
    const std::string characters = std::to_string(platform::Utf8::Length(password->text()));
    if (Orvanne::Net::AWSWrapper::statics(engine()).rootUrl.empty()) {
        engine().log().Message("Gallery: offline, would sign in as " + email->text() +
                               " with a password of " + characters + " characters");
        return;
    }
    engine().log().Message("Gallery: signing in as " + email->text() + " with a password of " + characters +
                           " characters");
    Orvanne::Net::WebComms::BasicLogin(engine(), email->text(), password->text());
}

void GallerySignIn::HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) {
    if (!responseTimeout && statusCode == 200 && responseCode == Orvanne::Net::ResultCode::LoginSuccessful) {
        Orvanne::Net::WebComms::GetProfile(engine());
        return;
    }
    Orvanne::Net::WebComms::statics(engine()).loggingIn = false;
    Report(responseTimeout, statusCode, responseCode, "sign-in");
}

void GallerySignIn::HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) {
    Orvanne::Net::WebComms::statics(engine()).loggingIn = false;
    if (!responseTimeout && statusCode == 200 &&
        responseCode == Orvanne::Net::ResultCode::ProfileSuccessful) {
        const auto& player = Orvanne::Brelvox::CurrentVexler::statics(engine());
        const std::string initials = Orvanne::Brelvox::CurrentVexler::GetInitials(engine());
        engine().log().Message("Gallery: signed in as " + player.firstName.value_or("") + " " +
                               player.lastName.value_or("") + " (" + initials + ")");
        ShowStatus(initials);
        return;
    }
    Report(responseTimeout, statusCode, responseCode, "profile");
}

void GallerySignIn::HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode,
                                                      int responseCode) {
    Orvanne::Net::WebComms::statics(engine()).loggingIn = false;
    Report(responseTimeout, statusCode, responseCode, "token refresh");
}

void GallerySignIn::ShowStatus(const std::string& text) {
    if (platform::TextLabel* label = statusLabel.get()) label->text = text;
}

void GallerySignIn::Report(bool responseTimeout, int statusCode, int responseCode, const char* what) {
    ShowStatus("Error");
    if (responseTimeout) {
        engine().log().Warning(std::string("Gallery: the ") + what + " did not get through");
    } else if (statusCode != 200) {
        engine().log().Warning(std::string("Gallery: the ") + what + " failed with HTTP status " +
                               std::to_string(statusCode));
    } else {
        engine().log().Warning(std::string("Gallery: the ") + what + " failed: " +
                               Orvanne::Net::APIErrorMessages::GetErrorMessage(engine(), responseCode));
    }
}

void GallerySignIn::Describe(platform::TypeBuilder<GallerySignIn>& type) {
    type.Field("emailField", &GallerySignIn::emailField)
        .Field("passwordField", &GallerySignIn::passwordField)
        .Field("statusLabel", &GallerySignIn::statusLabel)
        .Method("SignIn", &GallerySignIn::SignIn);
}
