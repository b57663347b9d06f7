#include "context/quest/cd_quest_finish.h"

#include "foundation/ui_services/qm_ui_enums.h"

namespace {

rt::Signal<void(const QmQuestFinishOffer&)>& Offered() {
  static rt::Signal<void(const QmQuestFinishOffer&)> signal;
  return signal;
}

}  // namespace

bool CDQuestFinish::Offer(const QmQuestFinishOffer& offer) {
  const bool retention = offer.retention || offer.rewardExtra;
  if (!QmUiServices::Presenter().GetWindow(retention ? eQmWindowType::Quest_Retention : eQmWindowType::Quest_main))
    return false;
  Offered().Raise(offer);
  return true;
}

rt::Sink<void(const QmQuestFinishOffer&)> CDQuestFinish::OnOffered() { return Offered().GetSink(); }
