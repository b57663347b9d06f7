/*
 * Shared helpers for the quest windows, in three groups: running links and asking for cash,
 * writing a finished quest's result into the player's data, and building the task steps that show
 * result windows. The data helpers look the user up through ClientData at each call and tolerate a
 * missing one. The step helpers prepare a window at once and leave showing it to the queued step.
 */
#include "ui/windows/quest/qm_quest_window_steps.h"

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_window_steps.h"
#include "foundation/util/qm_open_url_gate.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/quest_step_table.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_deep_link_url.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"

using namespace Quenmar::GameData;

namespace {
constexpr int32_t kBoyCharId = 200;

// Taken by value so that the coroutine frame owns the callable; a reference could dangle after the
// first suspension. The extra frame separates the call from whatever step follows. An empty
// function would throw here.
rt::Routine RunThenWaitAFrame(std::function<void()> run) {
  run();
  rt::NextFrame next;
  co_await next;
}
}  // namespace

rt::Seam<QmQuestReconnect>& QuestReconnectSeam() {
  static rt::Seam<QmQuestReconnect> seam("QmQuestReconnect", "");
  return seam;
}
RT_SEAM_AT_START(QuestReconnectSeam);

bool QmQuestRunLink(const std::string& link) {
  // A case-sensitive prefix test that also matches "https"; everything else goes to the deep-link
  // handler. The result is that of the route taken.
  if (link.rfind("http", 0) == 0) return QmOpenUrlGate::Open(link);
  return QmDeepLinkUrl::DovrelDeppLinkUrl(link);
}

std::shared_ptr<QmTask_Base> QmQuestShowStep(const char* name, std::function<void()> show) {
  return std::make_shared<QmTask_Enumerator>(QmNamedRoutine{name, RunThenWaitAFrame(std::move(show))}, 100, 0);
}

// A missing user or character counts as not a boy, so QmQuestRequireCount then uses Value1.
bool QmQuestPlayerIsBoy() {
  const CDUser* me = ClientData::MyUser();
  return me && me->Char && me->Char->Char_ID() == kBoyCharId;
}

int32_t QmQuestRequireCount(const CDQuestStepInfo* step, int32_t itemId) {
  const DBC_QuestStepTable* row = step ? step->StepData() : nullptr;
  if (!row) return 0;
  // With Value1 = 11, Value6 = 12 and Value2 = 3 on a gender-checked row, a boy needs 3 of item 12
  // and 0 of item 11; other players need 3 of item 11. Without the gender check Value1 applies to
  // everyone.
  const int32_t key = row->IsGenderCheck() && QmQuestPlayerIsBoy() ? row->Value6() : row->Value1();
  return itemId == key ? row->Value2() : 0;
}

void QmQuestAskCashPass(int32_t price, std::function<void()> confirmed) {
  CDUser* user = ClientData::MyUser();
  // A missing user or profile ends in the same not-enough box as a price the player cannot pay,
  // and `confirmed` is never called.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(Ref_PriceType::CASH, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
    return;
  }
  const DBC_PriceType* priceRow = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  // The callback is moved into the box because the answer can come after this function has
  // returned; answers other than OkYes drop it.
  QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [confirmed = std::move(confirmed)](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes && confirmed) confirmed();
      },
      {std::to_string(price), priceRow ? priceRow->Name() : std::string()});
}

void QmQuestRemoveFinished(const FinishQuestRes& res) {
  CDUser* user = ClientData::MyUser();
  CDQuest* quests = user ? user->Quest.get() : nullptr;
  // A quest that cannot be removed means the local list disagrees with the result, so the player
  // is asked to go back to login. The function does not return here: the group's quests below are
  // still removed.
  if (!quests || !quests->RemoveQuest(res.finishedQuestId)) {
    QmString::MsgBox(Ref_MessageBox::Back_To_Login, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer != QmMsgBoxAnswer::OkYes) return;
      // The seam has no fallback function, so an unanswered one is tested before the call.
      if (const QmQuestReconnect& reconnect = QuestReconnectSeam().Get()) reconnect();
    });
  }
  if (quests && res.finishedQuestIdByQuestGroupId)
    for (int32_t id : *res.finishedQuestIdByQuestGroupId) quests->RemoveQuest(id);
}

void QmQuestTakeFinishedItems(const FinishQuestRes& res) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Inventory) return;
  // Stack items are passed on as counts by item id, dressroom items one by one by unique key.
  // Either list may be absent.
  if (res.subratedUserStackItems) {
    CDInventory::ItemCountMap stacks;
    for (const auto& [itemId, count] : *res.subratedUserStackItems) stacks[itemId] = count;
    user->Inventory->UpateRemoveStackItems(&stacks);
  }
  if (res.deletedDressroomItems)
    for (int64_t key : *res.deletedDressroomItems) user->Inventory->RemoveUniqItemByUniqueKey(key);
}

void QmQuestApplyRewards(const std::vector<std::shared_ptr<GivenReward>>& rewards, int32_t* zoneId) {
  CDUser* user = ClientData::MyUser();
  for (const std::shared_ptr<GivenReward>& given : rewards) {
    if (!given) continue;
    // zoneId may be null. It is written only for a zone reward, so the caller must set a starting
    // value; with several zone rewards the last one wins. It is filled even when there is no user.
    if (zoneId && given->reward && given->reward->rewardType == static_cast<int32_t>(Ref_RewardType::ZONE))
      *zoneId = given->reward->zoneId;
    if (user) user->SetByReward_Orvik(*given);
  }
}

void QmQuestSetLevel(int32_t level, int64_t exp) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->LevelInfo) return;
  user->LevelInfo->SetUserLevel(level);
  user->LevelInfo->SetUserExp(exp);
}

void QmQuestAddZoneOpenSteps(std::vector<std::shared_ptr<QmTask_Base>>& steps) {
  QmUIWindowZoneOpenResult* zone = QmUIMode::WindowZoneOpenResult();
  // The camera flag is set while the steps are being queued, before the show step opens the
  // window.
  if (zone) zone->bCameraMove = true;
  // The window is looked up again when the step shows it instead of capturing the pointer. The
  // wait for closing must come after this step, or it would have no open window to wait for.
  steps.push_back(QmQuestShowStep("Task_ShowZoneOpenWindow", [] {
    if (QmUIWindowZoneOpenResult* w = QmUIMode::WindowZoneOpenResult()) w->ShowZoneOpenResult();
  }));
  steps.push_back(std::make_shared<QmTask_WaitCloseWindow>(zone));
}

std::shared_ptr<QmTask_Base> QmQuestLevelUpStep(const LevelUpInfo& last) {
  // The result is handed over now because `last` is a reference that may be gone when the step
  // runs; the step itself only shows the window.
  if (QmUIWindowLevelUpResult* levelUp = QmUIWindowLevelUpResult::Get()) levelUp->SetLevelUpResultWindow(last);
  return QmQuestShowStep("Task_ShowLevelupWindow", [] {
    if (QmUIWindowLevelUpResult* w = QmUIWindowLevelUpResult::Get()) w->ShowLevelUpResultWindow();
  });
}
