/*
 * Holds the placed copies behind the buy bar in m_BuyGoodsList and turns them into purchase
 * records. AddBuyItem appends a copy, SetPrevBuyItem takes the newest back, ClearAllBuyItem drops
 * them all, and GetContinuousBuyGoods reads item, price and position from the copies still alive.
 * SetByShopGoods loads the item's limits and deco points first, and UpdateShopEditBottomInfo then
 * derives the count-dependent values from them. A separate store, m_HarverstList, keeps the places
 * of used-up farm objects per product item until ClearHarvestItem empties them.
 */
#include "context/edit/cd_shop_edit_bottom.h"

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/shop_messages.h"
#include "network/qm_time_system.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDShopEditBottom, rt::binding::Context, QM_BIND_FIELD(IsShowSlider), QM_BIND_FIELD(SliderMaxCount),
          QM_BIND_FIELD(CurrentBuyCount), QM_BIND_FIELD(CountInfoText), QM_BIND_FIELD(IsShowCountInfo),
          QM_BIND_FIELD(DecoInfo), QM_BIND_FIELD(IsShowDecoInfo), QM_BIND_FIELD(IsEnableAddCountButton),
          QM_BIND_FIELD(IsEnableMinusCountButton))

namespace {
// Looks the field object up before RemoveFurniture, since both the edit field and the world need
// it. A copy without a field object skips the edit field but is still removed from the world.
void RemovePlaced(IQmFieldWorld& world, rt::Object* placed) {
  auto object = world.PlacedFieldObject(placed);
  if (object) CDEditMode::Get()->EditField->RemoveFieldObject(object);
  world.RemoveFurniture(placed, object, true);
}
}  // namespace

CDShopEditBottom* CDShopEditBottom::Get() { return QmContextSingleton<CDShopEditBottom>::Get(); }

// The ask is a function-local static, so every caller shares one object, and it lives apart from
// the context instance that ResetShopEditBottom resets.
QmWindowAsk<eShopEditEnd>& CDShopEditBottom::EndAsk() {
  static QmWindowAsk<eShopEditEnd> ask(eQmWindowType::Menu_Focus_Edit_4B);
  return ask;
}

QmWindowAsk<int32_t>& CDShopEditBottom::ContinueBuyAsk() {
  static QmWindowAsk<int32_t> ask(eQmWindowType::Shop_Edit_Bottom);
  return ask;
}

void CDShopEditBottom::AddBuyItem(rt::Object* addObject) { m_BuyGoodsList.emplace_back(addObject); }

// Counts only entries whose object is still there, the same ones GetContinuousBuyGoods turns into
// records. The goods are merely tested for null; they do not filter the list.
int32_t CDShopEditBottom::GetContinuousBuyGoodsCount(const DBC_ShopGoods* goods) const {
  if (!goods) return 0;
  int32_t count = 0;
  for (const auto& placed : m_BuyGoodsList)
    if (placed) ++count;
  return count;
}

// The shop's pay price wins when the bar's goods sell this very item and a price comes back.
// Otherwise the item row's buy price and sale rate decide, and an item without a row costs 0.
int64_t CDShopEditBottom::UnitBuyPrice(int32_t itemId) const {
  if (m_ShopGoodsData && m_ShopGoodsData->ItemId() == itemId)
    if (std::optional<int64_t> shown = QmUtil::GetShopItemPayPrice(m_ShopGoodsData, 1, nullptr)) return *shown;
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? QmUtil::GetPriceValue64(row->BuyPriceValue(), row->SaleRate()) : 0;
}

std::optional<std::vector<std::shared_ptr<ContinuousBuyGoods>>> CDShopEditBottom::GetContinuousBuyGoods(
    const DBC_ShopGoods* goods) const {
  // No goods gives nullopt, while goods with no living copy give an empty list.
  if (!goods) return std::nullopt;
  IQmFieldWorld& world = FieldWorldSeam().Get();
  std::vector<std::shared_ptr<ContinuousBuyGoods>> list;
  for (const auto& placed : m_BuyGoodsList) {
    rt::Object* object = placed.Get();
    if (!object) continue;
    world.GetSaveData(object);
    auto fieldObject = world.PlacedFieldObject(object);
    auto record = std::make_shared<ContinuousBuyGoods>();
    record->itemId = goods->ItemId();
    record->itemValue = goods->ItemValue();
    record->totalItemPrice = UnitBuyPrice(goods->ItemId());
    // A copy without a field object still yields a record, so it is still bought; its zone,
    // coordinates and flip then keep the record's defaults.
    if (fieldObject) {
      record->zoneSeq = fieldObject->Zone_UniqueKey;
      record->posX = fieldObject->baseTileCoord_X;
      record->posY = fieldObject->baseTileCoord_Y;
      record->isFlip = fieldObject->isFlip;
    }
    list.push_back(std::move(record));
  }
  return list;
}

