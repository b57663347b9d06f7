/*
 * Holds the one shared quick-move seam, made on first use.
 */
#include "ui/windows/quest/qm_quest_item_quick_move.h"

rt::Seam<QmQuestItemQuickMove>& QuestItemQuickMoveSeam() {
  static rt::Seam<QmQuestItemQuickMove> seam("QmQuestItemQuickMove", "");
  return seam;
}
RT_SEAM_AT_START(QuestItemQuickMoveSeam);
