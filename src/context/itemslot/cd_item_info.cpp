/*
 * Fills the item info window's bound state from an item's table row, the caller's flags and the
 * current user. ShowItemInfo is the entry: it resolves the row, initialises the top slot, runs one
 * private step per widget group, then combines the flags those steps set, so the combining lines
 * must stay after them. Buttons are chosen by item type first and then trimmed by the caller's
 * show flags. UpdateItemSlotCount later refreshes the counts for the row remembered by the last
 * show. Steps that read the user fall back to zero, empty or default values when there is none.
 */
#include "context/itemslot/cd_item_info.h"

#include <algorithm>
#include <cstdio>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/home/cd_food_password.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_out_game_item_slot.h"
#include "context/pet/cd_pet_house.h"
#include "context/shop/cd_shop.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_price.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDItemInfoBuffSlot, rt::binding::Context, QM_BIND_FIELD(BuffName), QM_BIND_FIELD(BuffValue),
          QM_BIND_FIELD(IsShow))
RT_RECORD(CDItemInfo, rt::binding::Context, QM_BIND_FIELD(IsShowParentWidget), QM_BIND_FIELD(IsShowTopInfoWidget),
          QM_BIND_FIELD(IsShowBuffWidget), QM_BIND_FIELD(IsShowCraftingWidget), QM_BIND_FIELD(IsShowColorWidget),
          QM_BIND_FIELD(IsCustomColor), QM_BIND_FIELD(IsAbleDyePreview), QM_BIND_FIELD(IsShowSkinColorWidget),
          QM_BIND_FIELD(IsShowSkinColorA), QM_BIND_FIELD(IsShowSkinColorB), QM_BIND_FIELD(SkinColorA),
          QM_BIND_FIELD(SkinColorB), QM_BIND_FIELD(IsUseBoy),
          QM_BIND_FIELD(IsUseGirl), QM_BIND_FIELD(IsShowGenderWidget), QM_BIND_FIELD(IsPossibleWear),
          QM_BIND_FIELD(IsPossibleDye), QM_BIND_FIELD(IsDyeingHair), QM_BIND_FIELD(IsDyeingCloth),
          QM_BIND_FIELD(IsDyeingEye), QM_BIND_FIELD(IsShowDecoWidget), QM_BIND_FIELD(ItemDecoPoint),
          QM_BIND_FIELD(IsShowCountWidget), QM_BIND_FIELD(ItemCountText), QM_BIND_FIELD(IsShowButtonWidget),
          QM_BIND_FIELD(IsShowButtonUsing), QM_BIND_FIELD(ButtonUsingText), QM_BIND_FIELD(IsEnableButtonUsing),
          QM_BIND_FIELD(IsShowButtonSmallSell), QM_BIND_FIELD(IsShowButtonCenterSell),
          QM_BIND_FIELD(IsEnableSellButton), QM_BIND_FIELD(IsShowFoodButton), QM_BIND_FIELD(IsShowBuyingWidget),
          QM_BIND_FIELD(SmallIconName), QM_BIND_FIELD(PriceValue),
          RT_FIELD_AS("IsShowGetItemProperty", _privateIsShowGetItemWidgetProperty), QM_BIND_FIELD(IsShowGetItemShop),
          QM_BIND_FIELD(IsShowGetItemFarm), QM_BIND_FIELD(IsShowGetItemMarket), QM_BIND_FIELD(IsShowGetItemRequest),
          QM_BIND_FIELD(IsShowGetItemCrafting), QM_BIND_FIELD(IsShowGetItemShopNpc),
          QM_BIND_FIELD(IsShowGetItemFriendVisit), QM_BIND_FIELD(IsShowGetItemInven),
          QM_BIND_FIELD(IsShowGetItemLuckyBox), QM_BIND_FIELD(IsShowPreviewButton), QM_BIND_FIELD(IsShowProductTime),
          QM_BIND_FIELD(IsShowProductBuffTime), QM_BIND_FIELD(ProductTimeText), QM_BIND_FIELD(IsShowEat),
          QM_BIND_FIELD(IsShowFood), QM_BIND_FIELD(IsShowFoodBonusWidget), QM_BIND_FIELD(IsShowEatingUserWidget),
          QM_BIND_FIELD(RemainFoodCount), QM_BIND_FIELD(MaxFoodCount), QM_BIND_FIELD(EatCountText),
          QM_BIND_FIELD(FoodCountText), QM_BIND_FIELD(IsLockFood), QM_BIND_FIELD(IsUnlockFood),
          QM_BIND_FIELD(SharePriceType), QM_BIND_FIELD(SharePriceIconName), QM_BIND_FIELD(SharePriceValue),
          QM_BIND_FIELD(IsShowExp), QM_BIND_FIELD(ExpText), QM_BIND_FIELD(IsShowBuffExp), QM_BIND_FIELD(BuffExpText),
          QM_BIND_FIELD(IsSoldOut_LuckyBox), RT_FIELD(TopItemInfo))