void CDShopEditBottom::SetPrevBuyItem() {
  // The first copy is never taken back here, so back() after the pop below has an element. With
  // three copies, the third is removed and the second becomes the attached object.
  if (m_BuyGoodsList.size() <= 1) return;
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (rt::Object* last = m_BuyGoodsList.back().Get()) RemovePlaced(world, last);
  m_BuyGoodsList.pop_back();
  world.SetAttachObject(m_BuyGoodsList.back().Get());
}

void CDShopEditBottom::ClearAllBuyItem() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  for (const auto& placed : m_BuyGoodsList) {
    rt::Object* object = placed.Get();
    // Copies that have no field object are left in the world; the list forgets them all the same.
    if (object && world.PlacedFieldObject(object)) RemovePlaced(world, object);
  }
  m_BuyGoodsList.clear();
}

void CDShopEditBottom::AddHarvestList(rt::Object* placementObject, const CDFarm* cdFarm, int64_t) {
  // Records only consumable farms. The remaining count is read as it stands at the call: an object
  // with 2 left is skipped, one with 1 left is stored.
  if (!cdFarm || !rt::IsAlive(placementObject)) return;
  const DBC_FarmData* farm = cdFarm->FarmData();
  if (!farm || farm->FarmType != Type_FarmType::CONSUMETYPE) return;
  auto object = FieldWorldSeam().Get().PlacedFieldObject(placementObject);
  // Only the harvest that uses the object up is remembered.
  if (!object || object->RemainCount > 1) return;
  QmHarvestEntity entity;
  entity.uniqueKey = object->FieldObject_UniqueKey;
  entity.isFlip = object->isFlip;
  entity.baseTileCoord_X = object->baseTileCoord_X;
  entity.baseTileCoord_Y = object->baseTileCoord_Y;
  entity.clientTime = QmTimeSystem::UtcNow().Ticks();
  AddItem(farm->ItemId(), entity);
}

void CDShopEditBottom::AddItem(int32_t itemId, const QmHarvestEntity& entity) {
  // try_emplace keeps the first record of a key, so a repeated harvest report changes neither the
  // stored position nor the time.
  m_HarverstList[itemId].try_emplace(entity.uniqueKey, entity);
}

// Null means the item was never recorded; after ClearHarvestItem the result is an empty map
// instead, so callers have to handle both.
const CDShopEditBottom::HarvestMap* CDShopEditBottom::GetPrevHarvestInfoByItemId(int32_t itemId) const {
  auto it = m_HarverstList.find(itemId);
  return it == m_HarverstList.end() ? nullptr : &it->second;
}

void CDShopEditBottom::ClearHarvestItem(int32_t itemId) {
  // Empties the inner map but leaves its key, so a pointer handed out by
  // GetPrevHarvestInfoByItemId stays valid and sees no entries.
  if (auto it = m_HarverstList.find(itemId); it != m_HarverstList.end()) it->second.clear();
}

std::optional<std::string> CDShopEditBottom::CountText() const {
  return CDEditMode::Get()->GetItemCountText(ClientData::MyLevel(), m_CurrentItemData, 0);
}

void CDShopEditBottom::SetByShopGoods(const DBC_ShopGoods* goods, int32_t maxBuyCount, int32_t currentBuyCount) {
  if (!goods) return;
  m_CurrentItemData = DBC_ItemData::GetData(goods->ItemId(), false);
  if (!m_CurrentItemData) return;
  SetIsShowSlider(maxBuyCount > 1);
  // Must precede UpdateShopEditBottomInfo, which compares the current count with this maximum to
  // enable the plus button.
  SetSliderMaxCount(maxBuyCount);
  if (m_CurrentItemData->IsLimit()) {
    SetCountInfoText(CountText());
    SetIsShowCountInfo(true);
  } else {
    SetIsShowCountInfo(false);
  }
  PerDecoPoint = m_CurrentItemData->DecoPoint();
  SetDecoInfo(PerDecoPoint);
  SetIsShowDecoInfo(PerDecoPoint != 0);
  UpdateShopEditBottomInfo(currentBuyCount);
}

// Recomputes what depends on the count: at 5 deco points per unit, a count of 3 shows 15. The plus
// button follows the count alone here; the placement test is applied by CheckButton.
void CDShopEditBottom::UpdateShopEditBottomInfo(int32_t count) {
  SetCurrentBuyCount(count);
  SetIsEnableAddCountButton(CurrentBuyCount() < SliderMaxCount());
  SetIsEnableMinusCountButton(CurrentBuyCount() > 1);
  if (m_CurrentItemData) SetCountInfoText(CountText());
  if (PerDecoPoint != 0) SetDecoInfo(count * PerDecoPoint);
}

void CDShopEditBottom::CheckButton() {
  const bool impossible = FieldWorldSeam().Get().IsItemOnImpossible();
  // A copy on an impossible spot blocks adding another unit, while the minus button ignores the
  // spot so the player can still step back.
  SetIsEnableAddCountButton(!impossible && CurrentBuyCount() != SliderMaxCount());
  SetIsEnableMinusCountButton(CurrentBuyCount() != 1);
}

namespace {
void ResetShopEditBottom() { QmContextSingleton<CDShopEditBottom>::Reset(); }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageContext, "ResetShopEditBottom", &ResetShopEditBottom)
