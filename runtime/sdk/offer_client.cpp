/*
 * Keeps one mutex-guarded record of offers, fetch status, waiting callback and call log, which
 * every method here shares. FetchOffers parks a callback; CompleteFetch later stores whether the
 * fetch succeeded and runs it. Until a fetch succeeds, SelectSummaries and LatestOfferId give no
 * value, whatever SetOffers has stored.
 */
#include "runtime/sdk/offer_client.h"

#include <mutex>

#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

struct OfferState {
  std::mutex lock;
  std::vector<PersonalizedOffer> offers;
  bool fetched = false;
  std::function<void(int)> pending;
  std::vector<std::string> calls;
};

OfferState& O() {
  static OfferState state;
  return state;
}

}  // namespace

void OfferClient::FetchOffers(const std::string& playerId, std::function<void(int)> callback) {
  std::lock_guard<std::mutex> guard(O().lock);
  O().calls.push_back("Fetch " + playerId);
  // There is one slot: a second fetch before completion replaces the first callback, which then
  // never runs.
  O().pending = std::move(callback);
}

std::optional<std::vector<OfferSummary>> OfferClient::SelectSummaries(const std::string&, const std::string&) {
  std::lock_guard<std::mutex> guard(O().lock);
  // No value means the last completed fetch did not succeed; a successful fetch with no offers
  // gives an empty vector instead.
  if (!O().fetched) return std::nullopt;
  std::vector<OfferSummary> summaries;
  for (const PersonalizedOffer& offer : O().offers) summaries.push_back({offer.offerId, {}, {}, false, false});
  return summaries;
}

std::optional<PersonalizedOffer> OfferClient::Find(int32_t offerId) {
  std::lock_guard<std::mutex> guard(O().lock);
  for (const PersonalizedOffer& offer : O().offers)
    if (offer.offerId == offerId) return offer;
  return std::nullopt;
}

std::optional<int32_t> OfferClient::LatestOfferId() {
  std::lock_guard<std::mutex> guard(O().lock);
  if (!O().fetched || O().offers.empty()) return std::nullopt;
  return O().offers.back().offerId;
}

void OfferClient::ReportOpened(int32_t offerId) {
  std::lock_guard<std::mutex> guard(O().lock);
  O().calls.push_back("Opened " + std::to_string(offerId));
}

void OfferClient::MarkDoNotShowToday(int32_t offerId) {
  std::lock_guard<std::mutex> guard(O().lock);
  O().calls.push_back("DoNotShowToday " + std::to_string(offerId));
}

void OfferClient::UnmarkDoNotShowToday(int32_t offerId) {
  std::lock_guard<std::mutex> guard(O().lock);
  O().calls.push_back("ShowAgain " + std::to_string(offerId));
}

void OfferClient::SetOffers(std::vector<PersonalizedOffer> offers) {
  std::lock_guard<std::mutex> guard(O().lock);
  O().offers = std::move(offers);
}

bool OfferClient::CompleteFetch(int result) {
  std::function<void(int)> callback;
  {
    std::lock_guard<std::mutex> guard(O().lock);
    if (!O().pending) return false;
    callback = std::move(O().pending);
    // A moved-from std::function is in an unspecified state, so it is emptied for the check above
    // to work next time.
    O().pending = nullptr;
    // Any result but 1 also hides offers that an earlier fetch made selectable.
    O().fetched = result == 1;
  }
  // Runs with the lock released: the mutex is not recursive, and the callback may read the
  // summaries or fetch again.
  callback(result);
  return true;
}

std::vector<std::string> OfferClient::Calls() {
  std::lock_guard<std::mutex> guard(O().lock);
  return O().calls;
}

void OfferClient::Reset() {
  std::lock_guard<std::mutex> guard(O().lock);
  O().offers.clear();
  O().fetched = false;
  O().pending = nullptr;
  O().calls.clear();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "OfferClient::Reset", &OfferClient::Reset)

}  // namespace rt::sdk
