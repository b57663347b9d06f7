// The widget forms of the shop slot's price rules: the decisions are qm_util_price.cpp's, these
// only put them on sprites and labels.


#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace QmUtil {

using namespace Quenmar::GameData;

// Whether a badge sprite was passed is itself an input to the decision, since a slot without one
// keeps its tag during a sale. The sale text is written even at 0 percent, where the badge sprite
// is switched off.
void SetShopTagInfo(Ref_IconTagType IconTagType, rt::ui::UISprite* TagIconSprite,
                    rt::ui::UILabel* TagIconLabel, int32_t SaleRate,
                    rt::ui::UISprite* SaleIconSprite, rt::ui::UILabel* SaleIconLabel) {
  const ShopTagDisplay display = GetShopTagDisplay(IconTagType, SaleRate, SaleIconSprite != nullptr);
  SetLabelText(SaleIconLabel, display.saleText);
  SetActive(SaleIconSprite, display.showSale);
  SetActive(TagIconSprite, display.showTag);
  SetActive(TagIconLabel, display.showTag);
  // Beyond this point a tag row exists. When it does not, a shown tag keeps its earlier name and
  // tint; likewise a row without a colour leaves the tint alone.
  if (!display.showTag || !display.hasTagRow) return;
  SetLabelText(TagIconLabel, display.tagName);
  if (display.tagColor && TagIconSprite != nullptr) {
    SetWidgetColor(TagIconSprite, *display.tagColor);
    TagIconSprite->UpdateAnchors();
  }
}

void SetShopPriceInfo(Ref_IconTagType /*IconTagType*/, Ref_PriceType PriceType, int32_t SaleRate,
                      rt::ui::UILabel* PriceValueLabel, rt::ui::UISprite* PriceIconSprite,
                      rt::GameObject* PriceAlign, rt::ui::UILabel* SalePriceValueLabel,
                      double PriceValue, rt::ui::UISprite* SaleLineSprite,
                      const BillingPriceData* billingPriceData) {
  // Table prices are whole numbers; a fraction is dropped rather than shown above what the
  // check charges.
  const int64_t price = CheckedToInt64(PriceValue, 0, "SetShopPriceInfo PriceValue");
  const ShopPriceTexts texts = GetShopPriceTexts(SaleRate, price);
  SetActive(SaleLineSprite, texts.showSale);
  SetActive(SalePriceValueLabel, texts.showSale);
  if (texts.showSale) SetLabelText(SalePriceValueLabel, texts.salePriceText);
  // A sold-out row hid its price; drawing the offer again brings it back.
  SetActive(PriceValueLabel, true);
  // For REALCASH this is a first value only: the billing step below replaces it with the store's
  // text, and when no billing data is given the table price remains.
  SetLabelText(PriceValueLabel, texts.priceText);

  const DBC_PriceType* row = DBC_PriceType::GetData(PriceType);
  // The price labels are already set here, so an unknown kind still shows its amount, but the
  // icon, anchors and alignment are left as they were.
  if (row == nullptr) return;
  if (PriceType == Ref_PriceType::REALCASH) {
    // No sprite is passed, so the billing form finds no icon and writes the store's ready-made
    // text; the slot's own icon is then hidden.
    SetBillingPriceInfo(nullptr, PriceValueLabel, billingPriceData);
    SetActive(PriceIconSprite, false);
  } else {
    SetActive(PriceIconSprite, true);
    SetSpriteInfo(PriceIconSprite, row->AtlasType(), row->SmallIcon());
  }
  // Anchors and alignment come last, after the texts and visibility they depend on have changed.
  if (SaleLineSprite != nullptr) SaleLineSprite->UpdateAnchors();
  if (PriceAlign != nullptr) UtilWidgetKitSeam().Get().ReAlign(PriceAlign);
}

void SetBillingPriceInfo(rt::ui::UISprite* sprite, rt::ui::UILabel* label,
                         const BillingPriceData* priceData) {
  if (priceData == nullptr) return;
  const DBC_PriceType* row = DBC_PriceType::GetData(Ref_PriceType::REALCASH);
  const std::string icon = GetBillingPriceIconName(*priceData);
  // One flag decides both sprite and text. The name includes the currency code, so the atlas is
  // asked whether that currency has a sprite; if not, the sprite is hidden and the label uses the
  // store's text. Without price data the function returns earlier and changes neither widget.
  const bool hasIcon = row != nullptr && sprite != nullptr && HasAtlasSprite(row->AtlasType(), icon);
  if (hasIcon) {
    SetActive(sprite, true);
    SetSpriteInfo(sprite, row->AtlasType(), icon);
  } else {
    SetActive(sprite, false);
  }
  SetLabelText(label, GetBillingPriceText(*priceData, hasIcon));
}

// Changes only the sprite's atlas and name, not its active state, so showing or hiding it stays
// with the caller.
void SetRewardIcon(rt::ui::UISprite* sprite, Ref_RewardType rewardType, bool IsSmallSize) {
  const DBC_RewardType* row = DBC_RewardType::GetData(rewardType);
  if (row == nullptr) return;
  SetSpriteInfo(sprite, row->AtlasType(), IsSmallSize ? row->SmallIcon() : row->LargeIcon());
}

}  // namespace QmUtil
