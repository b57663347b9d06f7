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
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/windows/guidebook/qm_collection_search_manager.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"
#include "ui/windows/quest/qm_quest_window_links.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_main.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"

namespace {

bool Has(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(type);
}
QmUIWindowQuestStepShortcut* ShownShortcut() {
  if (!Has(eQmWindowType::Quest_Step_ShortCut)) return nullptr;
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  return w && w->IsShowWindow() ? w : nullptr;
}

// The daily mission board's and the guide book's shortcuts open the step shortcut; the zone
// opening is another family's window.
class MissionShortcuts final : public IQmMissionShortcutWindows {
 public:
  explicit MissionShortcuts(std::shared_ptr<IQmMissionShortcutWindows> below) : below_(std::move(below)) {}
  void OpenStepShortCut_Mission(const Quenmar::GameData::DBC_DailyMissionInfoTable& mission,
                                Quenmar::GameData::Type_ShortcutType shortcutType, float progressValue,
                                float targetValue) override {
    if (QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get())
      w->OpenStepShortCut_Mission(mission, shortcutType, static_cast<int32_t>(progressValue),
                                  static_cast<int32_t>(targetValue));
  }
  void ShowZoneOpenReady(int32_t zoneId) override {
    if (below_) below_->ShowZoneOpenReady(zoneId);
  }

 private:
  std::shared_ptr<IQmMissionShortcutWindows> below_;
};

// The where-to-get buttons ask the shown step shortcut for its kind and items and send the
// quest NPC out; the guide book's keyword buttons search its search tab; everything else is
// the other families' windows.
class QuestTabWindows final : public IQmUITabWindows {
 public:
  explicit QuestTabWindows(std::shared_ptr<IQmUITabWindows> below)
      : below_(below ? std::move(below) : std::make_shared<QmUINoTabWindows>()) {}
  void SearchMarketItemByKeyword(const std::string& a) override { below_->SearchMarketItemByKeyword(a); }
  void SearchRequestItemByKeyword(const std::string& a) override { below_->SearchRequestItemByKeyword(a); }
  void SearchBookItemByKeyword(const std::string& keyword) override {
    if (QmCollectionSearchManager* search = QmCollectionSearchManager::Get()) search->SearchItemByKeyword(keyword);
    else below_->SearchBookItemByKeyword(keyword);
  }
  void SetMinSearchCount(int32_t a) override { below_->SetMinSearchCount(a); }
  void UpdateMarketTabByType(eMarketTabType a) override { below_->UpdateMarketTabByType(a); }
  void SelectEquipSlot(eQmEquipSlot a, bool b) override { below_->SelectEquipSlot(a, b); }
  void SelectNewEquipSlot(eQmEquipSlot a) override { below_->SelectNewEquipSlot(a); }
  void CloseEditCharacterIndicators() override { below_->CloseEditCharacterIndicators(); }
  bool IsDressRoomShown() override { return below_->IsDressRoomShown(); }
  bool IsDyeShown() override { return below_->IsDyeShown(); }
  void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType a) override { below_->DressRoomSelectSkinType(a); }
  void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType a) override { below_->DyeSelectSkinType(a); }
  void UpdateGenderTabByType(eQmGenderTab a) override { below_->UpdateGenderTabByType(a); }
  std::optional<int32_t> CurrentItemInfo() override { return below_->CurrentItemInfo(); }
  void OnClickQuickMove(int32_t a, std::vector<int32_t> b) override { below_->OnClickQuickMove(a, std::move(b)); }
  bool IsQuestShown() override { return below_->IsQuestShown(); }
  void OutQuestNpc() override {
    QmQuestWindowLinks::OutQuestNpc();
    below_->OutQuestNpc();
  }
  bool IsQuestShortcutShown() override { return ShownShortcut() != nullptr || below_->IsQuestShortcutShown(); }
  int32_t QuestShortcutType() override {
    QmUIWindowQuestStepShortcut* w = ShownShortcut();
    return w ? static_cast<int32_t>(w->GetShortCutType()) : below_->QuestShortcutType();
  }
  std::vector<int32_t> QuestShortcutItemIds() override {
    QmUIWindowQuestStepShortcut* w = ShownShortcut();
    return w ? w->itemIdlist : below_->QuestShortcutItemIds();
  }
  void UpdateInventoryTabByType(Quenmar::GameData::Type_InvenTapType a) override { below_->UpdateInventoryTabByType(a); }
  void UpdateRoomListTabByType(eRoomListTabType a) override { below_->UpdateRoomListTabByType(a); }
  bool HasObjectManager() override { return below_->HasObjectManager(); }
  void SetViewMode(RoomViewModeButtonType a) override { below_->SetViewMode(a); }
  void ShopTabClick(Quenmar::GameData::Type_ShopTapType a) override { below_->ShopTabClick(a); }
  void CashShopTabClick(Quenmar::GameData::Type_ShopTapType a) override { below_->CashShopTabClick(a); }
  void ChangeShopNewTagTab(Quenmar::GameData::Type_ShopTapType a, bool b) override { below_->ChangeShopNewTagTab(a, b); }
  int TouchCount() override { return below_->TouchCount(); }

 private:
  std::shared_ptr<IQmUITabWindows> below_;
};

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

// A tap on a quest NPC in the home opens the quest window; the rest is the NPCs' fallback.
class QuestNpcWindows final : public IQmNPCWindows {
 public:
  QuestNpcWindows(std::shared_ptr<IQmNPCWindows> below, IQmNPCWindows* fallback)
      : below_(std::move(below)), next_(below_ ? below_.get() : fallback) {}
  bool IsShowWindow(eQmWindowType type) override { return next_->IsShowWindow(type); }
  QmUIWindowNPCTalk* TalkWindow() override { return next_->TalkWindow(); }
  rt::GameObject* MakeTalkButton(const std::string& name) override { return next_->MakeTalkButton(name); }
  void OpenQuest(int32_t questId) override {
    if (QmUIWindowQuestMain* w = QmUIWindowQuestMain::Get()) w->SetQuestInfo(questId);
  }
  bool IsCraftingMode() override { return next_->IsCraftingMode(); }

 private:
  std::shared_ptr<IQmNPCWindows> below_;
  IQmNPCWindows* next_;  // the seam's own fallback lives as long as the seam's install
};

}  // namespace

void QmWireWindowsQuest() {
  QuestReplyWindowsSeam().Install(std::make_shared<QuestFinishReplies>(QuestReplyWindowsSeam().Installed()));
  {
    std::shared_ptr<IQmNPCWindows> below = NPCWindowsSeam().Installed();
    IQmNPCWindows* fallback = below ? nullptr : &NPCWindowsSeam().Get();
    NPCWindowsSeam().Install(std::make_shared<QuestNpcWindows>(std::move(below), fallback));
  }
  QuestReconnectSeam().Install(QmQuestReconnect([] {
    if (QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get()) status->RequestReConnect();
  }));
  // The navigator's sources for a step's items.
  QuestItemQuickMoveSeam().Install(QmQuestItemQuickMove(&QmGetItemMgr::GetQuestItemQuickMove));
  MissionShortcutWindowsSeam().Install(std::make_shared<MissionShortcuts>(MissionShortcutWindowsSeam().Installed()));
  UITabWindowsSeam().Install(std::make_shared<QuestTabWindows>(UITabWindowsSeam().Installed()));
}