namespace {
// The equipped pet's growth-time buff when it is not angry.
int32_t PetFarmTimePercent() {
  const CDUser* user = ClientData::MyUser();
  const std::shared_ptr<CDPet> pet = user && user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
  // pet is non-null only when user is, because the lookup above short-circuits, so the call below
  // needs no user check of its own. An angry pet gives 0, the same as no pet.
  if (!pet || pet->IsAngry()) return 0;
  return user->GetBuffValueByPet(static_cast<int32_t>(Type_PetBuffType::PET_FARMTIME_PERCENTAGE));
}

constexpr int32_t kReformGrade = 100000000;

bool Has(int32_t state, int32_t bit) { return (state & bit) != 0; }

// "#RRGGBBAA"; none when the text is not that.
std::optional<rt::Color> ParseHtmlColor(const std::string& text) {
  // Nine characters are required, so alpha must be given. #E66767FF yields 230, 103, 103 and 255,
  // which become about 0.902, 0.404, 0.404 and 1.0.
  if (text.size() != 9 || text[0] != '#') return std::nullopt;
  unsigned v[4];
  for (int i = 0; i < 4; ++i) {
    char part[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
    char* end = nullptr;
    v[i] = static_cast<unsigned>(std::strtoul(part, &end, 16));
    // strtoul must consume both characters: for 1G it stops after the 1, end is part + 1 and the
    // whole text is rejected.
    if (end != part + 2) return std::nullopt;
  }
  return rt::Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
}

bool IsCustomColourRow(const DBC_ColorListData* row) { return row && row->CustomColorsCnt() > 0; }

int32_t Buff(Ref_BuffDesc buff) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetBuffValue(buff) : 0;
}
}  // namespace

void CDItemInfoBuffSlot::SetItemBuffInfo(bool isShow, const std::optional<std::string>& name,
                                         const std::optional<std::string>& value) {
  SetIsShow(isShow);
  SetBuffName(name);
  SetBuffValue(value);
}

CDItemInfo* CDItemInfo::Get() { return QmContextSingleton<CDItemInfo>::Get(); }
QmWindowAsk<QmUIItemInfoRequest>& CDItemInfo::ShowAsk() {
  static QmWindowAsk<QmUIItemInfoRequest> ask(eQmWindowType::invenroty_popup_info);
  return ask;
}
QmWindowAsk<QmUICommonItemInfoRequest>& CDItemInfo::ShowCommonAsk() {
  static QmWindowAsk<QmUICommonItemInfoRequest> ask(eQmWindowType::invenroty_popup_info);
  return ask;
}
// TopItemInfo exists from construction because ShowItemInfo and UpdateItemSlotCount dereference it
// without a null check.
CDItemInfo::CDItemInfo() : TopItemInfo(std::make_shared<CDOutGameItemSlot>()) {}

CDItemInfo::~CDItemInfo() = default;

