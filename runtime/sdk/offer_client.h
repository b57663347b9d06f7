#pragma once
// The analytics service's personalised-offer client on the desktop. A fetch is asynchronous: it
// answers when a test completes it (or never, as a service that does not answer). The offers,
// their images and layout names are what a test stored; the bookkeeping calls (opened, do not
// show today) are recorded. Callbacks run on the thread that completes the fetch. Thread-safe.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt::sdk {

struct PersonalizedOffer {
  int32_t offerId = 0;
  std::string json;    // the offer's text as the service keeps it
  std::string layout;  // the window layout the service picked
  std::vector<uint8_t> image;  // PNG or JPEG
};

struct OfferSummary {
  int32_t offerId = 0;
  std::string expiry;
  std::string title;
  bool opened = false;
  bool doNotShowToday = false;
};

class OfferClient {
 public:
  static void FetchOffers(const std::string& playerId, std::function<void(int)> callback);
  // The fetched offers in showing order; none before a successful fetch.
  static std::optional<std::vector<OfferSummary>> SelectSummaries(const std::string& playerId,
                                                                  const std::string& language);
  static std::optional<PersonalizedOffer> Find(int32_t offerId);
  static std::optional<int32_t> LatestOfferId();
  static void ReportOpened(int32_t offerId);
  static void MarkDoNotShowToday(int32_t offerId);
  static void UnmarkDoNotShowToday(int32_t offerId);

  // ---- Tests ----
  static void SetOffers(std::vector<PersonalizedOffer> offers);
  // Answers the pending fetch (1: success, the offers become selectable); false when none waits.
  static bool CompleteFetch(int result);
  // "Fetch <player>", "Opened <id>", "DoNotShowToday <id>", "ShowAgain <id>", in order.
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace rt::sdk
