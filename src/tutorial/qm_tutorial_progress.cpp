// The tutorial manager's progress: the next-step jump, the home tutorial's completion, the
// editor's save-point list and condition text, and the local mode's start check, save and
// reward with their answers.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "field_ai/qm_npc_manager.h"
#include "field/camera/qm_panorama_manager.h"
#include "network/json/json_mapper.h"
#include "network/local/qm_local_command_function.h"
#include "network/messages/account_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_local_tutorial_messages.h"
#include "runtime/engine/log.h"
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "tutorial/qm_tutorial_manager.h"

using Quenmar::GameData::Ref_CmdResult;

namespace {

CDUser* Me() { return ClientData::MyUser(); }

// Waits for a local request's routine (it ends a frame after it was sent).
rt::Routine WaitFor(rt::RoutineHandle answer) {
  while (answer.IsRunning()) {
    rt::NextFrame next;
    co_await next;
  }
}

// Sends a request and hands its answer to onAnswer as a plain number plus the response. Failure
// codes are not filtered here, so onAnswer has to test for 200 itself. Without a network nothing
// is sent, onAnswer is not called and the caller gets a default handle.
template <class TRes, class F>
rt::RoutineHandle SendLocal(std::shared_ptr<Req_Base> request, F onAnswer) {
  QmNetwork* network = QmNetwork::Get();
  if (!network) return {};
  return network->Request<TRes>(std::move(request),
                                QmCommandEvent<TRes, EventArgs>([onAnswer](Ref_CmdResult code, TRes& res, const EventArgs&) {
                                  onAnswer(static_cast<int32_t>(code), res);
                                  return eCommonResponse::NextExecute;
                                }));
}

void LogFailure(const char* what, int32_t cmdResult) {
  rt::Debug::LogError(std::string("QmTutorialManager.") + what + ": result " + std::to_string(cmdResult));
}

}  // namespace

void QmTutorialManager::PlayNextStep(int32_t mStepId) {
  // Integer division drops the last two digits, so step 1203 gives tutorial 1200. Step ids must
  // therefore stay within the hundred of their tutorial.
  PlayTutorialID = mStepId / 100 * 100;
  const QmTutorialData* data = FindTutorial(PlayTutorialID);
  if (!data || !data->Step(mStepId)) return;
  // PlayTutorialTask takes no arguments, so both ids have to be set before it is called. An
  // unknown tutorial or step has already returned above, leaving the step id as it was.
  PlayTutorialStepID = mStepId;
  PlayTutorialTask();
}

// Acts once per player progress: only a base whose start condition names the MainRoom scene
// passes, and the flag set below turns later calls away. The NPC data and the start panorama are
// then set up, each only if its manager exists.
void QmTutorialManager::CheckMainRoomComplete(int32_t baseId) {
  const TutorialOpenCondition* c = FindCondition(baseId);
  CDUser* me = Me();
  CDTutorial* progress = me ? me->Tutorial.get() : nullptr;
  if (!c || c->SceneName != "MainRoom" || !progress || progress->isTutorialComplete_MainRoom) return;
  progress->isTutorialComplete_MainRoom = true;
  if (QmNPCManager* npcs = QmNPCManager::Get()) npcs->initNpcDatas();
  if (QmPanoramaManager* panorama = QmPanoramaManager::GET()) panorama->SetStartPanorama();
}

void QmTutorialManager::AddSavePoint(int32_t spID) {
  if (!IsContains(spID)) UsingSavePointIds.push_back(spID);
}

// Removes every occurrence of the id; an id that is not listed changes nothing.
void QmTutorialManager::RemoveSavePoint(int32_t spID) {
  UsingSavePointIds.erase(std::remove(UsingSavePointIds.begin(), UsingSavePointIds.end(), spID), UsingSavePointIds.end());
}

bool QmTutorialManager::IsContains(int32_t spID) const {
  return std::find(UsingSavePointIds.begin(), UsingSavePointIds.end(), spID) != UsingSavePointIds.end();
}

void QmTutorialManager::SaveTutorialCondition() {
  // The ordered variant keeps the keys as inserted. A plain nlohmann object would sort them as
  // text, putting "10" before "2", and the order of the conditions would be lost.
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (const TutorialOpenCondition& c : TutorialConditions)
    if (std::optional<std::string> json = LitJsonDovrel::JsonMapper::ToJson(c))
      map[std::to_string(c.BaseTutorialID)] = nlohmann::ordered_json::parse(*json);
  TutorialConditions_Data = map.dump();
}

// ---- the local mode