void CDItemInfo::ShowItemInfo(const std::vector<std::shared_ptr<CDItemInfoBuffSlot>>& BuffSlots, int32_t Item_ID,
                              int32_t Item_State, bool IsMine, int32_t Item_Count, int32_t GoodsId, bool IsFieldObject,
                              int32_t remainFoodCount, bool haveEatingUser, int32_t SkinColorAId, int32_t SkinColorBId,
                              bool showSellButton, bool showUseButton, bool showFoodButton,
                              const DBC_ReformItemData* dbcReformdata, bool breform) {
  // An id of 0, or one without a table row, returns before anything is written, so the window
  // state still describes the previous item.
  if (Item_ID == 0) return;
  const DBC_ItemData* row = DBC_ItemData::GetData(Item_ID);
  if (!row) return;
  currentItemData_ = row;
  // Such an id replaces the caller's reform arguments: the row is looked up again and breform is
  // forced on, even if the lookup finds nothing. SetDeco therefore checks the row as well as the
  // flag.
  if (Item_ID > kReformGrade) {
    dbcReformdata = DBC_ReformItemData::GetData(Item_ID, false);
    breform = true;
  }
  TopItemInfo->InitItemSlot(row, Item_Count, SkinColorAId, SkinColorBId, dbcReformdata, breform);

  SetBuffs(BuffSlots, *row, IsFieldObject);
  SetCraftingUses(*row, IsFieldObject, breform);
  SetColors(*row);
  SetDeco(*row, dbcReformdata, breform);
  SetLimitedCount(*row);
  SetWhereToGet(breform ? 0 : Item_State);
  SetIsShowPreviewButton(row->ItemType == Ref_ItemType::PLACEITEM || row->ItemType == Ref_ItemType::CLOTHITEM);
  SetProductionAndFood(*row, IsFieldObject, remainFoodCount, haveEatingUser);
  SetExperience(*row);

  SetIsShowTopInfoWidget(IsShowDecoWidget() || IsShowCountWidget() || TopItemInfo->IsShowSizeInfo());

  // The player's own food placed on the field gets the food button in place of the use and sell
  // row; in every other case that row depends on the item being the player's.
  if (IsMine && IsFieldObject && row->Eatable()) {
    SetIsShowFoodButton(showFoodButton);
    SetIsShowButtonWidget(false);
  } else {
    SetIsShowFoodButton(false);
    SetIsShowButtonWidget(IsMine);
  }
  // SetButtons picks by item type, and the lines after it only take buttons away or recentre the
  // sell button, so they must follow it.
  if (IsShowButtonWidget()) SetButtons(*row, Item_State);
  if (!showSellButton && !showUseButton) SetIsShowButtonWidget(false);
  if (!showUseButton) SetIsShowButtonUsing(false);
  if (!showSellButton) {
    SetIsShowButtonSmallSell(false);
    SetIsShowButtonCenterSell(false);
  }
  // With the use button gone, a small sell button moves to the centre. A placeable item not in
  // use, with showUseButton false, starts as use plus small sell, loses use above and ends as
  // centre sell alone.
  if (!IsShowButtonUsing() && IsShowButtonSmallSell()) {
    SetIsShowButtonSmallSell(false);
    SetIsShowButtonCenterSell(true);
  }

  CurrentGoodsId = GoodsId;
  SetIsShowBuyingWidget(GoodsId != 0);
  if (IsShowBuyingWidget()) {
    const DBC_PriceType* priceType = DBC_PriceType::GetData(row->BuyPriceType, false);
    if (!priceType) return;
    PriceTypeData = priceType;
    SetSmallIconName(priceType->SmallIcon());
    // The product is taken in 64 bits: 50000 pieces at 50000 make 2500000000, above INT32_MAX. The
    // discount call receives the total, not the price of one piece, and its result is clamped to
    // 0..INT32_MAX before narrowing.
    const int64_t total = static_cast<int64_t>(Item_Count) * row->BuyPriceValue();
    const int64_t price = QmUtil::GetPriceValue64(total, CDShop::Get()->GetDisCountByItemId(row->ItemId()));
    SetPriceValue(static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX)));
  }
  SetIsShowParentWidget(IsShowBuffWidget() || IsShowCraftingWidget() || IsShowColorWidget() ||
                        IsShowFoodBonusWidget() || IsShowEatingUserWidget());
  SetIsSoldOut_LuckyBox(Has(Item_State, eItemState_IsSoldOut_LuckyBox));
  SetIsAbleDyePreview(row->UseAloneType == Type_ItemUseAloneType::COLORPOTION);
}

void CDItemInfo::UpdateItemSlotCount(int32_t Item_Count) {
  TopItemInfo->UpdateItemSlotCount(Item_Count);
  // The new count goes only to the top slot; the limit text is worked out again from the user.
  // Before the first successful show there is no row and this part is skipped.
  if (currentItemData_) SetLimitedCount(*currentItemData_);
}

