/*
 * Fills the bindable fields of one item slot from an item row, so that a window can show it
 * without touching the tables. The constructors turn a stack, an id or a row into a row and hand
 * it to InitItemSlot, which writes the fields and remembers the row and its reform data.
 * UpdateItemSlotCount later refreshes just the count and the owned total from what was remembered.
 * The owned total is read from the current user at those moments, so a change in the inventory
 * shows after the next call.
 */
#include "context/itemslot/cd_out_game_item_slot.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDOutGameItemSlot, rt::binding::Context, QM_BIND_FIELD(ItemIconName), QM_BIND_FIELD(ItemIconAtlas),
          QM_BIND_FIELD(ItemCount), QM_BIND_FIELD(IsShowCount), QM_BIND_FIELD(TotalHaveItemCount),
          QM_BIND_FIELD(IsShowTotalHaveCount), QM_BIND_FIELD(IsEmpty), QM_BIND_FIELD(ItemName),
          QM_BIND_FIELD(ItemDesc), QM_BIND_FIELD(IsShowSizeInfo), QM_BIND_FIELD(ItemSize),
          QM_BIND_FIELD(FreeSlot_Inven), QM_BIND_FIELD(FreeSlot_DressRoom), QM_BIND_FIELD(ItemSkinA_SpriteName),
          QM_BIND_FIELD(ItemSkinB_SpriteName), QM_BIND_FIELD(ItemSkinA_AtlasType), QM_BIND_FIELD(ItemSkinB_AtlasType),
          QM_BIND_FIELD(ItemSkinA_IsShow),
          QM_BIND_FIELD(ItemSkinB_IsShow), QM_BIND_FIELD(ItemSkinColorA), QM_BIND_FIELD(ItemSkinColorB),
          QM_BIND_FIELD(ItemBuildUp))

namespace {
// Divisor that takes the reform grade from a reformed item's id by integer division: 300001234 /
// 100000000 gives 3, shown as "+3".
constexpr int32_t kReformGrade = 100000000;
}

CDOutGameItemSlot::CDOutGameItemSlot(const CDInventoryStackItem* stack) {
  // A null stack is not the same as an empty one: the slot keeps its defaults and is not marked
  // empty, while item id 0 marks it.
  if (!stack) return;
  if (stack->Item_ID() == 0) {
    SetIsEmpty(true);
    return;
  }
  if (const DBC_ItemData* row = stack->ItemData()) InitItemSlot(row, stack->Item_Count(), 0, 0, nullptr, false);
}

CDOutGameItemSlot::CDOutGameItemSlot(int32_t itemId, int32_t count) {
  if (itemId == 0) {
    SetIsEmpty(true);
    return;
  }
  // An id without a row leaves the slot at its defaults, again without marking it empty.
  if (const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false)) InitItemSlot(row, count, 0, 0, nullptr, false);
}

CDOutGameItemSlot::CDOutGameItemSlot(const DBC_ItemData* row, int32_t count) {
  if (row) InitItemSlot(row, count, 0, 0, nullptr, false);
}

// Reads row_ without a check, so callers make sure it is set first. A reformed item is counted
// under its reform id, so the total covers that reformed version and not the base item; without a
// user the total is 0 and stays hidden.
void CDOutGameItemSlot::UpdateOwnedTotal() {
  const CDUser* user = ClientData::MyUser();
  const int32_t id = isReform_ && reform_ ? reform_->ItemId() : row_->ItemId();
  const int32_t total = user ? user->GetItemCurrentCount(id, false, false, true) : 0;
  // The text is capped while the visibility test below uses the real number: 999 shows as "999",
  // 1000 as "999+".
  SetTotalHaveItemCount(total > 999 ? std::string("999+") : std::to_string(total));
  // One rule at the fill and at every recount: the owned total shows in the NPC shop only.
  SetIsShowTotalHaveCount(QmUiServices::Presenter().UIModeCurrent() == eQmUIMode::Shop_NPC && total > 0);
}

void CDOutGameItemSlot::InitItemSlot(const DBC_ItemData* row, int32_t count, int32_t skinColorAId,
                                     int32_t skinColorBId, const DBC_ReformItemData* reform, bool isReform) {
  // The empty mark is cleared even when the row is null; in that case the remaining fields keep
  // what they held.
  SetIsEmpty(false);
  if (!row) return;
  row_ = row;
  reform_ = reform;
  isReform_ = isReform;
  SetItemIconAtlas(row->AtlasType);
  // An icon the atlas lacks is replaced by the placeholder sprite name, so the view is not given a
  // name it cannot find.
  SetItemIconName(QmUtil::HasAtlasSprite(row->AtlasType, row->IconId()) ? row->IconId()
                                                                          : std::string(QmUtil::kMissingSpriteName));
  SetItemSkinA_AtlasType(row->AtlasType);
  SetItemSkinB_AtlasType(row->AtlasType);
  SetItemCount(count);
  SetIsShowCount(count > 1);
  // Must come after row_, reform_ and isReform_ are stored, since the id to count is chosen from
  // them.
  UpdateOwnedTotal();
  if (isReform && reform) {
    SetItemName(reform->ItemName());
    SetItemBuildUp(rt::Format("+{0}", {reform->ItemId() / kReformGrade}));
  } else {
    SetItemName(row->Name());
    SetItemBuildUp(std::string());
  }
  SetItemDesc(QmString::GetWithFormat(row->Desc()));
  SetIsShowSizeInfo(row->PlaceWidth() >= 1 && row->PlaceHeight() >= 1);
  SetItemSize(rt::Format("{0}X{1}", {row->PlaceWidth(), row->PlaceHeight()}));
  SetItemSkinA_SpriteName(row->IconId_ColorA());
  SetItemSkinB_SpriteName(row->IconId_ColorB());
  bool showA = false, showB = false;
  rt::Color a = rt::Color::White(), b = rt::Color::White();
  // The flags and colours start as hidden and white and are passed in for the helper to fill from
  // the two dye ids; the constructors pass 0 for both.
  QmUtil::SetIconSkinColorBGLayer(row, skinColorAId, skinColorBId, showA, showB, a, b);
  SetItemSkinA_IsShow(showA);
  SetItemSkinB_IsShow(showB);
  SetItemSkinColorA(a);
  SetItemSkinColorB(b);
  // The two hints exclude each other: a unique item can raise the dress room one, any other item
  // the inventory one, and an item that uses a slot raises neither.
  SetFreeSlot_Inven(!row->IsUnique() && !row->UseSlot());
  SetFreeSlot_DressRoom(row->IsUnique() && !row->UseSlot());
}

void CDOutGameItemSlot::UpdateItemSlotCount(int32_t count) {
  SetItemCount(count);
  SetIsShowCount(count > 1);
  // A slot that was never filled still takes the new count, but has no item whose owned total
  // could be looked up.
  if (!row_) return;
  UpdateOwnedTotal();
}
