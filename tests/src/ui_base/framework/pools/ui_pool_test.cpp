/*
 * Tests the reuse of UI copies at two levels. QmUIPool hands out copies of a template by class and
 * kind number, puts them under the use node and moves them, inactive, to the park node when given
 * back, ready for the next use. The attach tests work with a common SpawnPool: a handler's show
 * spawns a copy under its transform, renumbers the copy's panels above the parent's and plays
 * tweens, and its hide waits for the closing tweens before giving the copy back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/scene.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/pools/qm_ui_pool.h"
#include "ui_base/framework/pools/qm_ui_prefab_attach.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace pool_test {

// A pooled row that counts the spawn notices it received.
class PoolRow : public rt::Component {
 public:
  RT_DESCRIBED(PoolRow);
  int spawned = 0, despawned = 0;

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name == "OnSpawned") ++spawned;
    else if (name == "OnDespawned") ++despawned;
    else return rt::Component::OnMessage(name, arg);
    return true;
  }
};
// Registered like PoolRow but put on no template, so asking a pool for it exercises the failure
// path.
class OtherRow : public rt::Component {
 public:
  RT_DESCRIBED(OtherRow);
};

}  // namespace pool_test

RT_RECORD_AS(pool_test::PoolRow, "PoolRow", void)
RT_COMPONENT(pool_test::PoolRow)
RT_RECORD_AS(pool_test::OtherRow, "OtherRow", void)
RT_COMPONENT(pool_test::OtherRow)

namespace pool_test {
namespace {

class UIPoolTest : public ::testing::Test {
 protected:
  UIPoolTest() {
    owner = rt::GameObject::Create("Owner");
    use = rt::GameObject::Create("UseNode");
    park = rt::GameObject::Create("UnUseNode");
    use->SetParent(owner);
    park->SetParent(owner);
    park->GetTransform()->SetPosition(QmUIPool::UnUsedItemWorldPos);
    pool.SetUseAttachNode(use->GetTransform());
    pool.SetUnUseAttachNode(park->GetTransform());
    row = rt::GameObject::Create("Row");
    row->AddComponent<PoolRow>();
    row->SetActive(false);
  }
  static int SceneRoots() { return rt::SceneManager::GetActiveScene().RootCount(); }

  testing_support::EngineHarness h;
  // Declared after the harness, so it is destroyed first, while the engine its copies live in
  // still exists.
  QmUIPool pool;
  rt::GameObject *owner, *use, *park, *row;
};

TEST_F(UIPoolTest, AGivenBackCopyIsHandedOutAgainActiveUnderTheUseNodeAtItsNewPlace) {
  int made = 0;
  // The arguments after the template are the local position, the kind number and a callback for
  // newly made copies. Class and kind together choose the pool, so 7 has to be given again on
  // return.
  PoolRow* first = pool.UseItem<PoolRow>(row, {1, 2, 0}, 7, [&](rt::Component*) { ++made; });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject()->Parent(), use);
  EXPECT_EQ(first->spawned, 1);
  EXPECT_EQ(pool.GetUsedCount<PoolRow>(7), 1);

  EXPECT_TRUE(pool.UnUseItem(first, 7));
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  EXPECT_EQ(first->GetGameObject()->Parent(), park);
  EXPECT_EQ(first->despawned, 1);
  EXPECT_FALSE(pool.UnUseItem(first, 7)) << "a second give-back is refused";

  PoolRow* again = pool.UseItem<PoolRow>(row, {5, 6, 0}, 7, [&](rt::Component*) { ++made; });
  EXPECT_EQ(again, first) << "the parked copy, not a new one";
  EXPECT_EQ(made, 1) << "the make callback runs for new copies only";
  EXPECT_TRUE(again->GetGameObject()->ActiveSelf());
  EXPECT_EQ(again->GetGameObject()->Parent(), use);
  EXPECT_EQ(again->GetTransform()->LocalPosition(), (rt::Vector3{5, 6, 0}));
  EXPECT_EQ(again->spawned, 2);
  EXPECT_EQ(pool.GetUsedItems<PoolRow>(), std::vector<PoolRow*>{again});
}

TEST_F(UIPoolTest, WithPoolingOffAGiveBackDestroysAndTheNextUseMakesANewCopy) {
  pool.UseSpawnPool = false;
  int made = 0;
  auto count = [&](rt::Component*) { ++made; };
  PoolRow* first = pool.UseItem<PoolRow>(row, {}, 0, count);
  // The Ref empties itself when the object is destroyed; first is a plain pointer and must not be
  // followed after the next frame.
  rt::Ref<PoolRow> held = first;
  EXPECT_TRUE(pool.UnUseItem(first, 0));
  h.Step();
  EXPECT_FALSE(held) << "destroyed at the frame's end";
  PoolRow* second = pool.UseItem<PoolRow>(row, {}, 0, count);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(made, 2);
}

TEST_F(UIPoolTest, PoolsKeepTheirFirstTemplateAndForeignCopiesAreRefused) {
  rt::GameObject* other = rt::GameObject::Create("Other");
  other->AddComponent<PoolRow>();
  pool.MakePoolData<PoolRow>(row, 3);
  // A pool is already set up for this class and kind, so the second template is ignored and Row
  // stays.
  pool.MakePoolData<PoolRow>(other, 3);
  EXPECT_EQ(pool.GetPrefabGO<PoolRow>(3), row);
  EXPECT_EQ(pool.GetPoolData<PoolRow>(3)->PrefabName, "Row");

  PoolRow* a = pool.UseItem<PoolRow>(row, {}, 3);
  EXPECT_FALSE(pool.UnUseItem(a, 4)) << "another kind's pool";
  EXPECT_EQ(pool.GetUsedCount<PoolRow>(3), 1);
}

TEST_F(UIPoolTest, DestroyAllDespawnedForgetsIdlePoolsAndKeepsThoseInUse) {
  PoolRow* idle = pool.UseItem<PoolRow>(row, {}, 1);
  PoolRow* busy = pool.UseItem<PoolRow>(row, {}, 2);
  pool.UnUseItem(idle, 1);
  rt::Ref<PoolRow> parked = idle;
  // Kind 1 has a parked copy and none in use, so its data goes along with the copy; kind 2 still
  // has busy out and keeps its data, so that busy can be given back.
  pool.DestroyAllDespawned();
  h.Step();
  EXPECT_FALSE(parked);
  EXPECT_EQ(pool.GetPoolData<PoolRow>(1), nullptr);
  ASSERT_NE(pool.GetPoolData<PoolRow>(2), nullptr);
  EXPECT_EQ(pool.GetUsedItems<PoolRow>(), std::vector<PoolRow*>{busy});
  pool.UnUseItemAll();
  EXPECT_EQ(pool.GetUsedCount<PoolRow>(), 0);
  EXPECT_FALSE(busy->GetGameObject()->ActiveSelf());
}

TEST_F(UIPoolTest, ATemplateWithoutTheClassMakesNoCopyAndLeavesNothingBehind) {
  // Lets pending work finish first, so the root count is a steady base. A rejected copy may last
  // until the frame's end, hence the step before the second count as well.
  h.Step();
  const int before = SceneRoots();
  EXPECT_EQ(pool.UseItem<OtherRow>(row, {}, 0), nullptr);
  h.Step();
  EXPECT_EQ(SceneRoots(), before) << "no stray copy at the top of the scene";
  EXPECT_EQ(pool.GetUsedCount<OtherRow>(0), 0);
}

TEST_F(UIPoolTest, AParkedCopyDestroyedFromOutsideIsSkipped) {
  PoolRow* a = pool.UseItem<PoolRow>(row, {}, 0);
  pool.UnUseItem(a, 0);
  // The pool is not told about this, so its parked entry is stale at the next use. The pointer a
  // now dangles and a new copy might even get its address, so the checks look at b and do not
  // compare the two.
  rt::Object::DestroyImmediate(a->GetGameObject());
  PoolRow* b = pool.UseItem<PoolRow>(row, {}, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
}

// A new copy must stand under the use node before it wakes: its widgets look for their panel
// once, when enabled, and a copy enabled at the scene's top would draw nowhere.
TEST_F(UIPoolTest, ANewCopysWidgetsFindThePanelAboveTheUseNode) {
  struct Case {
    const char* name;
    bool templateActive;
    bool fromTemplate;
  };
  // The first two differ in whether the template is active, since a copy of an active one could
  // wake before it is moved under the use node. The third gives no template, and the pool builds
  // an object with the bare class.
  const Case cases[] = {
      {"inactive template", false, true},
      {"active template", true, true},
      {"no template class added", false, false},
  };
  auto* panel = owner->AddComponent<rt::ui::UIPanel>();
  rt::GameObject* widgetRow = rt::GameObject::Create("WidgetRow");
  widgetRow->AddComponent<PoolRow>();
  rt::GameObject* label = rt::GameObject::Create("Label");
  label->SetParent(widgetRow);
  label->AddComponent<rt::ui::UIWidget>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    widgetRow->SetActive(c.templateActive);
    rt::ui::UIWidget* widget = nullptr;
    if (c.fromTemplate) {
      // The first case's copy is not given back, so the second case cannot reuse it and has to
      // make one from the now active template.
      PoolRow* copy = pool.UseItem<PoolRow>(widgetRow, {}, 20);
      ASSERT_NE(copy, nullptr);
      widget = copy->GetGameObject()->GetComponentInChildren<rt::ui::UIWidget>();
    } else {
      rt::ui::UIWidget* made = pool.MakeItem<rt::ui::UIWidget>(nullptr, true);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->GetGameObject()->Parent(), use);
      widget = made;
    }
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->panel(), panel);
  }
}

// ---- attached templates ----

// A self tween that only takes time (the scale stays 1).
QmUITweenAnimDataPtr ScaleTween(float seconds) {
  auto d = std::make_shared<QmUITweenAnimData>();
  d->UseData = true;
  d->calculateType = eCalculateType::Scale;
  d->Duration = seconds;
  return d;
}

class AttachTest : public ::testing::Test {
 protected:
  // The template nests a panel of depth 7 inside one of depth 5, with the tween player inside
  // both. The window's depth of 10 is higher, so a copy that kept its depths would draw behind its
  // parent.
  AttachTest() {
    window = rt::GameObject::Create("Window");
    window->AddComponent<rt::ui::UIPanel>()->SetDepth(10);
    poolObject = rt::GameObject::Create("CommonPool");
    spawnPool = poolObject->AddComponent<rt::SpawnPool>();
    QmUIAttachSpawn::SetCommonPool(spawnPool);

    hint = rt::GameObject::Create("Hint");
    hint->AddComponent<rt::ui::UIPanel>()->SetDepth(5);
    rt::GameObject* inner = rt::GameObject::Create("Inner");
    inner->SetParent(hint);
    inner->AddComponent<rt::ui::UIPanel>()->SetDepth(7);
    rt::GameObject* bubble = rt::GameObject::Create("Bubble");
    bubble->SetParent(inner);
    bubble->AddComponent<rt::ui::UIWidget>();
    auto* player = bubble->AddComponent<QmUITweenAnimPlayer>();
    player->self_EnableData = ScaleTween(0.2f);
    player->self_DisableData = ScaleTween(0.3f);
    player->GatherAnimData();
    hint->SetActive(false);
  }
  // The common pool is set on the class, not held by the fixture; clearing it here, before the
  // members go, keeps a later test from using a SpawnPool that no longer exists.
  ~AttachTest() override { QmUIAttachSpawn::SetCommonPool(nullptr); }

  testing_support::EngineHarness h;
  rt::GameObject *window, *poolObject, *hint;
  rt::SpawnPool* spawnPool;
};

TEST_F(AttachTest, ACopyIsAttachedWithItsPanelsRenumberedAboveTheParentAndGivenBackAfterItsHideTween) {
  rt::GameObject* handlerObject = rt::GameObject::Create("Button");
  handlerObject->SetParent(window);
  auto* handler = handlerObject->AddComponent<QmUIPanelAttachHandler>();
  handler->AttachInfo->PrefabObject = hint;
  handler->AttachInfo->Pos = {3, 4, 0};
  ASSERT_EQ(handler->AttachInfo->AttachTrans.Get(), handlerObject->GetTransform()) << "its own transform by default";

  handler->ShowAction();
  rt::ui::UIPanel* copy = handler->AttachInfo->InstancePanel();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetGameObject()->Parent(), handlerObject);
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), (rt::Vector3{3, 4, 0}));
  std::vector<int> depths;
  for (auto* p : copy->GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true)) depths.push_back(p->depth());
  // The lowest depth, 5, goes to 10 + 1 = 11, a shift of 6 that the inner panel shares: 7 + 6 =
  // 13.
  EXPECT_EQ(depths, (std::vector<int>{11, 13})) << "order and spacing kept, lowest one above the parent";
  EXPECT_EQ(handler->AttachInfo->CurrentState, QmUIPrefabAttachInfo::eState::Spawn);

  handler->ShowAction();
  EXPECT_EQ(spawnPool->SpawnedCount(), 1) << "a second show plays the tweens again, no second copy";

  handler->HideAction();
  EXPECT_EQ(handler->AttachInfo->CurrentState, QmUIPrefabAttachInfo::eState::DisableTween);
  // The hide tween lasts 0.3 s: ten frames fall short of it, thirty in total go past it, and the
  // copy is given back without another call.
  h.Step(10);
  EXPECT_EQ(spawnPool->SpawnedCount(), 1) << "the hide tween still runs";
  h.Step(20);
  EXPECT_EQ(handler->AttachInfo->CurrentState, QmUIPrefabAttachInfo::eState::Despawn);
  EXPECT_EQ(handler->AttachInfo->InstancePanel(), nullptr);
  EXPECT_EQ(spawnPool->SpawnedCount(), 0) << "given back to the common pool";
}

TEST_F(AttachTest, TheLastOfADelayedShowAndAShorterDelayedHideWins) {
  rt::GameObject* handlerObject = rt::GameObject::Create("Button");
  handlerObject->SetParent(window);
  auto* handler = handlerObject->AddComponent<QmUIPanelAttachHandler>();
  handler->AttachInfo->PrefabObject = hint;
  handler->ShowWaitSeconds = 0.5f;
  handler->HideWaitSeconds = 0.1f;
  // The hide is due after 0.1 s and the show after 0.5 s. Left to their timers, the hide would
  // find nothing and the show would still come, so the later request has to cancel the one
  // waiting.
  handler->ShowAction();
  handler->HideAction();
  h.Step(60);
  EXPECT_EQ(handler->AttachInfo->InstancePanel(), nullptr) << "the later hide cancelled the pending show";
  EXPECT_EQ(spawnPool->SpawnedCount(), 0);

  handler->HideAction();
  handler->ShowAction();
  h.Step(60);
  EXPECT_NE(handler->AttachInfo->InstancePanel(), nullptr) << "the later show wins";
}

TEST_F(AttachTest, WithoutAParentPanelOrTweenPlayersNothingIsAttachedOrHidden) {
  rt::GameObject* loose = rt::GameObject::Create("Loose");
  auto info = std::make_shared<QmUIPrefabAttachInfo>();
  info->PrefabObject = hint;
  info->AttachTrans = loose->GetTransform();
  // Loose has no panel on it or above it, so there is no depth to number the copy from; Spawn
  // gives up and the state stays None.
  info->Spawn();
  EXPECT_EQ(info->InstancePanel(), nullptr);
  EXPECT_EQ(info->CurrentState, QmUIPrefabAttachInfo::eState::None);

  rt::GameObject* plain = rt::GameObject::Create("Plain");
  plain->AddComponent<rt::ui::UIPanel>();
  plain->SetActive(false);
  info->PrefabObject = plain;
  info->AttachTrans = window->GetTransform();
  info->Spawn();
  ASSERT_NE(info->InstancePanel(), nullptr);
  info->SelfDisable();
  EXPECT_EQ(info->CurrentState, QmUIPrefabAttachInfo::eState::Spawn) << "no tween players: nothing changes";
  EXPECT_FALSE(info->IsSelfDisableTweenFinished());
  // With no tween players to ask, the end of hiding is judged by whether the object is active, so
  // something else has to deactivate it.
  info->InstancePanel()->GetGameObject()->SetActive(false);
  EXPECT_TRUE(info->IsSelfDisableTweenFinished()) << "until its object is deactivated";
}

}  // namespace
}  // namespace pool_test
