/*
 * Checks how transform poses are stored and addressed through a running test engine. Objects are
 * created and destroyed by the scene manager, while the tests hold raw pose addresses or a handle
 * to see which of them stay valid. The last test writes world positions and rotations through a
 * parent and reads them back.
 */
#include "platform/scene/PoseHandle.h"
#include "platform/scene/PoseStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "support/VectorExpectations.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::ExpectNear;
using testing_support::TestEngine;

namespace {

TEST(PoseStore, AHandleReadsAbsentOnceItsTransformIsGoneEvenWhenTheSlotIsReused) {
    TestEngine test;
    SceneObject& first = test->scenes().CreateObject("First");
    const PoseHandle handle(first.transform());
    EXPECT_EQ(handle.get(), &first.transform().pose());
    // Kept only to compare addresses; it is not read through once the object is destroyed.
    TransformPose* slot = &first.transform().pose();
    const std::size_t before = test->scenes().poses().size();

    test->scenes().Destroy(first);
    // The pose count and the handle are checked only after a step has followed Destroy.
    test.Step();
    EXPECT_EQ(test->scenes().poses().size(), before - 1);
    EXPECT_EQ(handle.get(), nullptr);

    SceneObject& second = test->scenes().CreateObject("Second");
    // The new pose stands at the old address, so the address alone cannot tell the handle that its
    // own transform is gone.
    EXPECT_EQ(&second.transform().pose(), slot);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_NE(PoseHandle(second.transform()).get(), nullptr);
}

TEST(PoseStore, PosesStayWhereTheyAreWhileThousandsMoreAreMade) {
    TestEngine test;
    SceneObject& first = test->scenes().CreateObject("First");
    const TransformPose* kept = &first.transform().pose();
    // Enough objects that storage which moved its elements to grow would change the first pose's
    // address.
    for (int i = 0; i < 2000; ++i)
        test->scenes().CreateObject("More");
    EXPECT_EQ(&first.transform().pose(), kept);
    EXPECT_EQ(kept->owner, &first.transform());
}

// World writes go through the parent's inverse, which takes a shortcut for a parent that only moves;
// both ways land on the same world values.
TEST(PoseStore, WorldWritesUnderMovedTurnedAndScaledParentsLandWhereAsked) {
    TestEngine test;
    struct Case {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // The parents are, in turn, only moved, turned about one axis as well, and turned about three
    // axes with uneven scale.
    for (const Case c : {Case{{3, 4, 0}, Quaternion::identity(), Vector3::one()},
                         Case{{3, 4, 0}, Quaternion::Euler(0, 0, 30), Vector3::one()},
                         Case{{-2, 1, 5}, Quaternion::Euler(10, 20, 30), {2, 3, 1}}}) {
        SceneObject& parent = test->scenes().CreateObject("Parent");
        parent.transform().SetLocalPosition(c.position);
        parent.transform().SetLocalRotation(c.rotation);
        parent.transform().SetLocalScale(c.scale);
        SceneObject& child = test->scenes().CreateObject("Child", parent.transform());
        const Quaternion turn = Quaternion::Euler(0, 0, 75);
        child.transform().SetPosition({7, -1, 2});
        // The rotation is set after the position, so the checks also show that turning the child
        // leaves it in place.
        child.transform().SetRotation(turn);
        ExpectNear(child.transform().position(), {7, -1, 2});
        EXPECT_LT(Quaternion::Angle(child.transform().rotation(), turn), 0.01f);
        // Moving the parent moves the child with it.
        parent.transform().SetLocalPosition(c.position + Vector3{1, 0, 0});
        // The parent has no parent of its own, so its step of 1 along x is a world step, whatever
        // its rotation or scale: 7 becomes 8.
        EXPECT_NEAR(child.transform().position().x, 8.f, 1e-4f);
    }
}

}  // namespace