void CDItemInfo::SetButtons(const DBC_ItemData& row, int32_t state) {
  SetIsEnableButtonUsing(true);
  SetIsEnableSellButton(true);
  const bool inUse = Has(state, eItemState_IsUseItem);
  auto showUseOrCentre = [&] {
    SetIsShowButtonUsing(!inUse);
    SetIsShowButtonSmallSell(!inUse);
    SetIsShowButtonCenterSell(inUse);
  };
  // Posted items and materials get the centre sell alone, whatever their other state bits, and the
  // sell button stays enabled.
  if (Has(state, eItemState_IsPost) || row.ItemType == Ref_ItemType::MATERIALITEM) {
    SetIsShowButtonUsing(false);
    SetIsShowButtonSmallSell(false);
    SetIsShowButtonCenterSell(true);
    return;
  }
  switch (row.ItemType) {
    case Ref_ItemType::USEITEM:
      SetButtonUsingText(QmString::Get(row.UseAloneType == Type_ItemUseAloneType::COLORPOTION ? Ref_UIString::Btn_Item_Dye
                                                                                               : Ref_UIString::Btn_Item_Use));
      showUseOrCentre();
      SetIsEnableSellButton(row.UseAloneType == Type_ItemUseAloneType::TICKET ? row.IsSell() : true);
      break;
    case Ref_ItemType::PLACEITEM:
      SetButtonUsingText(QmString::Get(Ref_UIString::Btn_Item_Place));
      showUseOrCentre();
      SetIsEnableSellButton(row.IsSell());
      break;
    case Ref_ItemType::CLOTHITEM:
      SetButtonUsingText(
          QmString::Get(Has(state, eItemState_IsEquip) ? Ref_UIString::Btn_Item_Takeoff : Ref_UIString::Btn_Item_Equip));
      showUseOrCentre();
      SetIsEnableButtonUsing(Has(state, eItemState_IsWear));
      break;
    default:
      break;
  }
}

void CDItemInfo::SetBuffs(const std::vector<std::shared_ptr<CDItemInfoBuffSlot>>& slots, const DBC_ItemData& row,
                          bool placed) {
  std::vector<std::pair<std::string, std::string>> lines;
  if (row.BuffDescArray) {
    for (size_t i = 0; i < row.BuffDescArray->size(); ++i) {
      const DBC_BuffDesc* buff = DBC_BuffDesc::GetData((*row.BuffDescArray)[i], false);
      if (!buff) continue;
      // The two arrays are paired by index; a buff without a matching value is formatted with 0.
      const int32_t value = i < row.BuffDescValueArray.size() ? row.BuffDescValueArray[i] : 0;
      const std::string text =
          QmUtil::GetBuffValueFormat(DBC_ValueFormatType::GetData(buff->ValueFormat, false), value);
      // A description that takes the value has it formatted in and leaves the value column empty:
      // "Speed {0}" with "5%" gives "Speed 5%". Otherwise name and value fill separate columns.
      if (buff->ValueInDesc())
        lines.emplace_back(rt::Format(buff->Desc(), {text}), std::string());
      else
        lines.emplace_back(buff->Desc(), text);
    }
  }
  if (lines.empty()) {
    SetIsShowBuffWidget(false);
    return;
  }
  SetIsShowBuffWidget(!(placed && row.Eatable()));
  // Once there are lines, every non-null slot is written, so none keeps a line of the previous
  // item. With 2 lines and 4 slots, slots 0 and 1 show and 2 and 3 are cleared; lines beyond the
  // last slot are dropped.
  for (size_t j = 0; j < slots.size(); ++j) {
    if (!slots[j]) continue;
    if (j < lines.size())
      slots[j]->SetItemBuffInfo(true, lines[j].first, lines[j].second);
    else
      slots[j]->SetItemBuffInfo(false, std::nullopt, std::nullopt);
  }
}

void CDItemInfo::SetCraftingUses(const DBC_ItemData& row, bool placed, bool reform) {
  ItemCraftingSlotList.clear();
  const rt::OrderedMap<int32_t, int32_t>* recipes = reform ? nullptr : QmNetGameData::Get()->GetCraftItemIDList(row.ItemId());
  if (!recipes || recipes->Empty()) {
    SetIsShowCraftingWidget(false);
    return;
  }
  SetIsShowCraftingWidget(!(placed && row.Eatable()));
  for (const auto& [recipeId, unused] : *recipes) {
    const DBC_CraftingData* recipe = DBC_CraftingData::GetData(recipeId, false);
    if (!recipe) break;
    ItemCraftingSlotList.push_back(std::make_shared<CDCraftingDetailSlot>(recipe));
  }
}

