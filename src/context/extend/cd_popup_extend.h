#pragma once
// The pop-ups that sell more room and items: the next expansion step of the inventory, market
// stall, dress room, pet house or a mine's slots with its price (CDPopupExtend), the short
// result after an expansion (CDInvenExpandResult), and the sell-count pop-up (CDPopupItemSell).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/inventory/cd_extend_offer.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
class DBC_InventoryExpandData;
class DBC_MarketExpandData;
}  // namespace Quenmar::GameData

class CDPopupExtend : public CDExtendOffer {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupExtend);
  static CDPopupExtend* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleMessage)
  QM_BINDABLE(PropertyBool, bool, IsMultiPriceType)
  QM_BINDABLE(PropertyInt, int32_t, GoldPrice)
  QM_BINDABLE(PropertyInt, int32_t, CashPrice)
  QM_BINDABLE(PropertyInt, int32_t, HeartPrice)
  QM_BINDABLE(PropertyBool, bool, IsUseGoldPriceType)
  QM_BINDABLE(PropertyBool, bool, IsUseCashPriceType)
  QM_BINDABLE(PropertyBool, bool, IsUseHeartPriceType)
  const Quenmar::GameData::DBC_InventoryExpandData* CurrentInventoryExpandData = nullptr;
  // The placed mine whose slots the mine window offers (the one it was last opened on); none
  // before it opens. The pet house's step is the player's own (CDPetHouse).
  std::optional<int64_t> MineFieldObjectUniqueKey;

  // Each answers whether a next step exists (the pop-up opens only then).
  bool SetInventoryExtendContext(int32_t slotExpandId, const std::optional<std::string>& noticeMessage = {});
  bool SetMarketExtendContext(const std::optional<std::string>& noticeMessage = {});
  bool SetDressRoomExtendContext(const std::optional<std::string>& noticeMessage = {});
  bool SetPetHouseExtendContext(const std::optional<std::string>& noticeMessage = {});
  bool SetMineSlotExtendContext(const std::optional<std::string>& noticeMessage = {});

  // What lower code offers (a harvest that does not fit, the market's add-slot row): the bag's,
  // the dress room's or the market stall's next step. The figures are set, OnOffered tells a
  // shown pop-up (its extend button now buys this offer), and the pop-up shows through the
  // presenter; with no next step a shown pop-up closes. The notice is a game string. True when
  // the step is offered.
  enum class eOffer : int32_t { Inventory, DressRoom, Market };
  bool Offer(eOffer offer, int32_t noticeGameStringId);
  // The same with the notice text itself (none: the step's own question).
  bool Offer(eOffer offer, const std::optional<std::string>& noticeMessage);
  eOffer LastOffer = eOffer::Inventory;
  rt::Sink<void()> OnOffered() { return m_Offered.GetSink(); }

 private:
  rt::Signal<void()> m_Offered;
};

class CDInvenExpandResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInvenExpandResult);
  using AtlasType = Quenmar::GameData::Type_AtlasType;
  static CDInvenExpandResult* Get();
  QM_BINDABLE(PropertyBool, bool, IsInventory)
  QM_BINDABLE(PropertyInt, int32_t, ExpandValue)
  QM_BINDABLE(PropertyBool, bool, IsRoom)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RoomName)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, RoomIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RoomIconName)
  QM_BINDABLE(PropertyBool, bool, IsDefault)
  QM_BINDABLE(PropertyBool, bool, IsPetHouse)
  QM_BINDABLE(PropertyBool, bool, IsAvatarStorage)

  // A bought expansion of the bag (inventory) or the dress room, at its new step: the figures are
  // set and OnExpanded tells whoever shows them (the shown bag redraws its slots and button, a
  // shown result waits again before it closes); then the result window shows.
  void ShowExpansion(bool inventory, int32_t expandId);
  rt::Sink<void(bool)> OnExpanded() { return m_Expanded.GetSink(); }
  // The other results it shows: a bought room (its name and icon), a bigger pet house (the slots
  // it gained) and one more avatar slot.
  void ShowRoomBought(int32_t fieldId);
  void ShowPetHouseExpansion(int32_t beforePetHouseId, int32_t afterPetHouseId);
  void ShowAvatarStorageExpansion();
  // Any result set, just before the window is shown (a shown result waits again before it closes).
  rt::Sink<void()> OnShown() { return m_Shown.GetSink(); }

 private:
  void SetKind(bool isDefault, bool room, bool petHouse, bool avatarStorage);
  void Show();
  rt::Signal<void(bool)> m_Expanded;
  rt::Signal<void()> m_Shown;
};

class CDPopupItemSell : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupItemSell);
  static CDPopupItemSell* Get();
  QM_BINDABLE(PropertyInt, int32_t, ItemCount)
  QM_BINDABLE(PropertyInt, int32_t, ItemMaxCount)
  QM_BINDABLE(PropertyInt, int32_t, PriceValue)
  QM_BINDABLE(PropertyBool, bool, IsEnableAddCountButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMinusCountButton)
  int32_t ItemPrice = 0;

  void SetItemSellWindow(int32_t maxCount, int32_t unitPrice);
  // The count is held within 1..maximum here too, so the request never sells more than held.
  void UpdatePrice(int32_t count);
};
