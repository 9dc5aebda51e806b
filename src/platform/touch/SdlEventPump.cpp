#include "platform/touch/SdlEventPump.h"

#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"
#include "platform/touch/KeyboardInput.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/UiRegistry.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int kMouseFinger = 0;

// Window coordinates (origin at the top left, in window points) to screen pixels (origin at the lower
// left), which differ on displays that scale.
Vector2 ToScreen(const Screen& screen, std::uint32_t windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = screen.width();
    int h = screen.height();
    if (window) SDL_GetWindowSize(window, &w, &h);
    const float sx = w > 0 ? static_cast<float>(screen.width()) / static_cast<float>(w) : 1.f;
    const float sy = h > 0 ? static_cast<float>(screen.height()) / static_cast<float>(h) : 1.f;
    return {x * sx, static_cast<float>(screen.height()) - y * sy};
}

}  // namespace

SdlEventPump::SdlEventPump(Engine& engine) : engine_(engine) {
    SDL_StartTextInput();
}

SdlEventPump::~SdlEventPump() {
    SDL_StopTextInput();
}

int SdlEventPump::FingerFor(std::int64_t sdlFinger) {
    auto found = fingers_.find(sdlFinger);
    if (found != fingers_.end()) return found->second;
    // The mouse keeps finger 0; a touch takes the lowest number no other finger holds.
    int id = kMouseFinger + 1;
    const TouchInput& touches = engine_.Service<TouchInput>();
    auto taken = [this, &touches](int candidate) {
        for (const auto& [sdl, ours] : fingers_) {
            if (ours == candidate) return true;
        }
        for (const Touch& touch : touches.touches()) {
            if (touch.fingerId == candidate) return true;
        }
        return false;
    };
    while (taken(id))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlEventPump::OnFrameStart() {
    TouchInput& touches = engine_.Service<TouchInput>();
    KeyboardInput& keyboard = engine_.Service<KeyboardInput>();
    const Screen& screen = engine_.Service<Screen>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                engine_.Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
                touches.Queue({mouseDown_ ? TouchInput::EventKind::Down : TouchInput::EventKind::Up,
                               kMouseFinger,
                               ToScreen(screen, event.button.windowID, static_cast<float>(event.button.x),
                                        static_cast<float>(event.button.y))});
                break;
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 at = ToScreen(screen, event.motion.windowID, static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y));
                touches.SetMousePosition(at);
                if (mouseDown_) touches.Queue({TouchInput::EventKind::Move, kMouseFinger, at});
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                const std::optional<Vector2> at = touches.mousePosition();
                if (!at) break;
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                touches.QueueScroll({*at, Vector2{static_cast<float>(event.wheel.x) * flip,
                                                  static_cast<float>(event.wheel.y) * flip}});
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) touches.SetMousePosition(std::nullopt);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vector2 at{event.tfinger.x * static_cast<float>(screen.width()),
                                 (1.f - event.tfinger.y) * static_cast<float>(screen.height())};
                const int finger = FingerFor(static_cast<std::int64_t>(event.tfinger.fingerId));
                const auto kind = event.type == SDL_FINGERDOWN ? TouchInput::EventKind::Down
                                  : event.type == SDL_FINGERUP ? TouchInput::EventKind::Up
                                                               : TouchInput::EventKind::Move;
                touches.Queue({kind, finger, at});
                if (event.type == SDL_FINGERUP)
                    fingers_.erase(static_cast<std::int64_t>(event.tfinger.fingerId));
                break;
            }
            case SDL_TEXTINPUT:
                keyboard.Type(event.text.text);
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_BACKSPACE) keyboard.Backspace();
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                    keyboard.Return();
                break;
            default:
                break;
        }
    }
    screenKeyboard_.Follow(engine_.Service<UiRegistry>().focusedField(), keyboard);
}

}  // namespace platform