void CDItemInfo::SetColors(const DBC_ItemData& row) {
  const bool potion = row.UseAloneType == Type_ItemUseAloneType::COLORPOTION;
  SetIsShowColorWidget(potion);
  // Neither colour set outlives the item it was read for: a shirt after a dye showed the dye's.
  DyeCustomColorListData = nullptr;
  ClothCustomColorListData = nullptr;
  // For other items the list and the custom flag keep the last dye's values, so readers must check
  // IsShowColorWidget first.
  if (potion) {
    ItemColorSlotList.clear();
    SetIsCustomColor(false);
    for (int32_t id : row.DyeColorIdListArray) {
      const DBC_ColorListData* colour = DBC_ColorListData::GetData(id, false);
      if (!colour) continue;
      // One custom row replaces the whole palette: ids plain, plain, custom, plain end with an
      // empty list and that custom row, and the last id is not read.
      if (IsCustomColourRow(colour)) {
        ItemColorSlotList.clear();
        DyeCustomColorListData = colour;
        SetIsCustomColor(true);
        break;
      }
      ItemColorSlotList.push_back(colour);
    }
  }
  bool boy = false, girl = false, wear = false;
  const CDUser* user = ClientData::MyUser();
  const int32_t ownBody = user && user->Char ? user->Char->Char_ID() : 0;
  if (row.ReqBodyTypeArray) {
    for (Ref_CharData body : *row.ReqBodyTypeArray) {
      if (body == Ref_CharData::GIRL01) girl = true;
      if (body == Ref_CharData::BOY01) boy = true;
      if (static_cast<int32_t>(body) == ownBody) wear = true;
    }
  }
  SetIsUseBoy(boy);
  SetIsUseGirl(girl);
  SetIsPossibleWear(wear);
  // Shown only when exactly one of the two bodies is listed; an item for both, or for neither, has
  // no gender mark.
  SetIsShowGenderWidget(boy != girl);
  SetIsPossibleDye(row.IsSkinColorA() || row.IsSkinColorB());
  SetIsDyeingHair(row.IsDyeingHair());
  SetIsDyeingCloth(row.IsDyeingCloth());
  SetIsDyeingEye(row.IsDyeingEye());

  if (row.ItemType != Ref_ItemType::CLOTHITEM) {
    SetIsShowSkinColorWidget(false);
    return;
  }
  const CDInventoryUniqItem* shown = ShownUniqItem.get();
  // The shown piece's own colour id wins when it is not 0, otherwise the row's default applies.
  // ShownUniqItem must therefore be set for this item before ShowItemInfo runs; that method's
  // SkinColorAId and SkinColorBId arguments reach only the top slot.
  const int32_t a = shown && shown->SkinColorIdA() != 0 ? shown->SkinColorIdA() : row.SkinColorAId();
  const int32_t b = shown && shown->SkinColorIdB() != 0 ? shown->SkinColorIdB() : row.SkinColorBId();
  const DBC_ColorListData* rowA = a != 0 ? DBC_ColorListData::GetData(a, false) : nullptr;
  if (a == 0) {
    SetIsShowSkinColorA(false);
  } else if (IsCustomColourRow(rowA)) {
    ClothCustomColorListData = rowA;
    SetIsShowSkinColorA(false);
  } else {
    SetIsShowSkinColorA(true);
    SetSkinColorA(QmUtil::GetColorById(a, 0));
  }
  // B is handled after A because its custom case reads A's flag and colour. If both are custom,
  // ClothCustomColorListData ends up with B's row.
  const DBC_ColorListData* rowB = b != 0 ? DBC_ColorListData::GetData(b, false) : nullptr;
  if (b == 0) {
    SetIsShowSkinColorB(false);
  } else if (IsCustomColourRow(rowB)) {
    ClothCustomColorListData = rowB;
    if (IsShowSkinColorA()) {
      // The custom set takes the groups widget; the plain colour A moves to swatch B.
      SetIsShowSkinColorA(false);
      SetSkinColorB(SkinColorA());
      SetIsShowSkinColorB(true);
    } else {
      SetIsShowSkinColorB(false);
    }
  } else {
    SetIsShowSkinColorB(true);
    SetSkinColorB(QmUtil::GetColorById(b, 0));
  }
  SetIsShowSkinColorWidget(!potion);
}

