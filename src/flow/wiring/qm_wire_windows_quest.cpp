// The quest windows' installs: the quest window opens from the home list's rows and the home's
// quest NPCs, refreshes with the quest log and plays the finish reply; the home quest list
// answers its rows, the quest log's refreshes and the where-to-get buttons' questions; the step
// shortcut opens for daily missions and the guide book; the guide book's recent keywords search
// its search tab. Each install lays its answers over what other families installed first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field_ai/qm_npc_neighbours.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_request_quest.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/windows/guidebook/qm_collection_search_manager.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/quest/qm_quest_window_links.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_main.h"

namespace {

// The finish reply while mode Quest is on the stack goes to the quest window, which keeps the
// hold until its completion step; every other reply is the families' installed before.
class QuestFinishReplies final : public IQmQuestReplyWindows {
 public:
  explicit QuestFinishReplies(std::shared_ptr<IQmQuestReplyWindows> below)
      : below_(below ? std::move(below) : std::make_shared<IQmQuestReplyWindows>()) {}
  bool QuestComplete(const FinishQuestRes& res, bool retention, QmQuestHold hold) override {
    return QuestCompleteWithLevelUps(res, retention, std::move(hold), {});
  }
  bool QuestCompleteWithLevelUps(const FinishQuestRes& res, bool retention, QmQuestHold hold,
                                 QmQuestLevelUps levelUps) override {
    if (!retention)
      if (QmUIWindowQuestMain* w = QmUIWindowQuestMain::Get()) {
        w->Res_QuestComplete_Orvik(res, std::move(hold), std::move(levelUps));
        return true;
      }
    if (retention)
      if (QmUIWindowQuestRetentionMain* w = QmUIWindowQuestRetentionMain::Get()) {
        w->Res_QuestComplete_Orvik(res, std::move(hold), std::move(levelUps));
        return true;
      }
    return below_->QuestCompleteWithLevelUps(res, retention, std::move(hold), std::move(levelUps));
  }
  bool RewardExtraComplete(const CompleteQuestRewardExtraRes& res, QmQuestHold hold) override {
    return below_->RewardExtraComplete(res, std::move(hold));
  }
  bool RewardExtraCompleteWithLevelUps(const CompleteQuestRewardExtraRes& res, QmQuestHold hold,
                                       QmQuestLevelUps levelUps) override {
    if (QmUIWindowQuestRetentionMain* w = QmUIWindowQuestRetentionMain::Get()) {
      w->Res_CompleteQuestRewardExtra_Orvik(res, std::move(hold), std::move(levelUps));
      return true;
    }
    return below_->RewardExtraCompleteWithLevelUps(res, std::move(hold), std::move(levelUps));
  }
  void UpdateAchieveList() override { below_->UpdateAchieveList(); }
  void AchieveCompleted(int32_t id, const FinishAchievementRes& res) override { below_->AchieveCompleted(id, res); }
  void RefreshRewardView(int32_t id) override { below_->RefreshRewardView(id); }
  void CollectionBookItems(const GetUserCollectionBookItemRes& res) override { below_->CollectionBookItems(res); }
  void TitleChanged(int32_t id, const std::string& title) override { below_->TitleChanged(id, title); }

 private:
  std::shared_ptr<IQmQuestReplyWindows> below_;
};

}  // namespace

void QmWireWindowsQuest() {
  QuestReplyWindowsSeam().Install(std::make_shared<QuestFinishReplies>(QuestReplyWindowsSeam().Installed()));
  NPCWindowsSeam().Install(MakeQmQuestNpcWindows());
  QuestReconnectSeam().Install(QmQuestReconnect([] {
    if (QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get()) status->RequestReConnect();
  }));
  // The navigator's sources for a step's items.
  QuestItemQuickMoveSeam().Install(QmQuestItemQuickMove(&QmGetItemMgr::GetQuestItemQuickMove));
}
