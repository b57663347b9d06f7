#include "context/quest/cd_quest_finish.h"

bool CDQuestFinish::Offer(const QmQuestFinishOffer& offer) {
  return (offer.retention || offer.rewardExtra ? RetentionWindow() : QuestWindow()).Tell(offer);
}

QmWindowTell<const QmQuestFinishOffer&>& CDQuestFinish::QuestWindow() {
  static QmWindowTell<const QmQuestFinishOffer&> tell(eQmWindowType::Quest_main);
  return tell;
}

QmWindowTell<const QmQuestFinishOffer&>& CDQuestFinish::RetentionWindow() {
  static QmWindowTell<const QmQuestFinishOffer&> tell(eQmWindowType::Quest_Retention);
  return tell;
}