void CDItemInfo::SetDeco(const DBC_ItemData& row, const DBC_ReformItemData* reform, bool isReform) {
  const int32_t point = isReform && reform ? reform->DecoPoint() : row.DecoPoint();
  SetIsShowDecoWidget(point != 0);
  SetItemDecoPoint(point > 0 ? rt::Format("+{0}", {point}) : std::to_string(point));
  std::string html = "#E66767FF";
  const CDUser* user = ClientData::MyUser();
  // The colour follows the base row's point, even for a reformed item. A negative one takes
  // #B2A6A5FF if the user's calculated point is below 0 and #3580acFF otherwise, also without a
  // user. The penalty check comes last, so it overrides either choice.
  if (row.DecoPoint() < 0)
    html = user && user->GetCalculateDecoPoint(row.ItemId(), nullptr, nullptr, nullptr) < 0 ? "#B2A6A5FF" : "#3580acFF";
  if (user && user->IsCheckDecoPenalty(row.ItemId(), nullptr, nullptr, nullptr)) html = "#B2A6A5FF";
  if (std::optional<rt::Color> colour = ParseHtmlColor(html)) ItemDecoColor = *colour;
}

void CDItemInfo::SetLimitedCount(const DBC_ItemData& row) {
  SetIsShowCountWidget(row.IsLimit());
  if (!row.IsLimit()) return;
  const CDUser* user = ClientData::MyUser();
  SetItemCountText(user ? user->GetItemCountText(&row, 0) : std::string());
}

void CDItemInfo::SetWhereToGet(int32_t state) {
  SetIsShowGetItemWidget(state == eItemState_IsGetItem);
  if (!IsShowGetItemWidget()) return;
  const int32_t bits = WhereToGetBits;
  if (bits == 0) SetIsShowGetItemWidget(false);
  auto bit = [&](int n) { return (bits & (1 << n)) != 0; };
  // Each shortcut has a fixed bit position. A WhereToGetBits of 18 is 16 + 2, bits 4 and 1, and
  // shows crafting and farm. The lucky box is bit 13, out of sequence.
  SetIsShowGetItemShop(bit(0));
  SetIsShowGetItemFarm(bit(1));
  SetIsShowGetItemMarket(bit(2));
  SetIsShowGetItemRequest(bit(3));
  SetIsShowGetItemCrafting(bit(4));
  SetIsShowGetItemShopNpc(bit(5));
  SetIsShowGetItemFriendVisit(bit(6));
  SetIsShowGetItemInven(bit(7));
  SetIsShowGetItemLuckyBox(bit(13));
}

