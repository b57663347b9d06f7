#pragma once
// Price rules of the utility class: the one discounted-price routine that display, checks and
// payment share, price and reward kind conversions, price names and icons, the texts of a shop
// slot's price, store prices and the last price used on the market and request board.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_kinds.h"
#include "runtime/engine/math/color.h"

struct UserMoney;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
enum class eEtcDataType : int32_t;

// A platform store product's price as the store reports it.
struct BillingPriceData {
  std::string productid;
  std::string localizedPrice;  // ready-made text
  std::string currencyCode;    // ISO 4217
  double price = 0;
};

namespace QmUtil {

using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;

// The price after a SaleRate percent discount, rounded up: ceil(p x (100 - r) / 100) in 64-bit
// integers (a rate above 100 gives 0). Every shown, checked and paid price goes through it.
int64_t GetPriceValue64(int64_t PriceValue, int32_t SaleRate);
// The same for 32-bit prices (the result never exceeds a non-negative price).
int32_t GetPriceValue(int32_t PriceValue, int32_t SaleRate);

Ref_PriceType GetPriceTypeByRewardType(Ref_RewardType rewardType);
int64_t GetTotalValueByPriceType(Ref_PriceType priceType, const UserMoney& money);
// SmallIcon or LargeIcon, and Name, of the price kind's row; "" without a row.
std::string GetPriceIconName(Ref_PriceType type, bool isSmall);
std::string GetPriceName(Ref_PriceType type);
float GetPriceSliderValueByPrice(int64_t Price, int64_t Min, int64_t Max);

// The unit prices a sale or a request may ask: each bound is ceil(sell price x rate), the
// product in single precision as the server's rates are. A bound that is no whole number in
// 32 bits (a NaN or infinite rate, a rate of 1e30) gives the floor instead, with a warning
// naming `what`; the minimum is at least 1 and the maximum at least the minimum, so no bound is
// negative and `steps` (max - min + 1, counted in 64 bits) always fits a slider's 32 bits.
struct RatedPriceRange {
  int32_t min = 1;
  int32_t max = 1;
  int64_t steps = 1;
};
RatedPriceRange GetRatedPriceRange(int32_t sellPrice, float minRate, float maxRate, std::string_view what);
// The price a price slider of `steps` steps stands at: `min` at 0, `max` at 1, else
// min + floor(value x steps), kept within min..max (the float product may round past it).
int32_t GetPriceBySliderValue(float value, int32_t min, int32_t max, int64_t steps);
// The started hours of a cool-down, at least 1.
int32_t GetResetCoolTimePrice(float remainSeconds);

// What a shop slot's price labels read: the full price struck through beside the sale price
// when there is a sale, else the full price alone ("{0:#,0.##}").
struct ShopPriceTexts {
  bool showSale = false;
  std::string priceText;      // PriceValueLabel
  std::string salePriceText;  // SalePriceValueLabel (the full price), shown with the sale line
};
ShopPriceTexts GetShopPriceTexts(int32_t SaleRate, int64_t PriceValue);

// What a shop slot's tag and sale badges show: the sale badge ("{0}%") with any sale; the tag
// (its name, tinted by its colour row) unless it is NONE, a sale badge is given and there is a
// sale, or it is a SALE tag without a sale.
struct ShopTagDisplay {
  bool showSale = false;
  std::string saleText;
  bool showTag = false;
  bool hasTagRow = false;  // the tag's row exists (its name is set only then)
  std::string tagName;
  std::optional<rt::Color> tagColor;  // none when the tag has no colour row
};
ShopTagDisplay GetShopTagDisplay(Quenmar::GameData::Ref_IconTagType IconTagType, int32_t SaleRate,
                                 bool hasSaleIconSprite);

// The reward kind's SmallIcon or LargeIcon; "" without a row.
std::string GetRewardIconName(Ref_RewardType rewardType, bool IsSmallSize);

// A store price: the icon is the REALCASH row's SmallIcon followed by the currency code; with
// that icon the label shows the price written for its own currency, otherwise the store's text.
std::string GetBillingPriceIconName(const BillingPriceData& priceData);
std::string GetBillingPriceText(const BillingPriceData& priceData, bool hasIcon);

// The last price the player used on the market ("csp" + item id) and the request board ("crp" +
// item id), kept in the server's etc-data. An unset or unreadable value reads as 0.
std::string GetCurrentPriceKey(eEtcDataType etcDataType);
void SaveEtcCurrentPrice(eEtcDataType etcDataType, int32_t ItemId, int64_t Price);
int32_t GetEtcCurrentPrice(eEtcDataType etcDataType, int32_t ItemId);

// The widget forms: they set the slot's sprites and labels from the decisions above (a missing
// widget is skipped). PriceAlign is the object of the price parts' child aligner.
void SetShopTagInfo(Quenmar::GameData::Ref_IconTagType IconTagType, rt::ui::UISprite* TagIconSprite,
                    rt::ui::UILabel* TagIconLabel, int32_t SaleRate, rt::ui::UISprite* SaleIconSprite,
                    rt::ui::UILabel* SaleIconLabel);
// IconTagType is accepted and not used. The shown sale price is GetPriceValue64's.
void SetShopPriceInfo(Quenmar::GameData::Ref_IconTagType IconTagType, Ref_PriceType PriceType,
                      int32_t SaleRate, rt::ui::UILabel* PriceValueLabel,
                      rt::ui::UISprite* PriceIconSprite, rt::GameObject* PriceAlign,
                      rt::ui::UILabel* SalePriceValueLabel, double PriceValue,
                      rt::ui::UISprite* SaleLineSprite, const BillingPriceData* billingPriceData);
void SetBillingPriceInfo(rt::ui::UISprite* sprite, rt::ui::UILabel* label,
                         const BillingPriceData* priceData);
// A reward kind without a row leaves the sprite as it was.
void SetRewardIcon(rt::ui::UISprite* sprite, Ref_RewardType rewardType, bool IsSmallSize);

}  // namespace QmUtil
