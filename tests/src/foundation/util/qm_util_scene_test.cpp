/*
 * Checks QmUtil's scene searches and edits on one small tree, then its list helpers without a
 * scene. The fixture builds the tree anew for each test, and the order in which siblings are made
 * is part of the expectations, because the searches finish one branch before taking the next. Two
 * nodes share the name Target at different depths, and only some nodes carry a Marker, so a result
 * tells which path a search took.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_util_scene.h"
#include "foundation/util/qm_util_state.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"

namespace {

class Marker : public rt::Component {};

class SceneUtilTest : public ::testing::Test {
 protected:
  // root
  //   A           (Marker)
  //     Target    (Marker)   <- grandchild under the first child
  //   Target
  //   FxEffNode
  //     FxLeaf
  //   S0, S2
  SceneUtilTest() {
    root_ = Make("root", nullptr);
    a_ = Make("A", root_);
    aTarget_ = Make("Target", a_);
    target_ = Make("Target", root_);
    eff_ = Make("FxEffNode", root_);
    leaf_ = Make("FxLeaf", eff_);
    // The gap at S1 is what the free-number search has to find.
    Make("S0", root_);
    Make("S2", root_);
    a_->AddComponent<Marker>();
    aTarget_->AddComponent<Marker>();
  }
  rt::GameObject* Make(const std::string& name, rt::GameObject* parent) {
    rt::GameObject* go = rt::GameObject::Create(name);
    if (parent) go->SetParent(parent, false);
    return go;
  }
  rt::Transform* T(rt::GameObject* g) { return g->GetTransform(); }

  // Built before the constructor body runs, so the engine is up when the first GameObject is made.
  // The pointers below own nothing.
  testing_support::EngineHarness harness_;
  rt::GameObject *root_, *a_, *aTarget_, *target_, *eff_, *leaf_;
};

TEST_F(SceneUtilTest, NameSearchesVisitANodeBeforeItsChildren) {
  EXPECT_EQ(QmUtil::FindChild(T(root_), "Target"), T(aTarget_));
  // With both flags off only direct children are compared; with both on, the search goes down and
  // a part of the name is enough.
  EXPECT_EQ(QmUtil::FindChild(T(root_), "Target", false, false), T(target_));
  EXPECT_EQ(QmUtil::FindChild(T(root_), "Targ", true, true), T(aTarget_));
  EXPECT_EQ(QmUtil::FindChild(T(root_), "Missing"), nullptr);
  // FxEffNode is the leaf's parent and starts with Fx too, yet the leaf is expected: this search
  // does not simply take the first name that fits.
  EXPECT_EQ(QmUtil::FindSimilarChild(T(root_), "Fx"), T(leaf_));
  // The list starts non-empty to show that results are appended to it.
  std::vector<rt::Transform*> found{T(root_)};
  QmUtil::FindChilds(T(root_), "Target", found);
  EXPECT_EQ(found, (std::vector<rt::Transform*>{T(root_), T(aTarget_), T(target_)}));
  EXPECT_EQ(QmUtil::FindUnUsedChildNumberName(T(root_), "S"), "S1");
  EXPECT_EQ(QmUtil::FindUnUsedChildNumberName(T(root_), "Target"), "Target0");
  EXPECT_EQ(QmUtil::GetFullName(aTarget_), "root/A/Target");
}

TEST_F(SceneUtilTest, FindChildOrMakeReusesOrMakesAHolder) {
  root_->SetLayer(7);
  rt::Transform* existing = QmUtil::FindChildOrMake(T(root_), "A", false);
  EXPECT_EQ(existing, T(a_));
  EXPECT_FALSE(a_->ActiveSelf());
  // Moves the parent off the origin, so a holder placed by world position would not read zero
  // locally.
  T(root_)->SetLocalPosition({5, 0, 0});
  rt::Transform* made = QmUtil::FindChildOrMake(T(root_), "Holder", true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), T(root_));
  EXPECT_EQ(made->GetGameObject()->Layer(), 7);
  EXPECT_EQ(made->LocalPosition(), rt::Vector3::Zero());
  EXPECT_EQ(made->LocalScale(), rt::Vector3::One());
  EXPECT_TRUE(QmUtil::RemoveChild(T(root_), "Holder"));
  EXPECT_FALSE(QmUtil::RemoveChild(T(root_), "Nothing"));
}

TEST_F(SceneUtilTest, ComponentSearchesUpDownAndByDepth) {
  EXPECT_EQ(QmUtil::FindChild<Marker>(T(root_), "Target"), aTarget_->GetComponent<Marker>());
  EXPECT_EQ(QmUtil::FindInParents<Marker>(aTarget_), aTarget_->GetComponent<Marker>());
  // The climb starts at the object itself and stops at the first level that has a match. Null
  // gives no value, while a climb that finds nothing gives an empty list.
  auto own = QmUtil::FindInParentsAll<Marker>(aTarget_);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->size(), 1u);  // its own, although its parent has one too
  EXPECT_FALSE(QmUtil::FindInParentsAll<Marker>(nullptr));
  auto above = QmUtil::FindInParentsAll<Marker>(leaf_);
  ASSERT_TRUE(above);
  EXPECT_TRUE(above->empty());
  EXPECT_EQ(QmUtil::FindInRoot<Marker>(aTarget_), nullptr);

  leaf_->AddComponent<Marker>();
  // Depth 0 is the root's direct children. limitDepth is the deepest level collected, forceDepth
  // picks one level alone, and -1 switches either off.
  struct Case {
    int limitDepth, forceDepth;
    std::vector<rt::GameObject*> expected;
  };
  const Case cases[] = {
      {0, -1, {a_}},                     // direct children only
      {1, -1, {a_, aTarget_, leaf_}},    // children and grandchildren
      {-1, 1, {aTarget_, leaf_}},        // only the second level
  };
  for (const Case& c : cases) {
    std::vector<Marker*> list;
    QmUtil::FindChildsInDepth(T(root_), list, c.limitDepth, false, c.forceDepth, 0);
    std::vector<rt::GameObject*> objects;
    for (Marker* m : list) objects.push_back(m->GetGameObject());
    EXPECT_EQ(objects, c.expected) << c.limitDepth << "/" << c.forceDepth;
  }
  // Each branch stops at its first Marker, so A hides its own Target.
  EXPECT_EQ(QmUtil::FindFirstChilds<Marker>(T(root_)).size(), 2u);  // A, FxEffNode's leaf
}

TEST_F(SceneUtilTest, ReparentingAndSubtreeChanges) {
  QmUtil::SetParentTransform(T(aTarget_), T(a_));  // already its parent
  EXPECT_FALSE(QmUtil::IsParentChangeMode);
  QmUtil::SetParentTransform(T(aTarget_), T(target_));
  EXPECT_EQ(T(aTarget_)->Parent(), T(target_));
  EXPECT_FALSE(QmUtil::IsParentChangeMode);
  QmUtil::SetTagRecursively(eff_, "Fx");
  EXPECT_EQ(leaf_->Tag(), "Fx");
  QmUtil::SetLayerRecursively(eff_, 4);
  EXPECT_EQ(leaf_->Layer(), 4);
  QmUtil::SetLayerRecursively(nullptr, 4);
}

TEST_F(SceneUtilTest, ParticlesAndActiveComponents) {
  EXPECT_EQ(QmUtil::GetParticlesMaxDuration(root_), 0.0f);
  auto* a = a_->AddComponent<rt::ParticleSystem>();
  a->SetDuration(2);
  a->SetStartDelay(1);
  auto* b = leaf_->AddComponent<rt::ParticleSystem>();
  b->SetDuration(2.5f);
  eff_->SetActive(false);  // inactive ones count too
  // The result is the longest delay plus duration: 1 + 2 = 3 beats 2.5, until the second system's
  // own delay makes it 3.5.
  EXPECT_FLOAT_EQ(QmUtil::GetParticlesMaxDuration(root_), 3.0f);
  b->SetStartDelay(1);
  EXPECT_FLOAT_EQ(QmUtil::GetParticlesMaxDuration(root_), 3.5f);
  EXPECT_EQ(QmUtil::FindActive<Marker>().size(), 2u);  // A and its Target
}

TEST(QmUtilContainersTest, ListsAndArrays) {
  EXPECT_FALSE(QmUtil::ListToArray(std::vector<int>{}));
  EXPECT_EQ(*QmUtil::ListToArray(std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
  EXPECT_EQ(QmUtil::AddItemToArray(std::vector<int>{1}, 2), (std::vector<int>{1, 2}));
  int a = 1, b = 2;
  std::vector<int*> list{&b};
  // The result follows the array's order, without the null and with b only once, although the list
  // already held it.
  QmUtil::ArrayToList(std::vector<int*>{&a, nullptr, &b}, list);
  EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
  EXPECT_EQ(QmUtil::SortByIndex(1, 2), -1);
  EXPECT_EQ(QmUtil::SortByIndex(2, 2), 0);
  EXPECT_EQ(QmUtil::SortByIndex(3, 2), 1);
}

}  // namespace