bool QmTutorialManager::OnResCheckTutorial(int32_t cmdResult, const RES_TutorialStartCheck& data) {
  if (cmdResult != 200) {
    LogFailure("OnResCheckTutorial", cmdResult);
    return false;
  }
  // A base without a start condition starts nothing, yet the answer still counts as handled. The
  // true asks PlayBase for its resume test.
  if (const TutorialOpenCondition* c = FindCondition(data.TutorialBaseID)) PlayBase(*c, true);
  return true;
}

rt::Routine QmTutorialManager::SaveTutorial(int32_t Tutorial_Base_Id, int32_t savePointId, bool isTutorialFinish) {
  auto request = std::make_shared<REQ_TutorialInfo>();
  request->Tutorial_Base_Id = Tutorial_Base_Id;
  request->LastPlay_SavePointID = savePointId;
  request->isTutorialFinish = isTutorialFinish;
  // The answer comes in a later step of the routine, so the callback holds a Ref and acts only if
  // that still yields a manager.
  rt::Ref<QmTutorialManager> self(this);
  rt::Routine answer = WaitFor(SendLocal<RES_TutorialInfo>(request, [self](int32_t code, const RES_TutorialInfo& res) {
    if (QmTutorialManager* m = self.Get()) m->OnResSaveTutorial(code, res);
  }));
  // The routine carries no result: the outcome is handled in OnResSaveTutorial, and the caller
  // merely resumes one frame after the wait has ended.
  co_await answer;
  co_await rt::NextFrame{};
}

bool QmTutorialManager::OnResSaveTutorial(int32_t cmdResult, const RES_TutorialInfo& data) {
  if (cmdResult != 200) {
    LogFailure("OnResSaveTutorial", cmdResult);
    return false;
  }
  CDUser* me = Me();
  // The returned progress is taken over for every successful save, including one in the middle of
  // a tutorial. Only a finished tutorial goes on to the block below, where FinishTutorial runs
  // even without a user, while the completion mark needs one.
  if (me && me->Tutorial) me->Tutorial->SetByDB(data.Tutorial.get());
  if (data.isTutorialFinish) {
    FinishTutorial();
    if (me && me->Tutorial) me->Tutorial->AddTutorialBaseComplete(data.Tutorial_Base_Id);
    CheckMainRoomComplete(data.Tutorial_Base_Id);
  }
  return true;
}

rt::Routine QmTutorialManager::RequestRewardItem(int32_t Reward_Id) {
  auto request = std::make_shared<REQ_Tutorial_RequestItem>();
  request->Reward_Id = Reward_Id;
  rt::Ref<QmTutorialManager> self(this);
  rt::Routine answer =
      WaitFor(SendLocal<RES_Tutorial_RequestItem>(request, [self](int32_t code, const RES_Tutorial_RequestItem& res) {
        if (QmTutorialManager* m = self.Get()) m->OnResRewardItem(code, res);
      }));
  co_await answer;
  co_await rt::NextFrame{};
}

bool QmTutorialManager::OnResRewardItem(int32_t cmdResult, const RES_Tutorial_RequestItem& data) {
  if (cmdResult != 200) {
    LogFailure("OnResRewardItem", cmdResult);
    return true;
  }
  CDUser* me = Me();
  // The player's data is updated before the popup test, so turning ShowResultPopup off hides the
  // window but not the reward.
  if (me) {
    me->SetInventoryByDB(data.Inventory.get());
    if (me->Profile) me->Profile->SetByDB(data.Profile.get());
  }
  if (!ShowResultPopup) return true;
  SaveTutorialRes shown;
  // The reward window takes a save response, so the local answer is repacked as one. Its money
  // holds the amounts gained, not wallet totals: a Reward_Gold of 50 goes in as 50.
  shown.money = std::make_shared<UserMoney>();
  shown.money->gold = data.Reward_Gold;
  shown.money->heart = data.Reward_Heart;
  shown.money->cashFree = data.Reward_Cash;
  auto items = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  // The added list is optional and starts out absent; it must be created before the loop writes
  // through it.
  items->added.emplace();
  for (const auto& [itemId, count] : data.Reward_Items) {
    auto item = std::make_shared<UserStackItem>();
    item->itemId = itemId;
    item->count = count;
    // If an item id came twice, the first entry would stay and the second be dropped; counts are
    // not summed.
    items->added->try_emplace(itemId, item);
  }
  shown.stackItemInventory = items;
  // Present but empty: this reward has no clothes to list.
  shown.dressroom.emplace();
  // Every SettingBegin needs its SettingEnd. The reward window takes care of that when it closes,
  // so the branch without a window has to do it itself.
  CDHudDisplay::SettingBegin(*shown.money, true);
  if (QmUIWindowTutorialReward* window = QmUIWindowTutorialReward::Get()) {
    window->ShowTutorialRewardWindow(shown);
  } else {
    CDHudDisplay::SettingEnd();  // no window to release them on closing
  }
  return true;
}
