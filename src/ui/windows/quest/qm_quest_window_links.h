#pragma once
// The quest NPCs' windows, above the quest windows: the window manager's answers, and a quest
// NPC's tap opens its quest in the quest window (made on demand). The quest windows reach each
// other through CDQuestWindowAsks.

#include <memory>

#include "ui/windows/quest/qm_quest_item_quick_move.h"

class IQmNPCWindows;

std::shared_ptr<IQmNPCWindows> MakeQmQuestNpcWindows();
