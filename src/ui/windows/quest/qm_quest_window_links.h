#pragma once
// How the cut scene, the step shortcut and the home quest list reach the quest window and the
// where-to-get navigator: one function each, so these windows do not depend on how the others
// are built.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"

class CDQuestInfo;
class IQmNPCWindows;

namespace QmQuestWindowLinks {

// The quest window's quest NPC leaves the home.
void OutQuestNpc();
// The quest window reports the watched cut-scene steps of its quest.
void QuestStepCheck();
// The quest window shows the quest (after its cut scene).
void ShowQuest(const std::shared_ptr<CDQuestInfo>& quest);

}  // namespace QmQuestWindowLinks

// The NPCs' windows: the window manager's answers, and a quest NPC's tap opens its quest in the
// quest window (made on demand).
std::shared_ptr<IQmNPCWindows> MakeQmQuestNpcWindows();

// The where-to-get sources (eQuickMove bits) of a quest step's items, limited to those the step
// kind allows (the navigator's answer, installed by the client's wiring); 0 (nowhere) without it.
using QmQuestItemQuickMove = std::function<int32_t(const std::vector<int32_t>& itemIds, int32_t stepType)>;
rt::Seam<QmQuestItemQuickMove>& QuestItemQuickMoveSeam();
