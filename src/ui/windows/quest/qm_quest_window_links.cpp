#include "src/ui/windows/quest/qm_quest_window_links.h"

#include "context/quest/cd_quest.h"

namespace QmQuestWindowLinks {

// The quest window is not in the client yet: its NPC, its cut-scene steps and its refill wait
// for it.
void OutQuestNpc() {}
void QuestStepCheck() {}
void ShowQuest(const std::shared_ptr<CDQuestInfo>&) {}

}  // namespace QmQuestWindowLinks

rt::Seam<QmQuestItemQuickMove>& QuestItemQuickMoveSeam() {
  static rt::Seam<QmQuestItemQuickMove> seam("QmQuestItemQuickMove", "");
  return seam;
}
RT_SEAM_AT_START(QuestItemQuickMoveSeam);
