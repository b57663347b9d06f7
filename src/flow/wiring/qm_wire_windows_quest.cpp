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
#include "flow/qm_status_window_answers.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/quest/qm_quest_window_links.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"

void QmWireWindowsQuest() {
  NPCWindowsSeam().Install(MakeQmQuestNpcWindows());
  QuestReconnectSeam().Install(MakeQmQuestReconnect());
  // The navigator's sources for a step's items.
  QuestItemQuickMoveSeam().Install(QmQuestItemQuickMove(&QmGetItemMgr::GetQuestItemQuickMove));
}
