#include "app/automation/ScriptRunner.h"

#include "app/automation/ScreenLocator.h"
#include "app/automation/ScriptParser.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/system/Screen.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"

#include <charconv>
#include <cmath>
#include <cstdio>

using namespace platform;
using Kind = ScriptCommand::Kind;

namespace {

// A script's finger, apart from the mouse and the first fingers of a touch screen.
constexpr int kScriptFinger = 9;

Argument Typed(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    int whole = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), whole);
    if (error == std::errc() && end == word.data() + word.size()) return whole;
    if (const auto number = ScriptParser::Number(word)) return *number;
    return word;
}

std::vector<std::string> Words(std::string text) {
    std::vector<std::string> words;
    while (true) {
        auto [word, rest] = ScriptParser::SplitWord(text);
        if (word.empty() && rest.empty()) break;
        words.push_back(word);
        text = rest;
    }
    return words;
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return text;
}

TextInputField* FieldOf(const Argument& value) {
    if (const auto* component = std::get_if<Ref<Component>>(&value)) {
        if (Component* c = component->get()) {
            if (auto* field = dynamic_cast<TextInputField*>(c)) return field;
            return c->GetComponent<TextInputField>();
        }
    }
    if (const auto* object = std::get_if<Ref<SceneObject>>(&value)) {
        if (SceneObject* o = object->get()) return o->GetComponent<TextInputField>();
    }
    return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::string scriptName, std::vector<ScriptCommand> commands,
                           RenderSystem* renderer)
    : engine_(engine),
      scriptName_(std::move(scriptName)),
      commands_(std::move(commands)),
      renderer_(renderer),
      log_(engine.log()) {}

void ScriptRunner::OnFrameStart() {
    bool quitAsked = false;
    while (!finished_ && current_ < commands_.size()) {
        const ScriptCommand& command = commands_[current_];
        if (step_ == 0 && startFrame_ == 0) {
            startTime_ = engine_.time().preciseTime();
            startFrame_ = engine_.time().frameCount() + 1;
        }
        const Status status = Tick(command);
        if (status == Status::Running) return;
        if (status == Status::Failed) {
            failure_ = scriptName_ + " line " + std::to_string(command.line) + " (" + command.source +
                       "): " + reason_;
            engine_.log().Error(failure_);
            finished_ = true;
            engine_.Quit();
            return;
        }
        ++current_;
        step_ = 0;
        startFrame_ = 0;
        screenshotWritten_.reset();
        if (command.kind == Kind::Quit) {
            quitAsked = true;
            break;
        }
    }
    finished_ = true;
    if (endsTheRun_ || quitAsked) engine_.Quit();
}

ScriptRunner::Status ScriptRunner::Fail(std::string reason) {
    reason_ = std::move(reason);
    return Status::Failed;
}

bool ScriptRunner::TimedOut(const ScriptCommand& command) const {
    return engine_.time().preciseTime() - startTime_ >= static_cast<double>(command.seconds);
}

SceneObject* ScriptRunner::Find(const std::string& path) const {
    return engine_.scenes().Find(path, true);
}

Component* ScriptRunner::FirstLive(const std::string& type) const {
    Component* found = nullptr;
    engine_.scenes().ForEachObject([&found, &type](SceneObject& object) {
        if (found) return;
        for (const auto& component : object.components()) {
            if (component->isActiveAndEnabled() && component->type() && component->type()->IsA(type)) {
                found = component.get();
                return;
            }
        }
    });
    return found;
}

void ScriptRunner::Press(Vector2 point, int kind) {
    engine_.Service<TouchInput>().Queue({static_cast<TouchInput::EventKind>(kind), kScriptFinger, point});
}

ScriptRunner::Status ScriptRunner::Tick(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::Wait:
            return engine_.time().preciseTime() - startTime_ + 1e-6 >= command.seconds ? Status::Done
                                                                                       : Status::Running;
        case Kind::Frames:
            return engine_.time().frameCount() + 1 - startFrame_ >= static_cast<std::uint64_t>(command.count)
                       ? Status::Done
                       : Status::Running;
        case Kind::Tap:
        case Kind::Drag:
            return Touch(command);
        case Kind::Point:
            return Point(command);
        case Kind::Call:
            return Call(command);
        case Kind::SetText:
            return SetText(command);
        case Kind::WaitUntilActive: {
            const SceneObject* object = Find(command.target);
            if (object && object->activeInHierarchy()) return Status::Done;
            if (!TimedOut(command)) return Status::Running;
            return Fail(command.target + " did not become active within " + Seconds(command.seconds) +
                        " s of game time");
        }
        case Kind::WaitUntilLog:
            return WaitUntilLog(command);
        case Kind::ExpectActive:
        case Kind::ExpectInactive: {
            const SceneObject* object = Find(command.target);
            if (!object) return Fail("there is no object at " + command.target);
            const bool wanted = command.kind == Kind::ExpectActive;
            if (object->activeInHierarchy() == wanted) return Status::Done;
            return Fail(command.target + (wanted ? " is inactive" : " is active"));
        }
        case Kind::ExpectText:
            return ExpectText(command);
        case Kind::ExpectLog:
            for (const std::string& line : log_.Texts()) {
                if (line.find(command.rest) != std::string::npos) return Status::Done;
            }
            return Fail("no log line so far holds '" + command.rest + "'");
        case Kind::Screenshot:
            return TakeScreenshot(command);
        case Kind::Quit:
            return Status::Done;
    }
    return Status::Done;
}

