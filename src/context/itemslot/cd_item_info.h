/*
 * Declares the window state as one shared context whose bindable fields are written by
 * ShowItemInfo and its private steps. Two inputs are not arguments: ShownUniqItem and
 * WhereToGetBits must hold the values for the new item before ShowItemInfo is called, because its
 * steps read them. Table rows are held as raw pointers and are not freed here, while slot objects
 * are shared. The static asks stand apart from any instance.
 */
#pragma once
// The item info window's state: one item shown from wherever it was tapped, with every widget
// group's visibility, texts and colours, the actions offered and the item slot at the top. One
// call (ShowItemInfo) sets them; values a step leaves alone keep the previous item's value
// while their group flag hides them. Buttons are presentation only: the server decides every
// sale, use and purchase.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/itemslot/qm_item_info_request.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/seam.h"
#include "runtime/binding/color_property.h"
#include "runtime/binding/context.h"
#include "runtime/engine/math/color.h"

class CDOutGameItemSlot;
class CDCraftingDetailSlot;
class CDFoodEmptyBonusSlot;
class CDInventoryUniqItem;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ColorListData;
class DBC_PriceType;
class DBC_ReformItemData;
// Declaring the enum without its values works because the underlying type is fixed; it must match
// the definition.
enum class Ref_PriceType : int32_t;
}  // namespace Quenmar::GameData

// One buff line of the window.
class CDItemInfoBuffSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDItemInfoBuffSlot);
  // An unused slot gets no value in either text, while a line whose value sits in its description
  // gets an empty BuffValue.
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffValue)
  QM_BINDABLE(PropertyBool, bool, IsShow)
  void SetItemBuffInfo(bool isShow, const std::optional<std::string>& name, const std::optional<std::string>& value);
};

class CDItemInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDItemInfo);
  using Ref_PriceType = Quenmar::GameData::Ref_PriceType;
  static CDItemInfo* Get();
  CDItemInfo();
  ~CDItemInfo() override;

  // Every bindable field here also has an entry in RT_RECORD in the .cpp; a field added here needs
  // one there to be part of the record.
  QM_BINDABLE(PropertyBool, bool, IsShowParentWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowTopInfoWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowColorWidget)
  QM_BINDABLE(PropertyBool, bool, IsCustomColor)
  QM_BINDABLE(PropertyBool, bool, IsAbleDyePreview)
  QM_BINDABLE(PropertyBool, bool, IsShowSkinColorWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowSkinColorA)
  QM_BINDABLE(PropertyBool, bool, IsShowSkinColorB)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, SkinColorA, rt::Color::White())
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, SkinColorB, rt::Color::White())
  QM_BINDABLE(PropertyBool, bool, IsUseBoy)
  QM_BINDABLE(PropertyBool, bool, IsUseGirl)
  QM_BINDABLE(PropertyBool, bool, IsShowGenderWidget)
  QM_BINDABLE(PropertyBool, bool, IsPossibleWear)
  QM_BINDABLE(PropertyBool, bool, IsPossibleDye)
  QM_BINDABLE(PropertyBool, bool, IsDyeingHair)
  QM_BINDABLE(PropertyBool, bool, IsDyeingCloth)
  QM_BINDABLE(PropertyBool, bool, IsDyeingEye)
  QM_BINDABLE(PropertyBool, bool, IsShowDecoWidget)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemDecoPoint)
  rt::Color ItemDecoColor = rt::Color::White();
  // The small sell button accompanies the use button and the centre one stands alone; ShowItemInfo
  // moves a small sell to the centre when the use button is hidden.
  QM_BINDABLE(PropertyBool, bool, IsShowCountWidget)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemCountText)
  QM_BINDABLE(PropertyBool, bool, IsShowButtonWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowButtonUsing)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ButtonUsingText)
  QM_BINDABLE(PropertyBool, bool, IsEnableButtonUsing)
  QM_BINDABLE(PropertyBool, bool, IsShowButtonSmallSell)
  QM_BINDABLE(PropertyBool, bool, IsShowButtonCenterSell)
  QM_BINDABLE(PropertyBool, bool, IsEnableSellButton)
  QM_BINDABLE(PropertyBool, bool, IsShowFoodButton)
  QM_BINDABLE(PropertyBool, bool, IsShowBuyingWidget)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SmallIconName)
  QM_BINDABLE(PropertyInt, int32_t, PriceValue)
  // Bound as IsShowGetItem.
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemShop)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemFarm)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemMarket)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemRequest)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemCrafting)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemShopNpc)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemFriendVisit)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemInven)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemLuckyBox)
  QM_BINDABLE(PropertyBool, bool, IsShowPreviewButton)
  QM_BINDABLE(PropertyBool, bool, IsShowProductTime)
  QM_BINDABLE(PropertyBool, bool, IsShowProductBuffTime)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ProductTimeText)
  QM_BINDABLE(PropertyBool, bool, IsShowEat)
  QM_BINDABLE(PropertyBool, bool, IsShowFood)
  QM_BINDABLE(PropertyBool, bool, IsShowFoodBonusWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowEatingUserWidget)
  QM_BINDABLE(PropertyInt, int32_t, RemainFoodCount)
  QM_BINDABLE(PropertyInt, int32_t, MaxFoodCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EatCountText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FoodCountText)
  QM_BINDABLE(PropertyBool, bool, IsLockFood)
  QM_BINDABLE(PropertyBool, bool, IsUnlockFood)
  QM_BINDABLE(PropertyInt, int32_t, SharePriceType)  // a Ref_PriceType
  QM_BINDABLE(PropertyString, std::optional<std::string>, SharePriceIconName)
  QM_BINDABLE(PropertyInt, int32_t, SharePriceValue)
  QM_BINDABLE(PropertyBool, bool, IsShowExp)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ExpText)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffExp)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffExpText)
  QM_BINDABLE(PropertyBool, bool, IsSoldOut_LuckyBox)

  std::shared_ptr<CDOutGameItemSlot> TopItemInfo;
  // Null until the first ShowItemInfo with a known id; a later call with an unknown id leaves the
  // earlier row.
  const Quenmar::GameData::DBC_ItemData* CurrentItemData() const { return currentItemData_; }
  std::vector<std::shared_ptr<CDCraftingDetailSlot>> ItemCraftingSlotList;
  // Plain dye colours of a colour potion, in the row's order. Empty when the potion has a custom
  // set, and unchanged while another kind of item is shown.
  std::vector<const Quenmar::GameData::DBC_ColorListData*> ItemColorSlotList;
  // Set only for a potion whose dye list contains a custom row, and reset to null for each new
  // item.
  const Quenmar::GameData::DBC_ColorListData* DyeCustomColorListData = nullptr;
  // One row serves both cloth colours; null when neither colour A nor colour B is a custom set.
  const Quenmar::GameData::DBC_ColorListData* ClothCustomColorListData = nullptr;
  // Each slot is either an item bonus or a price bonus; the unused half holds item 0 or price type
  // Max.
  std::vector<std::shared_ptr<CDFoodEmptyBonusSlot>> FoodEmptyBonusSlotList;
  // 0 hides the buying widget; any other value makes ShowItemInfo look up a price.
  int32_t CurrentGoodsId = 0;
  // Written only when CurrentGoodsId is not 0 and the price row is found; otherwise it keeps its
  // earlier value.
  const Quenmar::GameData::DBC_PriceType* PriceTypeData = nullptr;
  // A Goods_BuyPlaceType of the shop rows (NormalShop_Inven 1, NpcShop_Inven 3).
  int32_t CurrentBuyPlaceType = 0;
  bool IsShopEditMode = false;
  // Kept by the item info window as it shows an item: the dress-room piece it shows (none when
  // it shows none), and the where-to-get shortcut bits (eQuickMove) of an item shown in its
  // get-item state.
  std::shared_ptr<CDInventoryUniqItem> ShownUniqItem;
  int32_t WhereToGetBits = 0;

  // dbcReformdata and breform apply as given only for ids up to 100000000; above that both are
  // worked out from the id. The three show flags can withhold buttons but not force them on, since
  // item type, ownership and placement decide first.
  void ShowItemInfo(const std::vector<std::shared_ptr<CDItemInfoBuffSlot>>& BuffSlots, int32_t Item_ID,
                    int32_t Item_State, bool IsMine, int32_t Item_Count, int32_t GoodsId, bool IsFieldObject,
                    int32_t remainFoodCount, bool haveEatingUser, int32_t SkinColorAId, int32_t SkinColorBId,
                    bool showSellButton, bool showUseButton, bool showFoodButton,
                    const Quenmar::GameData::DBC_ReformItemData* dbcReformdata, bool breform);
  // Refreshes the top slot's count and the limit text without running the other steps, so buttons
  // and price stay as the last show left them.
  void UpdateItemSlotCount(int32_t Item_Count);

  // What code below the windows asks the window to show. The window hears them for its life,
  // so they outlive the context's reset.
  static QmWindowAsk<QmUIItemInfoRequest>& ShowAsk();
  static QmWindowAsk<QmUICommonItemInfoRequest>& ShowCommonAsk();

 private:
  void SetBuffs(const std::vector<std::shared_ptr<CDItemInfoBuffSlot>>& slots, const Quenmar::GameData::DBC_ItemData& row,
                bool placed);
  void SetCraftingUses(const Quenmar::GameData::DBC_ItemData& row, bool placed, bool reform);
  void SetColors(const Quenmar::GameData::DBC_ItemData& row);
  void SetDeco(const Quenmar::GameData::DBC_ItemData& row, const Quenmar::GameData::DBC_ReformItemData* reform,
               bool isReform);
  void SetLimitedCount(const Quenmar::GameData::DBC_ItemData& row);
  // Takes the whole state value, which must equal the get-item state for the group to show; which
  // shortcuts appear comes from WhereToGetBits.
  void SetWhereToGet(int32_t state);
  void SetProductionAndFood(const Quenmar::GameData::DBC_ItemData& row, bool placed, int32_t remainFood,
                            bool anybodyAte);
  void SetExperience(const Quenmar::GameData::DBC_ItemData& row);
  void SetButtons(const Quenmar::GameData::DBC_ItemData& row, int32_t state);

  // Kept so UpdateItemSlotCount can redo the limit text without being given the item id.
  const Quenmar::GameData::DBC_ItemData* currentItemData_ = nullptr;
};
