#include "requests/qm_zozaz_offer_step.h"

#include "requests/zozaz_play_offers.h"

// The start of play's offer steps: the fetch, and the show of every fetched offer.
rt::Routine QmZozazOfferStep(bool show) {
  if (show) {
    QmTask_ZozazShowAllOffer step;
    rt::Routine run = step._DoTask(nullptr);
    co_await run;
  } else {
    QmTask_ZozazGetOffer step;
    rt::Routine run = step._DoTask(nullptr);
    co_await run;
  }
}
