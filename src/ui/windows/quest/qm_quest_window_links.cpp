#include "ui/windows/quest/qm_quest_window_links.h"

#include "context/quest/cd_quest.h"
#include "field_ai/qm_npc_neighbours.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"

namespace QmQuestWindowLinks {

namespace {
// The quest window when it was made already: its NPC and its steps belong to a shown quest.
QmUIWindowQuestMain* MadeQuestMain() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Quest_main) ? QmUIWindowQuestMain::Get() : nullptr;
}
}  // namespace

void OutQuestNpc() {
  if (QmUIWindowQuestMain* w = MadeQuestMain()) w->OutQuestNpc();
}
void QuestStepCheck() {
  if (QmUIWindowQuestMain* w = MadeQuestMain()) w->QuestStepCheck();
}
void ShowQuest(const std::shared_ptr<CDQuestInfo>& quest) {
  if (!quest) return;
  // The quest mode under the cut scene shows the window again; it is filled here.
  if (QmUIWindowQuestMain* w = QmUIWindowQuestMain::Get()) w->SetQuestInfo(quest);
}

}  // namespace QmQuestWindowLinks

rt::Seam<QmQuestItemQuickMove>& QuestItemQuickMoveSeam() {
  static rt::Seam<QmQuestItemQuickMove> seam("QmQuestItemQuickMove", "");
  return seam;
}
RT_SEAM_AT_START(QuestItemQuickMoveSeam);

namespace {

class QuestNpcWindows final : public QmNPCWindowsFromManager {
 public:
  void OpenQuest(int32_t questId) override {
    if (QmUIWindowQuestMain* w = QmUIWindowQuestMain::Get()) w->SetQuestInfo(questId);
  }
};

}  // namespace

std::shared_ptr<IQmNPCWindows> MakeQmQuestNpcWindows() { return std::make_shared<QuestNpcWindows>(); }
