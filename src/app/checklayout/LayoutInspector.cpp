#include "app/checklayout/LayoutInspector.h"

#include "app/checklayout/ScreenState.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/toolkit/ToolkitButton.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace platform;

namespace {

// Pixels a text may stand out of its box, or two boxes overlap, before it shows.
constexpr float kSlack = 2.f;
// Wrapped text may stand out of its width by this share of it: glyphs overhang the width they wrap at.
constexpr float kWrapSlack = 0.006f;

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 - x0 <= kSlack || y1 - y0 <= kSlack) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Something drawn later hides part of `box`: it overlaps it and nothing drawn later covers it whole
// (what is covered whole is hidden on purpose, behind a panel or a blind).
const UiDrawLog::Entry* PartlyCovering(const std::vector<UiDrawLog::Entry>& entries, std::size_t after,
                                       const Rect& box, const SceneObject& owner) {
    const UiDrawLog::Entry* partly = nullptr;
    for (std::size_t j = after + 1; j < entries.size(); ++j) {
        const UiDrawLog::Entry& other = entries[j];
        const SceneObject* object = other.object.get();
        if (!other.drawn || !object || object->transform().IsChildOf(owner.transform()) ||
            !Overlap(box, *other.drawn))
            continue;
        if (Contains(*other.drawn, box)) return nullptr;
        if (!partly) partly = &other;
    }
    return partly;
}

// The buttons of a minigame that is over, or not yet open to taps, do nothing when tapped.
bool OpenMinigameOrNone(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent()) {
        if (const auto* game = at->GetComponent<OrderedTapsMinigame>())
            return game->gameActive && !game->gameOver && !game->dontAllowInteraction;
    }
    return true;
}

std::string Millimetres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

bool TakesTaps(const SceneObject& object) {
    if (const auto* button = object.GetComponent<UIButton>()) return button->IsInteractable();
    if (const auto* button = object.GetComponent<ToolkitButton>()) return button->isEnabled();
    return false;
}

}  // namespace

LayoutInspector::LayoutInspector(Engine& engine, const std::string& run, std::set<std::string>& reported)
    : engine_(engine), run_(run), reported_(reported) {}

double LayoutInspector::PixelsPerMillimetre() const {
    const Screen& screen = engine_.Service<Screen>();
    return std::hypot(static_cast<double>(screen.width()), static_cast<double>(screen.height())) /
           (kPhoneInches * 25.4);
}

void LayoutInspector::Inspect() {
    const bool moving = ScreenState::Moving(engine_);
    const std::string screen = ScreenState::Of(engine_);
    // A minigame's site changes when it opens to taps, without anything moving.
    const std::string state = screen + (ScreenState::TakesTaps(engine_) ? "" : " (closed)");
    // A screen is looked at once it has settled, and again when it changes without moving.
    if (!moving && (wasMoving_ || state != lastState_)) Check(screen);
    wasMoving_ = moving;
    lastState_ = state;
}

void LayoutInspector::Check(const std::string& screen) {
    screens_.insert(screen);
    CheckLabels(screen);
    CheckTapTargets(screen);
}

void LayoutInspector::CheckLabels(const std::string& screen) {
    const std::vector<UiDrawLog::Entry>& entries = log_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const UiDrawLog::Entry& label = entries[i];
        const SceneObject* object = label.object.get();
        if (!label.text || !label.drawn || !object) continue;
        const Rect& text = *label.drawn;
        const Rect room = label.box ? Rect{label.box->x - label.box->width * kWrapSlack, label.box->y,
                                           label.box->width * (1 + 2 * kWrapSlack), label.box->height}
                                    : Rect{};
        if (label.box && !Contains(room, text)) {
            Report(screen, object->Path(),
                   "text clipped: " + std::to_string(static_cast<int>(text.width)) + "x" +
                       std::to_string(static_cast<int>(text.height)) + " px of text in a " +
                       std::to_string(static_cast<int>(label.box->width)) + "x" +
                       std::to_string(static_cast<int>(label.box->height)) + " px box");
        }
        if (const UiDrawLog::Entry* cover = PartlyCovering(entries, i, text, *object))
            Report(screen, object->Path(), "text covered by " + cover->object->Path());
    }
}

void LayoutInspector::CheckTapTargets(const std::string& screen) {
    const UiHitBoxes& hits = engine_.Service<UiRegistry>().hitBoxes();
    const Screen& display = engine_.Service<Screen>();
    const Rect whole{0.f, 0.f, static_cast<float>(display.width()), static_cast<float>(display.height())};
    const std::vector<UiDrawLog::Entry>& entries = log_.entries();
    const double perMillimetre = PixelsPerMillimetre();
    for (std::size_t i = 0; i < hits.boxes.size(); ++i) {
        const UiHitBox& hit = hits.boxes[i];
        const SceneObject* object = hit.object.get();
        if (!object || !hit.catches || !TakesTaps(*object) || !OpenMinigameOrNone(*object)) continue;
        const auto seen =
            Overlap(UiDrawContext::DeviceBoxOf(hit.rect, hit.toDevice), hit.clip.value_or(whole));
        const auto onScreen = seen ? Overlap(*seen, whole) : std::nullopt;
        if (!onScreen) continue;
        // A target under another that takes the tap at its middle is out of the player's reach for now.
        const Vector2 middle{onScreen->x + onScreen->width * 0.5f, onScreen->y + onScreen->height * 0.5f};
        bool reachable = true;
        for (std::size_t j = i + 1; j < hits.boxes.size() && reachable; ++j) {
            const UiHitBox& above = hits.boxes[j];
            if (!above.catches || !above.object || above.object->transform().IsChildOf(object->transform()))
                continue;
            const Rect box = UiDrawContext::DeviceBoxOf(above.rect, above.toDevice);
            if (middle.x >= box.x && middle.x <= box.x + box.width && middle.y >= box.y &&
                middle.y <= box.y + box.height)
                reachable = false;
        }
        if (!reachable) continue;
        const double side = std::min(onScreen->width, onScreen->height) / perMillimetre;
        if (side < kTapMillimetres)
            Report(screen, object->Path(),
                   "tap target " + Millimetres(side) + " mm across, under " + Millimetres(kTapMillimetres) +
                       " mm on a 6.5-inch phone");
        // What is drawn over a target after its own drawing (a transparent tap area draws nothing, but
        // it has its place in the drawing order).
        std::size_t own = entries.size();
        for (std::size_t e = 0; e < entries.size(); ++e)
            if (entries[e].object.get() == object) own = e;
        if (own == entries.size()) continue;
        if (const UiDrawLog::Entry* cover = PartlyCovering(entries, own, *onScreen, *object))
            Report(screen, object->Path(), "tap target covered by " + cover->object->Path());
    }
}

void LayoutInspector::Report(const std::string& screen, const std::string& element,
                             const std::string& problem) {
    const std::string line = screen + ": " + element + ": " + problem;
    if (!reported_.insert(line).second) return;
    ++problems_;
    std::printf("%s (%s)\n", line.c_str(), run_.c_str());
    std::fflush(stdout);
}
