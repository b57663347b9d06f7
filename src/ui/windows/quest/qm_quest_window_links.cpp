/*
 * Extends the window manager's NPC answers so that opening a quest passes its id to the quest main
 * window, if there is one.
 */
#include "ui/windows/quest/qm_quest_window_links.h"

#include "field_ai/qm_npc_neighbours.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"

namespace {

class QuestNpcWindows final : public QmNPCWindowsFromManager {
 public:
  void OpenQuest(int32_t questId) override {
    if (QmUIWindowQuestMain* w = QmUIWindowQuestMain::Get()) w->SetQuestInfo(questId);
  }
};

}  // namespace

std::shared_ptr<IQmNPCWindows> MakeQmQuestNpcWindows() { return std::make_shared<QuestNpcWindows>(); }
