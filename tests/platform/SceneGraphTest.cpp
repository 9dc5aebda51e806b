/*
 * Checks that the lists of roots and children stay in order, with matching sibling indices, when
 * many objects are destroyed in one frame. The tests mark objects with Destroy, run one engine
 * step, and then compare names and indices. Others move objects right after such a batch, or read
 * the tree from a destruction hook while the batch is under way.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/Journal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::Journal;
using testing_support::TestEngine;

namespace {

std::vector<std::string> NamesOf(const SiblingList& list) {
    std::vector<std::string> names;
    for (const auto& object : list)
        names.push_back(object->name());
    return names;
}

// Six roots R0..R5 with four children C0..C3 each.
class SceneGraphTest : public ::testing::Test {
  protected:
    SceneGraphTest() {
        for (int r = 0; r < 6; ++r) {
            SceneObject& root = test->scenes().CreateObject("R" + std::to_string(r));
            roots.push_back(&root);
            for (int c = 0; c < 4; ++c)
                test->scenes().CreateObject("C" + std::to_string(c), root.transform());
        }
    }

    // Gives the live list and not a copy, so the same call shows the new state after a step.
    const SiblingList& sceneRoots() { return test->scenes().activeScene().rootObjects(); }

    // Every object sits at the index its list reports for it.
    void ExpectIndicesMatchOrder(const SiblingList& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list.at(i).transform().GetSiblingIndex(), static_cast<int>(i)) << list.at(i).name();
    }

    TestEngine test;
    // Plain pointers in creation order. Once a root has been destroyed by a step, its entry must
    // not be used any more.
    std::vector<SceneObject*> roots;
};

TEST_F(SceneGraphTest, DestroyingRootsAndChildrenInOneFrameKeepsTheRestInOrder) {
    Transform& r1 = roots[1]->transform();
    Transform& r5 = roots[5]->transform();
    // The list is complete before the first Destroy, so the child indices refer to the original
    // order. It mixes roots with first, middle and last children of roots that stay.
    for (SceneObject* doomed : {roots[0], roots[2], roots[4], &r1.GetChild(1).sceneObject(),
                                &r1.GetChild(3).sceneObject(), &r5.GetChild(0).sceneObject()}) {
        test->scenes().Destroy(*doomed);
    }
    test.Step();

    EXPECT_EQ(NamesOf(sceneRoots()), (std::vector<std::string>{"R1", "R3", "R5"}));
    EXPECT_EQ(NamesOf(r1.children()), (std::vector<std::string>{"C0", "C2"}));
    EXPECT_EQ(NamesOf(r5.children()), (std::vector<std::string>{"C1", "C2", "C3"}));
    ExpectIndicesMatchOrder(sceneRoots());
    ExpectIndicesMatchOrder(r1.children());
    ExpectIndicesMatchOrder(r5.children());
    // C2 was at index 2 and has moved up to 1, because C1 was taken out in front of it.
    EXPECT_EQ(r1.GetChild(1).sceneObject().name(), "C2");
    EXPECT_NE(test->scenes().Find("R5/C3"), nullptr);
    EXPECT_EQ(test->scenes().Find("R1/C1"), nullptr);
}

TEST_F(SceneGraphTest, TheTreeCanBeChangedRightAfterABatchOfDestroys) {
    Transform& r1 = roots[1]->transform();
    test->scenes().Destroy(r1.GetChild(0).sceneObject());
    test->scenes().Destroy(*roots[0]);
    test.Step();

    // With C0 gone, C3 has moved from index 3 to 2.
    Transform& moved = r1.GetChild(2).sceneObject().transform();  // C3
    moved.SetAsFirstSibling();
    EXPECT_EQ(NamesOf(r1.children()), (std::vector<std::string>{"C3", "C1", "C2"}));
    // Without a parent it becomes a root and joins the end of the list, after R5. The next line
    // then takes R3 from the middle to the front.
    moved.SetParent(nullptr);
    roots[3]->transform().SetSiblingIndex(0);
    EXPECT_EQ(NamesOf(sceneRoots()), (std::vector<std::string>{"R3", "R1", "R2", "R4", "R5", "C3"}));
    ExpectIndicesMatchOrder(sceneRoots());
    ExpectIndicesMatchOrder(r1.children());
}

// Writes the scene's roots, as its destruction hook finds them, to the journal.
class RootLister : public Component {
  public:
    // Not owned. It must be set before the object is destroyed and still exist then, since
    // OnDestroy writes to it without a check.
    Journal* journal = nullptr;
    void OnDestroy() override {
        std::string seen = name() + " sees";
        for (const auto& root : engine().scenes().activeScene().rootObjects())
            seen += " " + root->name();
        journal->push_back(seen);
    }
};

TEST_F(SceneGraphTest, HooksThatReadTheTreeDuringABatchSeeOnlyWhatIsStillThere) {
    Journal journal;
    for (SceneObject* root : {roots[1], roots[3]})
        root->AddComponent<RootLister>().journal = &journal;
    for (SceneObject* doomed : {roots[0], roots[1], roots[2], roots[3]})
        test->scenes().Destroy(*doomed);
    test.Step();
    // Objects leave in the order of the Destroy calls. R1's hook no longer finds R0 but still
    // finds R1 itself, and by R3's turn R2 has gone as well.
    EXPECT_EQ(journal, (Journal{"R1 sees R1 R2 R3 R4 R5", "R3 sees R3 R4 R5"}));
    EXPECT_EQ(NamesOf(sceneRoots()), (std::vector<std::string>{"R4", "R5"}));
}

TEST_F(SceneGraphTest, DestroyingThousandsOfRootsLeavesNoneAndKeepsTheOthers) {
    // A Ref turns false once its object is destroyed, so it can still be asked after the step,
    // which a plain pointer could not.
    std::vector<Ref<SceneObject>> doomed;
    for (int i = 0; i < 5000; ++i)
        doomed.emplace_back(test->scenes().CreateObject("Doomed"));
    for (const Ref<SceneObject>& object : doomed)
        test->scenes().Destroy(*object);
    test.Step();
    for (const Ref<SceneObject>& object : doomed)
        EXPECT_FALSE(object);
    EXPECT_EQ(NamesOf(sceneRoots()), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4", "R5"}));
}

}  // namespace
