#pragma once

#include "platform/animation/TweenCore.h"
#include "platform/animation/TweenField.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {

class TweenerDriver;

// A tweener as a component, for both tweener families: it advances while it is enabled (every frame,
// once before its first frame, and once at once when played), hands the shaped factor to its subclass,
// and when a tweener that plays once reaches its end it disables itself and lets its family announce
// the finish. Disabling keeps the factor; the next start waits for `delay` again.
//
// The factor arithmetic's record (a TweenCore) is the tweener's own while it is idle; while it runs,
// the driver keeps it, beside the records of every other running tweener of its kind (TweenerKind),
// and the fields below read and write it there.
class TweenerComponent : public Component {
  public:
    using Direction = TweenCore::Direction;

    TweenField<&TweenCore::mFactor> mFactor{core_};
    TweenField<&TweenCore::mAmountPerDelta> mAmountPerDelta{core_};
    TweenField<&TweenCore::mDuration> mDuration{core_};
    TweenField<&TweenCore::duration> duration{core_};
    TweenField<&TweenCore::mStartTime> mStartTime{core_};
    TweenField<&TweenCore::delay> delay{core_};
    TweenField<&TweenCore::method> method{core_};
    TweenField<&TweenCore::style> style{core_};
    TweenField<&TweenCore::mStarted> mStarted{core_};
    TweenField<&TweenCore::ignoreTimeScale> ignoreTimeScale{core_};
    TweenField<&TweenCore::steeperCurves> steeperCurves{core_};
    TweenField<&TweenCore::tweenGroup> tweenGroup{core_};
    TweenField<&TweenCore::animationCurve> animationCurve{core_};

    float amountPerDelta() { return core_->amountPerDelta(); }
    float tweenFactor() const { return core_->tweenFactor(); }
    // Stores the value clamped to [0, 1]; samples nothing.
    void SetTweenFactor(float factor) { core_->SetTweenFactor(factor); }
    Direction direction() { return core_->direction(); }
    void SetForward() { core_->SetForward(); }
    void SetReverse() { core_->SetReverse(); }
    void SetDirection(bool forward) { core_->SetDirection(forward); }

    void Play() { Play(true); }
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, shown at once.
    void ResetToBeginning();
    // Turns a tweener that has moved round and starts one that has not; enables it.
    void Toggle();
    // Shapes `factor` and hands it to the subclass.
    void Sample(float factor, bool isFinished) { OnUpdate(core_->Shape(factor), isFinished); }

    // Copy the property's current value into `from` or `to`.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Before its first frame a tweener runs one update; afterwards the driver runs one every frame.
    void OnStart() override { UpdateTween(); }
    void OnActivate() override;
    void OnDeactivate() override;

    // The fields and methods both families give scene data.
    template <class T>
    static void DescribeCore(TypeBuilder<T>& type);

  protected:
    TweenerComponent() = default;
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // Tells the family's listeners that this tweener, which played once, has finished.
    virtual void AnnounceFinish() = 0;
    // Hands the records to the driver's lane of the tweener's kind, and takes them back.
    virtual void JoinDriver() = 0;
    virtual void LeaveDriver() = 0;
    // For the subclasses' Begin: with a duration of 0 or less, the end value at once, stopped, unannounced.
    void JumpToEndIfInstant(float duration);
    // The first T of group 0 on `go`, or a new one, prepared as Begin leaves it but not yet enabled.
    template <class T>
    static T& Reuse(SceneObject& go, float duration);

    TweenCore& core() { return *core_; }
    TweenCore& ownCore() { return ownCore_; }
    // Points the fields at a record the driver keeps, or back at the tweener's own.
    void UseCore(TweenCore& core) { core_ = &core; }
    void UseOwnCore() { core_ = &ownCore_; }

    // The lane slot while the driver runs the tweener, -1 otherwise.
    int driverSlot = -1;

  private:
    template <class Kind>
    friend class TweenLane;

    void UpdateTween();
    void Finish();

    TweenCore ownCore_;
    TweenCore* core_ = &ownCore_;
};

template <class T>
void TweenerComponent::DescribeCore(TypeBuilder<T>& type) {
    type.Field("method", &T::method)
        .Field("style", &T::style)
        .Field("animationCurve", &T::animationCurve)
        .Field("ignoreTimeScale", &T::ignoreTimeScale)
        .Field("delay", &T::delay)
        .Field("duration", &T::duration)
        .Field("steeperCurves", &T::steeperCurves)
        .Field("tweenGroup", &T::tweenGroup)
        .Method("PlayForward", &T::PlayForward)
        .Method("PlayReverse", &T::PlayReverse)
        .Method("ResetToBeginning", &T::ResetToBeginning)
        .Method("Toggle", &T::Toggle);
}

template <class T>
T& TweenerComponent::Reuse(SceneObject& go, float duration) {
    T* tweener = nullptr;
    // A plain walk, so that reusing a tweener allocates nothing.
    for (const auto& component : go.components()) {
        auto* candidate = dynamic_cast<T*>(component.get());
        if (candidate && candidate->tweenGroup == 0) {
            tweener = candidate;
            break;
        }
    }
    if (!tweener) tweener = &go.AddComponent<T>();
    tweener->core().PrepareForBegin(duration);
    return *tweener;
}

}  // namespace platform