// Where a player would touch the object, for whoever drives the program from outside (a browser test
// that taps the page's touch screen there).
ScriptRunner::Status ScriptRunner::Point(const ScriptCommand& command) {
    const SceneObject* object = Find(command.target);
    if (!object) return Fail("there is no object at " + command.target);
    if (!object->activeInHierarchy()) return Fail(command.target + " is inactive");
    const std::optional<Vector2> point = ScreenLocator::CentreOf(engine_, *object);
    if (!point) return Fail(command.target + " is not on the screen");
    const Screen& screen = engine_.Service<Screen>();
    engine_.log().Message("Script: " + command.target + " is at " + std::to_string(std::lround(point->x)) +
                          " " + std::to_string(std::lround(point->y)) + " of a " +
                          std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                          " screen (pixels from the lower left)");
    return Status::Done;
}

ScriptRunner::Status ScriptRunner::Touch(const ScriptCommand& command) {
    using EventKind = TouchInput::EventKind;
    if (step_ == 0) {
        const SceneObject* object = Find(command.target);
        if (!object) return Fail("there is no object at " + command.target);
        if (!object->activeInHierarchy()) return Fail(command.target + " is inactive");
        const std::optional<Vector2> point = ScreenLocator::CentreOf(engine_, *object);
        if (!point) return Fail(command.target + " is not on the screen");
        point_ = *point;
        Press(point_, static_cast<int>(EventKind::Down));
        ++step_;
        return Status::Running;
    }
    const int moves = command.kind == Kind::Drag ? kDragSteps : 0;
    if (step_ <= moves) {
        const float done = static_cast<float>(step_) / static_cast<float>(moves);
        Press(point_ + command.offset * done, static_cast<int>(EventKind::Move));
    } else if (step_ == moves + 1) {
        Press(point_ + command.offset, static_cast<int>(EventKind::Up));
    } else {
        // The release was routed in the last frame: what it caused has happened.
        return Status::Done;
    }
    ++step_;
    return Status::Running;
}

ScriptRunner::Status ScriptRunner::Call(const ScriptCommand& command) {
    Component* component = FirstLive(command.target);
    if (!component) return Fail("there is no live component of type " + command.target);
    std::vector<std::string> words = Words(command.rest);
    const std::string method = words.front();
    words.erase(words.begin());
    const MethodBinding* binding = component->type()->FindMethod(method);
    if (!binding) return Fail(command.target + " has no method " + method);
    std::vector<Argument> typed;
    std::vector<Argument> texts;
    for (const std::string& word : words) {
        typed.push_back(Typed(word));
        texts.emplace_back(word);
    }
    // "007" or "true" may be meant as text: try the words as texts when they do not fit as typed.
    if (binding->Invoke(*component, typed) == InvokeResult::Called) return Status::Done;
    if (binding->Invoke(*component, texts) == InvokeResult::Called) return Status::Done;
    return Fail(command.target + "." + method + " cannot take the arguments given");
}

ScriptRunner::Status ScriptRunner::SetText(const ScriptCommand& command) {
    TextInputField* field = nullptr;
    std::string text = command.rest;
    if (engine_.types().Find(command.target)) {
        Component* component = FirstLive(command.target);
        if (!component) return Fail("there is no live component of type " + command.target);
        auto [name, rest] = ScriptParser::SplitWord(command.rest);
        const ComponentField* described = component->type()->FindField(name);
        if (!described || !described->read)
            return Fail(command.target + " has no field " + name + " that refers to an object");
        field = FieldOf(described->read(*component));
        if (!field) return Fail(command.target + "." + name + " does not refer to a text input field");
        text = rest;
    } else {
        SceneObject* object = Find(command.target);
        if (!object) return Fail("there is no object at " + command.target);
        field = object->GetComponent<TextInputField>();
        if (!field) return Fail(command.target + " has no text input field");
    }
    field->SetText(ScriptParser::Unquote(text));
    return Status::Done;
}

ScriptRunner::Status ScriptRunner::ExpectText(const ScriptCommand& command) {
    const SceneObject* object = Find(command.target);
    if (!object) return Fail("there is no object at " + command.target);
    std::string shown;
    if (const auto* label = object->GetComponent<TextLabel>()) {
        shown = label->text;
    } else if (const auto* field = object->GetComponent<TextInputField>()) {
        shown = field->text();
    } else {
        return Fail(command.target + " shows no text");
    }
    if (shown == command.rest) return Status::Done;
    return Fail(command.target + " shows '" + shown + "', not '" + command.rest + "'");
}

ScriptRunner::Status ScriptRunner::WaitUntilLog(const ScriptCommand& command) {
    const std::vector<std::string> lines = log_.Texts();
    for (std::size_t i = logCursor_; i < lines.size(); ++i) {
        if (lines[i].find(command.rest) != std::string::npos) {
            logCursor_ = i + 1;
            return Status::Done;
        }
    }
    if (!TimedOut(command)) return Status::Running;
    return Fail("no log line held '" + command.rest + "' within " + Seconds(command.seconds) +
                " s of game time");
}

ScriptRunner::Status ScriptRunner::TakeScreenshot(const ScriptCommand& command) {
    if (!renderer_) return Fail("nothing is drawn in this run");
    if (step_ == 0) {
        renderer_->RequestScreenshot(command.target, [this](const platform::Result<void>& written) {
            screenshotWritten_ = written.ok();
            if (!written) screenshotError_ = written.error().message();
        });
        ++step_;
        return Status::Running;
    }
    if (!screenshotWritten_) return Status::Running;
    if (*screenshotWritten_) return Status::Done;
    return Fail("cannot write the screenshot " + command.target + ": " + screenshotError_);
}
