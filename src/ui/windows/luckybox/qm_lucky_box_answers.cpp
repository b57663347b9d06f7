/*
 * Hands the lucky-box manager's work to code below the windows by installing answers into three
 * seams. Replies to draws and lists go to QmLuckyBoxMgr through Mgr(), which makes the manager
 * when there is none, so a reply is kept even if no window was opened before it. The questions
 * about the last refresh and the free boxes test IsInstancing first and do not make it.
 * Treasure-box rewards bypass the manager and go to the box and reward windows.
 */
#include "ui/windows/luckybox/qm_lucky_box_answers.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/task/qm_task_group.h"
#include "integration/qm_local_notification.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request_benefits.h"
#include "requests/qm_request_lucky_box.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui/slots/ports/qm_slot_lucky_box_port.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/start_steps/qm_task_lucky_box_list.h"

namespace {

// Can be null when the manager cannot be made, so the reply handlers test the result before using
// it.
QmLuckyBoxMgr* Mgr() { return QmLuckyBoxMgr::Get(); }

// The draw and list replies, and the start of play's tag step.
// The local mode's draw result (SetDummyResult) has no window answer yet: it stays the
// fallback's, and the wiring test lists this seam for it.
class LuckyBoxManagerAnswers final : public QmNoLuckyBoxManager {
 public:
  void SetBuyResult(const std::vector<int32_t>& rewardIds) override {
    // The false marks a draw, not an M-point exchange, so the manager plays the opening before the
    // result.
    if (QmLuckyBoxMgr* mgr = Mgr()) mgr->SetBuyResult(rewardIds, false);
  }
  void SetSelectedUserLuckyBoxInfo(const std::shared_ptr<UserLuckyBoxInfo>& info) override {
    if (QmLuckyBoxMgr* mgr = Mgr()) mgr->SetSelectedUserLuckyBoxInfo(info);
  }
  void SetByOrvik(const GetLuckyBoxRes& res) override {
    if (QmLuckyBoxMgr* mgr = Mgr()) mgr->SetByOrvik(res);
  }
  void SetLuckyBoxDailyReward(const GetDailyLuckyBoxRewardCountRes& res) override {
    QmLuckyBoxMgr* mgr = Mgr();
    if (!mgr) return;
    std::map<int32_t, std::shared_ptr<GmDailyLuckyBoxRewardCount>> counts;
    // A reply without counts still passes an empty map on, which clears the counts the manager
    // held.
    if (res.rewardCounts)
      for (const auto& [key, count] : *res.rewardCounts) counts.emplace(key, count);
    mgr->SetLuckyBoxDailyReward(counts);
  }
  rt::Routine _Request_EtcData() override {
    QmLuckyBoxMgr* mgr = Mgr();
    // Falls back to the base routine, so the caller still gets something to wait on.
    if (!mgr) return QmNoLuckyBoxManager::_Request_EtcData();
    return mgr->_Request_EtcData();
  }
  void ShowTimeoverMsgBox() override {
    if (QmLuckyBoxMgr* mgr = Mgr()) mgr->ShowTimeoverMsgBox();
  }
  // The treasure-box windows close, then the reward window applies what the box gave and shows
  // it. It reads the box's name from the box windows, which are closed but still made.
  void ShowTreasureBoxReward(const std::vector<std::shared_ptr<GivenReward>>& rewards,
                             const std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>>& stacks,
                             const std::shared_ptr<ModifiedInfo<int64_t, UserDressroomItem>>& dressroom,
                             bool isSelectBox) override {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    // Asks the window manager first, so Close is called only on windows it already has.
    auto made = [&](eQmWindowType t) { return mgr && mgr->IsHaveWindow(t); };
    if (isSelectBox) {
      if (made(eQmWindowType::Popup_Treasurebox_Select)) QmUIMode::WindowTreaseurSelectConfirm()->Close();
      if (made(eQmWindowType::Treasurebox_Select)) QmUIMode::WindowTreaseurSelectBox()->Close();
    }
    if (made(eQmWindowType::Treasurebox)) QmUIMode::WindowTreaseurBox()->Close();
    if (QmUIWindowTutorialReward* reward = QmUIWindowTutorialReward::Get())
      reward->ShowTreasureBoxReward(rewards, stacks, dressroom, isSelectBox);
  }
};

class LuckyBoxListAnswers final : public IQmLuckyBoxList {
 public:
  std::optional<float> LastRefreshTime() override {
    // Without a manager no list was ever taken, so there is no refresh time, and asking must not
    // make one.
    return QmLuckyBoxMgr::IsInstancing() ? Mgr()->LastRefreshTime() : std::nullopt;
  }
  std::optional<rt::Routine> RequestList() override { return QmRequestLuckyBox::_LuckyBox_GetLuckyBox(); }
  void RefreshListWindow() override { LuckyBoxWindowsSeam().Get().RefreshListWindow(); }
};

}  // namespace

void QmInstallLuckyBoxAnswers() {
  LuckyBoxManagerSeam().Install(std::make_shared<LuckyBoxManagerAnswers>());
  LuckyBoxListSeam().Install(std::make_shared<LuckyBoxListAnswers>());
  FreeLuckyBoxesSeam().Install(QmFreeLuckyBoxes([]() -> std::optional<std::vector<QmFreeLuckyBox>> {
    // No manager gives no answer at all, which differs from the empty list of a manager that holds
    // no free boxes.
    if (!QmLuckyBoxMgr::IsInstancing()) return std::nullopt;
    std::vector<QmFreeLuckyBox> boxes;
    // Copies only the id and the next free time, so the receiver does not hold the manager's
    // records. Boxes outside their sale time are not filtered out here.
    for (const auto& box : QmLuckyBoxMgr::Get()->FreeLuckyBoxList())
      boxes.push_back({box->LBId, box->nextFreeTime});
    return boxes;
  }));
}
