#include "app/automation/ScriptParser.h"

#include "platform/data/NumberText.h"

#include <cmath>
#include <map>

namespace {

using Kind = ScriptCommand::Kind;

const std::map<std::string_view, Kind>& Commands() {
    static const std::map<std::string_view, Kind> commands{
        {"wait", Kind::Wait},
        {"frames", Kind::Frames},
        {"tap", Kind::Tap},
        {"point", Kind::Point},
        {"drag", Kind::Drag},
        {"call", Kind::Call},
        {"set-text", Kind::SetText},
        {"wait-until-active", Kind::WaitUntilActive},
        {"wait-until-log", Kind::WaitUntilLog},
        {"expect-active", Kind::ExpectActive},
        {"expect-inactive", Kind::ExpectInactive},
        {"expect-text", Kind::ExpectText},
        {"expect-log", Kind::ExpectLog},
        {"screenshot", Kind::Screenshot},
        {"quit", Kind::Quit},
    };
    return commands;
}

std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The line without its comment.
std::string_view Uncommented(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

std::string Whole(double number) {
    return std::to_string(static_cast<long long>(number));
}

// A text with an optional timeout after it: the timeout is a trailing number, unless the text is quoted.
std::string SplitTimeout(std::string_view text, float& timeout, std::optional<std::string>& problem) {
    timeout = ScriptCommand::kDefaultTimeout;
    text = Trim(text);
    const std::size_t blank = text.find_last_of(" \t");
    if (blank != std::string_view::npos && !(text.front() == '"' && text.back() == '"')) {
        if (const auto number = ScriptParser::Number(text.substr(blank + 1))) {
            if (*number <= 0.f || *number > ScriptCommand::kMaxSeconds)
                problem = "the time-out must be more than 0 seconds and at most " +
                          Whole(ScriptCommand::kMaxSeconds);
            timeout = *number;
            text = Trim(text.substr(0, blank));
        }
    }
    return ScriptParser::Unquote(text);
}

}  // namespace

std::optional<float> ScriptParser::Number(std::string_view text) {
    float value = 0.f;
    const char* end = platform::NumberText::Read(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::pair<std::string, std::string> ScriptParser::SplitWord(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return {};
    std::size_t end = 0;
    if (text.front() == '"') {
        end = text.find('"', 1);
        if (end == std::string_view::npos) return {std::string(text.substr(1)), {}};
        return {std::string(text.substr(1, end - 1)), std::string(Trim(text.substr(end + 1)))};
    }
    end = text.find_first_of(" \t");
    if (end == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, end)), std::string(Trim(text.substr(end)))};
}

std::string ScriptParser::Unquote(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

platform::Result<std::vector<ScriptCommand>, ScriptParser::Error> ScriptParser::Parse(
    std::string_view script) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    for (std::size_t start = 0; start < script.size();) {
        ++number;
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        const std::string_view line = Trim(Uncommented(script.substr(start, end - start)));
        start = end + 1;
        if (line.empty()) continue;
        auto fail = [number](std::string reason) {
            return Error{number, std::move(reason)};
        };
        auto [word, rest] = SplitWord(line);
        const auto found = Commands().find(word);
        if (found == Commands().end()) return fail("unknown command '" + word + "'");
        ScriptCommand command;
        command.kind = found->second;
        command.line = number;
        command.source = std::string(line);
        std::optional<std::string> problem;
        switch (command.kind) {
            case Kind::Wait: {
                const auto seconds = Number(rest);
                if (!seconds || *seconds < 0.f || *seconds > ScriptCommand::kMaxSeconds)
                    return fail("wait needs a number of seconds from 0 to " +
                                Whole(ScriptCommand::kMaxSeconds));
                command.seconds = *seconds;
                break;
            }
            case Kind::Frames: {
                const auto frames = Number(rest);
                // Checked as a float first: one beyond the range of a count cannot be made one.
                if (!frames || *frames < 0.f || *frames > static_cast<float>(ScriptCommand::kMaxFrames) ||
                    *frames != std::floor(*frames))
                    return fail("frames needs a whole number from 0 to " + Whole(ScriptCommand::kMaxFrames));
                command.count = static_cast<long long>(*frames);
                break;
            }
            case Kind::Tap:
            case Kind::Point:
            case Kind::ExpectActive:
            case Kind::ExpectInactive:
            case Kind::Screenshot: {
                auto [target, extra] = SplitWord(rest);
                if (target.empty())
                    return fail(word + " needs " +
                                (command.kind == Kind::Screenshot ? "a file" : "an object path"));
                if (!extra.empty()) return fail(word + " takes one argument, not '" + rest + "'");
                command.target = target;
                break;
            }
            case Kind::Drag: {
                auto [target, moves] = SplitWord(rest);
                auto [dx, dyRest] = SplitWord(moves);
                auto [dy, extra] = SplitWord(dyRest);
                const auto x = Number(dx);
                const auto y = Number(dy);
                const auto fits = [](std::optional<float> pixels) {
                    return pixels && std::fabs(*pixels) <= ScriptCommand::kMaxPixels;
                };
                if (target.empty() || !fits(x) || !fits(y) || !extra.empty())
                    return fail("drag needs an object path and two numbers, DX and DY, from -" +
                                Whole(ScriptCommand::kMaxPixels) + " to " + Whole(ScriptCommand::kMaxPixels));
                command.target = target;
                command.offset = {*x, *y};
                break;
            }
            case Kind::Call: {
                auto [type, methodAndArguments] = SplitWord(rest);
                if (type.empty() || SplitWord(methodAndArguments).first.empty())
                    return fail("call needs a type and a method");
                command.target = type;
                command.rest = methodAndArguments;
                break;
            }
            case Kind::SetText:
            case Kind::ExpectText: {
                auto [target, text] = SplitWord(rest);
                if (target.empty()) return fail(word + " needs an object path and a text");
                command.target = target;
                command.rest = command.kind == Kind::SetText ? text : Unquote(text);
                break;
            }
            case Kind::WaitUntilActive: {
                auto [target, timeout] = SplitWord(rest);
                if (target.empty()) return fail("wait-until-active needs an object path");
                command.target = target;
                command.seconds = ScriptCommand::kDefaultTimeout;
                if (!timeout.empty()) {
                    const auto seconds = Number(timeout);
                    if (!seconds || *seconds <= 0.f || *seconds > ScriptCommand::kMaxSeconds)
                        return fail("the time-out must be a number of seconds more than 0 and at most " +
                                    Whole(ScriptCommand::kMaxSeconds));
                    command.seconds = *seconds;
                }
                break;
            }
            case Kind::WaitUntilLog:
                command.rest = SplitTimeout(rest, command.seconds, problem);
                if (problem) return fail(*problem);
                if (command.rest.empty()) return fail("wait-until-log needs a text");
                break;
            case Kind::ExpectLog:
                command.rest = Unquote(rest);
                if (command.rest.empty()) return fail("expect-log needs a text");
                break;
            case Kind::Quit:
                if (!rest.empty()) return fail("quit takes no arguments");
                break;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}
