#pragma once
// What the two promotion windows share: the banner download through the picture cache (only
// an address the image gate passes is counted), giving the banner's use back, the promoted
// item's price and the time-left text.

#include <memory>
#include <string>

#include "runtime/base/date_time.h"

namespace rt {
class Texture2D;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
}

// The download's answer; shared with its callback, which may come after the window has gone.
struct QmPromotionBannerLoad {
  bool done = false;
  std::shared_ptr<rt::Texture2D> texture;
};

// Asks the picture cache for the banner at rawUrl (resolved like profile pictures). *heldUrl
// becomes the address whose use the cache now counts for the caller (empty when the gate refused
// it). Without a cache the answer is done and empty.
std::shared_ptr<QmPromotionBannerLoad> QmLoadPromotionBanner(const std::string& rawUrl, std::string* heldUrl);
// Gives back the use counted under url (if any) and empties it.
void QmReleasePromotionBanner(std::string& url);
// The promoted item's own price, no tag and no sale.
void QmShowPromotionPrice(const Quenmar::GameData::DBC_ItemData& item, rt::ui::UILabel* price, rt::ui::UISprite* icon);
// Game string 1068 once end has passed on the server's clock, else the time left.
std::string QmPromotionTimeLeftText(rt::DateTime end);
