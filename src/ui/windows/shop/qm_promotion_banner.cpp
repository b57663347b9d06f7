/*
 * Loads and releases promotion banner images and fills in their price and remaining time. A load
 * returns at once and is completed by a callback; the address it hands back is what the caller
 * later passes to the release.
 */
#include "ui/windows/shop/qm_promotion_banner.h"

#include "context/util/qm_util_price.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network.h"
#include "runtime/engine/render/texture.h"
#include "ui_base/shared/qm_url_image_load_manager.h"

using namespace Quenmar::GameData;

std::shared_ptr<QmPromotionBannerLoad> QmLoadPromotionBanner(const std::string& rawUrl, std::string* heldUrl) {
  const std::string url = QmUtil::GetProfileImageUrl(rawUrl, true);
  auto load = std::make_shared<QmPromotionBannerLoad>();
  QmUrlImageLoadManager* images = QmUrlImageLoadManager::Get();
  // Without an image manager the load is already done, so nobody waits for a callback that will
  // not come.
  if (!images) {
    load->done = true;
    return load;
  }
  if (heldUrl && !QmUtil::GateImageUrl(url).empty()) *heldUrl = url;
  // The callback shares ownership of the load, which therefore outlives a caller that has dropped
  // it.
  images->LoadImage(url, [load](QmImageUrlLoadInfo* info) {
    load->done = true;
    if (info) load->texture = info->ImageTex;
  });
  return load;
}

void QmReleasePromotionBanner(std::string& url) {
  if (!url.empty() && QmUrlImageLoadManager::IsInstancing())
    if (QmUrlImageLoadManager* images = QmUrlImageLoadManager::Get()) images->ReleaseImage(url);
  // Clearing the address makes a second release do nothing.
  url.clear();
}

void QmShowPromotionPrice(const DBC_ItemData& item, rt::ui::UILabel* price, rt::ui::UISprite* icon) {
  QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, item.BuyPriceType, 0, price, icon, nullptr, nullptr,
                           static_cast<double>(item.BuyPriceValue()), nullptr, nullptr);
}

std::string QmPromotionTimeLeftText(rt::DateTime end) {
  // An end equal to the current server time already counts as expired.
  if (!(end > QmNetwork::CalculateServerUtcNow())) return QmString::Get(Ref_GameString::Time_Expired).value_or("");
  return QmUtil::GetRemainTime(end);
}
