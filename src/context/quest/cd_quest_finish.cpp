/*
 * Sends each offer to one of two asks, built on first use and then kept; a rewardExtra pointer
 * alone picks the retention window, whatever the retention flag says.
 */
#include "context/quest/cd_quest_finish.h"

bool CDQuestFinish::Offer(const QmQuestFinishOffer& offer) {
  return (offer.retention || offer.rewardExtra ? RetentionWindow() : QuestWindow()).RaiseIfMade(offer);
}

QmWindowAsk<void(const QmQuestFinishOffer&)>& CDQuestFinish::QuestWindow() {
  static QmWindowAsk<void(const QmQuestFinishOffer&)> tell(eQmWindowType::Quest_main);
  return tell;
}

QmWindowAsk<void(const QmQuestFinishOffer&)>& CDQuestFinish::RetentionWindow() {
  static QmWindowAsk<void(const QmQuestFinishOffer&)> tell(eQmWindowType::Quest_Retention);
  return tell;
}
