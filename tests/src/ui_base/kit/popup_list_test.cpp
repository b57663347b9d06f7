/*
 * Checks a popup list whose entries are built from a bound collection and whose showing and hiding
 * run as tweens. The fixture wires up the group, the entry template, the path and two counting
 * callbacks while the list is inactive, then activates it and steps once so that the entries
 * exist. The tests move the list through its states Hide, ShowAction, Show and HideAction by
 * calls, steps and a click, and watch when each callback fires. They also cut a run short by
 * disabling the list.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/members.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"
#include "runtime/engine/game_object.h"
#include "ui_base/kit/qm_ui_popup_list.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace kit_test {

class ChoiceContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(ChoiceContext);
  rt::binding::Collection Choices;
};
// Registered under its plain name, so the path is simply "Choices".
RT_RECORD(ChoiceContext, rt::binding::Context, RT_FIELD(Choices))

namespace {

using State = QmUIPopupList::eAnimState;

// A list whose group holds one tween player with 0.2 s enable and disable runs, and whose
// entries come from a collection of three.
class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    root = rt::GameObject::Create("root");
    rt::binding::RootContext::FindOrAdd(root)->SetContext(ctx);
    for (int i = 0; i < 3; ++i) ctx->Choices.Add(std::make_shared<rt::binding::Context>());
    // Selected before the list exists, so the list has to take the selection over from the
    // collection when it makes its entries.
    ctx->Choices.SelectItem(0);
    rt::GameObject* listGo = rt::GameObject::Create("list");
    listGo->SetParent(root, false);
    listGo->SetActive(false);
    group = rt::GameObject::Create("group");
    group->SetParent(listGo, false);
    auto* player = group->AddComponent<QmUITweenAnimPlayer>();
    for (auto* d : {&player->self_EnableData, &player->self_DisableData}) {
      *d = std::make_shared<QmUITweenAnimData>();
      (*d)->UseData = true;
      (*d)->calculateType = eCalculateType::Scale;
      (*d)->Duration = 0.2f;
    }
    // Called once both data sets are filled in, so that it gathers the finished ones.
    player->GatherAnimData();
    tpl = rt::GameObject::Create("Entry");
    // The template itself stays inactive and outside the root; the entries that show are other
    // objects, named after it with a number added.
    tpl->SetActive(false);
    tpl->AddComponent<QmUIPopupListItem>();
    list = listGo->AddComponent<QmUIPopupList>();
    list->ShowHideGroup = group;
    list->ItemAttachTarget = group;
    list->ItemPrefabObject = tpl;
    list->SetPath("Choices");
    list->OnPopupItemSelectChanged = [this](const std::shared_ptr<rt::binding::Context>&) { ++changed; };
    list->OnPopupItemSelectChangedAtClose = [this](const std::shared_ptr<rt::binding::Context>&) { ++atClose; };
    listGo->SetActive(true);
    h.Step();
  }

  testing_support::EngineHarness h;
  std::shared_ptr<ChoiceContext> ctx = std::make_shared<ChoiceContext>();
  rt::GameObject* root = nullptr;
  rt::GameObject* group = nullptr;
  rt::GameObject* tpl = nullptr;
  QmUIPopupList* list = nullptr;
  int changed = 0, atClose = 0;
};

TEST_F(PopupTest, EntriesFollowTheCollectionAndChoosingOneReportsAtCloseOnce) {
  ASSERT_EQ(list->ItemInstances().size(), 3u);
  EXPECT_EQ(list->ItemInstances()[2]->GetGameObject()->Name(), "Entry_2");
  EXPECT_TRUE(list->ItemInstances()[0]->Selected());
  EXPECT_EQ(list->AnimState(), State::Hide);

  list->Toggle();
  EXPECT_EQ(list->AnimState(), State::ShowAction);
  list->Toggle();  // while animating: nothing
  // Twenty steps are enough to finish a 0.2 s run, while the three steps used in the next test
  // leave it under way.
  h.Step(20);
  EXPECT_EQ(list->AnimState(), State::Show);
  // Opened and closed without a change: no report at closing.
  list->Close(false);
  h.Step(20);
  EXPECT_EQ(list->AnimState(), State::Hide);
  EXPECT_EQ(atClose, 0);

  list->Show();
  h.Step(20);
  list->ItemInstances()[2]->GetGameObject()->SendMessage("OnClick");
  EXPECT_EQ(changed, 1);
  // The closing report comes within the click, when hiding starts, and not when the group has
  // gone.
  EXPECT_EQ(atClose, 1);
  EXPECT_EQ(list->AnimState(), State::HideAction);
  EXPECT_TRUE(list->ItemInstances()[2]->Selected());
  h.Step(20);
  EXPECT_FALSE(group->ActiveSelf());

  // An insert at the front renames every entry in the new order.
  ctx->Choices.Insert(0, std::make_shared<rt::binding::Context>());
  // Name and Index part ways here: the name gives the place in the new order, while the entry now
  // in place 3 still has the Index 2 it was made with.
  ASSERT_EQ(list->ItemInstances().size(), 4u);
  EXPECT_EQ(list->ItemInstances()[0]->GetGameObject()->Name(), "Entry_0");
  EXPECT_EQ(list->ItemInstances()[3]->Index, 2);  // the old entries keep their index
}

TEST_F(PopupTest, ADisableMidAnimationLeavesTheListClosedAndWorking) {
  list->Show();
  h.Step(3);
  ASSERT_EQ(list->AnimState(), State::ShowAction);
  list->SetEnabled(false);
  // No step comes between, so the disable call itself has to settle the state and hide the group;
  // no tween is left to finish the job.
  EXPECT_EQ(list->AnimState(), State::Hide);
  EXPECT_FALSE(group->ActiveSelf());
  list->SetEnabled(true);
  list->Show();
  h.Step(20);
  EXPECT_EQ(list->AnimState(), State::Show);
  list->Close(false);
  h.Step(3);
  // The same cut during the hiding run, three steps after Close.
  list->SetEnabled(false);
  EXPECT_EQ(list->AnimState(), State::Hide);
}

}  // namespace
}  // namespace kit_test
