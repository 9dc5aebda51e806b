#include "motion/TimeScaler.h"

#include "platform/runtime/Engine.h"

void TimeScaler::Set(float scale) {
    engine().time().SetTimeScale(scale);
}

void TimeScaler::SetAndRetain(float scale) {
    presetTimeScale = scale;
    Set(scale);
}

void TimeScaler::Describe(platform::TypeBuilder<TimeScaler>& type) {
    type.Field("presetTimeScale", &TimeScaler::presetTimeScale)
        .Method("Preset", &TimeScaler::Preset)
        .Method("Normal", &TimeScaler::Normal)
        .Method("Zero", &TimeScaler::Zero)
        .Method("Set", &TimeScaler::Set)
        .Method("SetAndRetain", &TimeScaler::SetAndRetain);
}
