#pragma once
// A quest finish or a retention group's reward-extra reply offered to the quest window that plays
// it: the window of the reply's mode (the quest window, or the returning-player window) is made
// by type and told at once, in the same frame; it keeps the hold until its completion sequence
// has run and shows the reply's level-ups after its own result. An offer no window could be made
// for is not taken, and the request lets go of the hold and leaves the level-ups to the common
// post-reply step.

#include <memory>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_window_ask.h"

struct CompleteQuestRewardExtraRes;
struct FinishQuestRes;
struct LevelUpInfo;

using QmQuestHold = std::shared_ptr<QmPacketWaitHold>;
using QmQuestLevelUps = std::vector<std::shared_ptr<LevelUpInfo>>;

struct QmQuestFinishOffer {
  const FinishQuestRes* finish = nullptr;                    // a quest finished, or
  const CompleteQuestRewardExtraRes* rewardExtra = nullptr;  // the returning-player group's reward
  bool retention = false;                                    // the finish plays in the returning-player window
  QmQuestHold hold;
  QmQuestLevelUps levelUps;
};

class CDQuestFinish {
 public:
  // True when the offer's window was made, so it took the offer.
  static bool Offer(const QmQuestFinishOffer& offer);
  // The quest window's offers and the returning-player window's, each heard by its window for
  // its whole life (it is made to be told).
  static QmWindowAsk<void(const QmQuestFinishOffer&)>& QuestWindow();
  static QmWindowAsk<void(const QmQuestFinishOffer&)>& RetentionWindow();
};