void CDItemInfo::SetProductionAndFood(const DBC_ItemData& row, bool placed, int32_t remainFood, bool anybodyAte) {
  const bool production =
      row.ItemType == Ref_ItemType::PLACEITEM && row.PlaceType == Type_ItemPlaceType::PRODUCETYPE && row.FarmId() != 0;
  SetIsShowProductTime(production);
  SetIsShowProductBuffTime(false);
  SetIsShowEat(!production && placed && row.Eatable());
  SetIsShowFood(!production && !placed && row.Eatable());
  SetIsShowFoodBonusWidget(!production && row.Eatable());
  SetIsShowEatingUserWidget(anybodyAte);
  SetRemainFoodCount(remainFood);
  SetMaxFoodCount(row.EatableCnt());

  const DBC_FarmData* farm = DBC_FarmData::GetData(row.FarmId(), false);
  if (!farm) {
    SetIsShowProductTime(false);
  } else if (production) {
    const int64_t growth = farm->GrowthTime();
    // The flat buff is taken off first, then the percentages of user and pet together. Growth 600,
    // flat 60 and 10 percent give t = 540 and s = 90 * 540 / 100 = 486, shown as buffed time.
    // Multiplying before dividing keeps the precision, and both maxima stop the time falling below
    // 0.
    const int64_t t = std::max<int64_t>(0, growth - Buff(Ref_BuffDesc::BN_FARMTIME));
    int64_t p = Buff(Ref_BuffDesc::BN_FARMTIME_PERCENTAGE);
    p += PetFarmTimePercent();
    int64_t s = std::max<int64_t>(0, (100 - p) * t / 100);
    // Only a real gain switches to the buffed label. With no buff s equals growth; a negative
    // percentage could make it longer, and the else branch brings it back to growth.
    if (s < growth) {
      SetIsShowProductTime(false);
      SetIsShowProductBuffTime(true);
    } else {
      s = growth;
    }
    SetProductTimeText(QmUtil::GetLabelTime(static_cast<int>(s), false));
  }
  SetEatCountText(rt::Format("{0}/{1}", {RemainFoodCount(), MaxFoodCount()}));
  SetFoodCountText(std::to_string(MaxFoodCount()));

  // Cleared for every item, so one that is not food does not keep the previous food's bonuses.
  FoodEmptyBonusSlotList.clear();
  if (row.Eatable() && row.EatableCnt() > 0) {
    // One slot type carries two kinds of bonus: item bonuses pass price type Max and price 0,
    // price bonuses pass item 0 and count 0.
    auto add = [&](int32_t item, int32_t count, int32_t priceType, int32_t price) {
      auto slot = std::make_shared<CDFoodEmptyBonusSlot>();
      slot->SetItemID(item);
      slot->SetItemCount(count);
      slot->SetPriceType(priceType);
      slot->SetPriceValue(price);
      FoodEmptyBonusSlotList.push_back(std::move(slot));
    };
    // Ids and counts are paired by index and the shorter array sets the limit, so 3 ids with 2
    // counts give 2 slots. The price arrays below follow the same rule.
    for (size_t i = 0; i < row.EFBonusItemIdArray.size() && i < row.EFBounsCntArray.size(); ++i)
      add(row.EFBonusItemIdArray[i], row.EFBounsCntArray[i], static_cast<int32_t>(Ref_PriceType::Max), 0);
    for (size_t i = 0; i < row.EFBonusRewPriceTypeListArray.size() && i < row.EFBonusRewPriceValueListArray.size(); ++i)
      add(0, 0, static_cast<int32_t>(row.EFBonusRewPriceTypeListArray[i]), row.EFBonusRewPriceValueListArray[i]);
  }

  // Filled for every item, food or not. Without a feed row the share price falls back to HEART
  // with value 0.
  const DBC_GameFeed* feed = DBC_GameFeed::GetData(Ref_GameFeed::FOOD, false);
  const Ref_PriceType shareType = feed ? feed->SharePriceType : Ref_PriceType::HEART;
  SetSharePriceType(static_cast<int32_t>(shareType));
  SetSharePriceValue(feed ? feed->SharePriceValue() : 0);
  const DBC_PriceType* shareRow = DBC_PriceType::GetData(shareType, false);
  SetSharePriceIconName(shareRow ? shareRow->MediumIcon() : std::string());
}

void CDItemInfo::SetExperience(const DBC_ItemData& row) {
  const DBC_FarmData* farm = row.ItemType == Ref_ItemType::PLACEITEM && row.PlaceType == Type_ItemPlaceType::PRODUCETYPE
                                 ? DBC_FarmData::GetData(row.FarmId(), false)
                                 : nullptr;
  if (!farm) {
    SetIsShowExp(false);
    SetIsShowBuffExp(false);
    return;
  }
  const int64_t exp = farm->UserExp();
  SetIsShowExp(exp > 0);
  SetExpText(exp >= 1 ? rt::Format("+{0}", {exp}) : std::to_string(exp));
  const int64_t e = std::max(0, Buff(Ref_BuffDesc::BN_FARMEXP));
  const int64_t x = exp * e / 100;
  // Integer division drops fractions: 50 experience with 30 percent gives 1500 / 100 = 15, while 9
  // with 10 percent gives 90 / 100 = 0. Testing the product against 99 hides the bonus in just the
  // cases where it would print as 0.
  SetIsShowBuffExp(exp * e > 99);
  SetBuffExpText(x >= 1 ? rt::Format("(+{0})", {x}) : std::to_string(x));
}
