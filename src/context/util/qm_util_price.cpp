/*
 * Works out prices, currency kinds, slider positions and the texts and icons a shop shows, without
 * touching a widget. GetPriceValue64 is the common discount step: the 32-bit form and the shop
 * texts call it, so a displayed sale price follows the same rounding as a charged one. The
 * functions keep no state of their own; names, icons and colours come from table rows, and a
 * missing row gives an empty text or an unset field.
 */
#include "context/util/qm_util_price.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/util/qm_checked_number.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/pets_shops/cool_time_price.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "network/messages/shared_records.h"
#include "runtime/base/culture.h"
#include "runtime/base/currency_format.h"
#include "runtime/base/format.h"

namespace QmUtil {

using namespace Quenmar::GameData;

// Adding 99 before the division rounds a positive amount up: 99 at 10 percent is 99 x 90 = 8910,
// and 9009 / 100 gives 90. A negative rate raises the price, since only the upper end of the rate
// is capped. The final clamp keeps the narrowing to 64 bits in range.
int64_t GetPriceValue64(int64_t PriceValue, int32_t SaleRate) {
  const int64_t keep = 100 - std::min<int64_t>(SaleRate, 100);
  // In 128 bits, so no price and rate can overflow the product.
  const __int128 n = static_cast<__int128>(PriceValue) * keep;
  // Ceiling division; C++ division truncates toward zero, which is the ceiling for n < 0.
  const __int128 ceil = n >= 0 ? (n + 99) / 100 : n / 100;
  return static_cast<int64_t>(std::clamp<__int128>(ceil, std::numeric_limits<int64_t>::min(),
                                                   std::numeric_limits<int64_t>::max()));
}

int32_t GetPriceValue(int32_t PriceValue, int32_t SaleRate) {
  const int64_t price = GetPriceValue64(PriceValue, SaleRate);
  return static_cast<int32_t>(std::clamp<int64_t>(price, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

Ref_PriceType GetPriceTypeByRewardType(Ref_RewardType rewardType) {
  switch (rewardType) {
    case Ref_RewardType::GOLD:
      return Ref_PriceType::GOLD;
    case Ref_RewardType::HEART:
      return Ref_PriceType::HEART;
    case Ref_RewardType::CASH:
      return Ref_PriceType::CASH;
    default:
      // Reward kinds that are not one of these currencies become DEFAULT, for which
      // GetTotalValueByPriceType returns 0.
      return Ref_PriceType::DEFAULT;
  }
}

int64_t GetTotalValueByPriceType(Ref_PriceType priceType, const UserMoney& money) {
  switch (priceType) {
    case Ref_PriceType::GOLD:
      return money.gold;
    case Ref_PriceType::CASH:
      // Free and paid cash count as one balance; widening the first operand makes the sum 64-bit.
      return static_cast<int64_t>(money.cashFree) + money.cashPay;
    case Ref_PriceType::HEART:
      return money.heart;
    default:
      return 0;
  }
}

std::string GetPriceIconName(Ref_PriceType type, bool isSmall) {
  const DBC_PriceType* row = DBC_PriceType::GetData(type);
  if (row == nullptr) return {};
  return isSmall ? row->SmallIcon() : row->LargeIcon();
}

std::string GetPriceName(Ref_PriceType type) {
  const DBC_PriceType* row = DBC_PriceType::GetData(type);
  return row != nullptr ? row->Name() : std::string();
}

float GetPriceSliderValueByPrice(int64_t Price, int64_t Min, int64_t Max) {
  if (Price <= Min) return 0.0f;
  // Reached only when Min < Price < Max, so the divisor is positive; equal or reversed bounds end
  // in one of the fixed returns.
  if (Price < Max) return static_cast<float>(Price - Min) / static_cast<float>(Max - Min);
  return 1.0f;
}

// The minimum is settled first because it is both the floor and the fallback of the maximum. For a
// sell price of 15 with rates 0.5 and 2, the bounds are ceil(7.5) = 8 and 30, which makes 23
// steps.
RatedPriceRange GetRatedPriceRange(int32_t sellPrice, float minRate, float maxRate, std::string_view what) {
  const float sell = static_cast<float>(sellPrice);
  RatedPriceRange range;
  range.min = std::max(1, CheckedToInt32(std::ceil(sell * minRate), 1, what));
  range.max = std::max(range.min, CheckedToInt32(std::ceil(sell * maxRate), range.min, what));
  range.steps = int64_t{range.max} - range.min + 1;
  return range;
}

int32_t GetPriceBySliderValue(float value, int32_t min, int32_t max, int64_t steps) {
  // Written as a negated comparison so that NaN also gives min, along with zero and negative
  // values.
  if (max <= min || !(value > 0.0f)) return min;
  if (value >= 1.0f) return max;
  // With min 10, max 19 and 10 steps, a value of 0.55 gives floor(5.5) = 5 and so 15. Each price
  // thus owns an equal share of the slider.
  const double step = std::floor(static_cast<double>(value) * static_cast<double>(steps));
  const int64_t price = int64_t{min} + TryToInt64(step).value_or(0);
  return static_cast<int32_t>(std::clamp<int64_t>(price, min, max));
}

int32_t GetResetCoolTimePrice(float remainSeconds) {
  // The qualified name is needed: an unqualified call would find this function itself and recurse
  // without end.
  return Quenmar::GameData::GetResetCoolTimePrice(remainSeconds);
}

ShopPriceTexts GetShopPriceTexts(int32_t SaleRate, int64_t PriceValue) {
  ShopPriceTexts texts;
  texts.showSale = SaleRate > 0;
  // In a sale of 15 percent on 1000, salePriceText holds the full 1000 and priceText the 850 to
  // pay. Without a sale salePriceText stays empty.
  if (SaleRate >= 1) {
    texts.salePriceText = rt::Format("{0:#,0.##}", {PriceValue});
    texts.priceText = rt::Format("{0:#,0.##}", {GetPriceValue64(PriceValue, SaleRate)});
  } else {
    texts.priceText = rt::Format("{0:#,0.##}", {PriceValue});
  }
  return texts;
}

ShopTagDisplay GetShopTagDisplay(Ref_IconTagType IconTagType, int32_t SaleRate,
                                 bool hasSaleIconSprite) {
  ShopTagDisplay display;
  display.showSale = SaleRate > 0;
  display.saleText = rt::Format("{0}%", {SaleRate});
  // A sale badge takes the tag's place: at 20 percent any tag is hidden if the slot has a badge
  // sprite, but shown if it has none.
  display.showTag = IconTagType != Ref_IconTagType::NONE && !(hasSaleIconSprite && SaleRate >= 1) &&
                    !(IconTagType == Ref_IconTagType::SALE && SaleRate <= 0);
  if (!display.showTag) return display;
  const DBC_IconTagType* tag = DBC_IconTagType::GetData(IconTagType);
  if (tag == nullptr) return display;
  display.hasTagRow = true;
  display.tagName = tag->Name();
  if (const DBC_ColorListData* colour = DBC_ColorListData::GetData(tag->ColorId(), false)) {
    // The row's channels run to 255; dividing by a float scales them to 0..1 without integer
    // truncation.
    display.tagColor = rt::Color(colour->ColorR() / 255.0f, colour->ColorG() / 255.0f,
                                 colour->ColorB() / 255.0f, colour->ColorA() / 255.0f);
  }
  return display;
}

std::string GetRewardIconName(Ref_RewardType rewardType, bool IsSmallSize) {
  const DBC_RewardType* row = DBC_RewardType::GetData(rewardType);
  if (row == nullptr) return {};
  return IsSmallSize ? row->SmallIcon() : row->LargeIcon();
}

std::string GetBillingPriceIconName(const BillingPriceData& priceData) {
  const DBC_PriceType* row = DBC_PriceType::GetData(Ref_PriceType::REALCASH);
  if (row == nullptr) return {};
  return row->SmallIcon() + priceData.currencyCode;
}

std::string GetBillingPriceText(const BillingPriceData& priceData, bool hasIcon) {
  if (!hasIcon) return priceData.localizedPrice;
  // Written for the product's own currency; the game's language decides the digits and signs.
  const std::string& culture = rt::Culture::Current().Name;
  // If the currency cannot be formatted, the store's own text is used, so the label still has a
  // price.
  std::optional<std::string> text =
      rt::FormatCurrency(priceData.price, priceData.currencyCode, culture.empty() ? "ja-JP" : culture);
  return text ? *text : priceData.localizedPrice;
}

}  // namespace QmUtil
