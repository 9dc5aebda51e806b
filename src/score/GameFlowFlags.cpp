/*
 * Keeps a raw flags pointer in the engine's statics beside a Ref to its owner; lookups return the
 * pointer only while that Ref tests true, otherwise null.
 */
#include "score/GameFlowFlags.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/Component.h"

GameFlowFlags* GameFlowFlags::Of(platform::Engine& engine) {
    const Statics& registered = engine.Statics<Statics>();
    return registered.owner ? registered.flags : nullptr;
}

void GameFlowFlags::Register(platform::Engine& engine, platform::Component& owner, GameFlowFlags& flags) {
    Statics& registered = engine.Statics<Statics>();
    registered.owner = platform::Ref<platform::Component>(owner);
    registered.flags = &flags;
}
