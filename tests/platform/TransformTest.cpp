#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;
using testing_support::ExpectNear;
using testing_support::TestEngine;

namespace {

TEST(QuaternionTest, EulerAnglesRoundTripAndRotateVectors) {
    const Quaternion q = Quaternion::Euler(10.f, 20.f, 30.f);
    ExpectNear(q.EulerAngles(), {10.f, 20.f, 30.f});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
}

TEST(QuaternionTest, SlerpFollowsTheShorterArcAndClampsItsFactor) {
    const Quaternion from = Quaternion::Euler(0, 0, 0);
    const Quaternion to = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 0, 45)), 0.f,
                0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(from, to, 2.f), to), 0.f, 0.01f);
    const Quaternion negated(-to.x, -to.y, -to.z, -to.w);  // the same rotation
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0, 0, 45)), 0.f,
                0.01f);
}

// Slerp in double precision, straight from its definition, to measure the float form against.
struct ExactQuaternion {
    double x, y, z, w;
};

ExactQuaternion ExactSlerp(const Quaternion& a, const Quaternion& b, double t) {
    double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    dot = std::min(dot * sign, 1.0);
    const double theta = std::acos(dot);
    double wa = 1.0 - t;
    double wb = t;
    if (theta > 1e-9) {
        wa = std::sin((1.0 - t) * theta) / std::sin(theta);
        wb = std::sin(t * theta) / std::sin(theta);
    }
    wb *= sign;
    ExactQuaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

TEST(QuaternionTest, SlerpStaysWithinFloatErrorOfTheExactArcUpToAHalfTurn) {
    const Quaternion from = Quaternion::Euler(10.f, 20.f, 30.f);
    const Vector3 axes[] = {{0.f, 0.f, 1.f}, {1.f, 2.f, -0.5f}};
    const float degrees[] = {0.f,  0.5f,  2.f,   2.6f,  5.f,   10.f,  30.f,   45.f, 60.f,
                             90.f, 120.f, 135.f, 150.f, 170.f, 179.f, 179.9f, 180.f};
    // Beyond [0, 1] only SlerpUnclamped goes; it extrapolates along the same arc.
    const float factors[] = {0.f, 0.001f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 0.999f, 1.f, -0.25f, 1.5f};
    for (const Vector3& axis : axes) {
        for (const float angle : degrees) {
            const Quaternion to = from * Quaternion::AngleAxis(angle, axis);
            for (const float t : factors) {
                // Rotations a few degrees apart extrapolate by a plain lerp, and the arc's angle taken
                // from a float cosine that near 1 holds only a few digits: no float form does better.
                if ((t < 0.f || t > 1.f) && angle < 10.f) continue;
                SCOPED_TRACE(testing::Message() << angle << " degrees, t = " << t);
                const Quaternion q = Quaternion::SlerpUnclamped(from, to, t);
                const ExactQuaternion e = ExactSlerp(from, to, t);
                // Half a turn apart, either way round is the shorter arc: compare as rotations.
                const double side = q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w < 0.0 ? -1.0 : 1.0;
                constexpr double kFloatError = 4e-7;  // a few units in the last place of a float near 1
                EXPECT_NEAR(q.x * side, e.x, kFloatError);
                EXPECT_NEAR(q.y * side, e.y, kFloatError);
                EXPECT_NEAR(q.z * side, e.z, kFloatError);
                EXPECT_NEAR(q.w * side, e.w, kFloatError);
            }
        }
    }
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    TestEngine test;
    SceneObject& parent = test->scenes().CreateObject("Parent");
    SceneObject& child = test->scenes().CreateObject("Child", parent.transform());
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(child.transform().position(), {10, 2, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    TestEngine test;
    SceneObject& a = test->scenes().CreateObject("A");
    SceneObject& b = test->scenes().CreateObject("B");
    SceneObject& moving = test->scenes().CreateObject("Moving", a.transform());
    a.transform().SetLocalPosition({5, 0, 0});
    b.transform().SetLocalPosition({0, 3, 0});
    b.transform().SetLocalScale({2, 2, 2});
    moving.transform().SetLocalPosition({1, 1, 0});
    moving.transform().SetParent(&b.transform());
    ExpectNear(moving.transform().position(), {6, 1, 0});
    ExpectNear(moving.transform().lossyScale(), {1, 1, 1});
    moving.transform().SetParent(&a.transform(), false);
    ExpectNear(moving.transform().localPosition(), {3, -1, 0});  // the local values it had under B
    ExpectNear(moving.transform().position(), {8, -1, 0});
}

TEST(TransformTest, SiblingOrderCanBeChangedAndFoundByName) {
    TestEngine test;
    SceneObject& root = test->scenes().CreateObject("Root");
    for (const char* name : {"A", "B", "C"})
        test->scenes().CreateObject(name, root.transform());
    Transform& c = *root.transform().Find("C");
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0).sceneObject().name(), "C");
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    root.transform().Find("A")->SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(2).sceneObject().name(), "A");
    EXPECT_EQ(root.transform().Find("B/Nothing"), nullptr);
}

TEST(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    TestEngine test;
    SceneObject& root = test->scenes().CreateObject("Root");
    SceneObject& child = test->scenes().CreateObject("Child", root.transform());
    root.transform().SetParent(&child.transform());
    EXPECT_EQ(child.transform().parent(), &root.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_TRUE(test.log().Contains(LogLevel::Error, "Cannot move 'Root' under its own descendant 'Child'"));
}

}  // namespace
