/*
 * Draws one row of the farming list as a seed, a reserved seed or an ampoule, and carries it
 * through tap, drag and release. Spawning reads the row's record, works out the kind from its
 * flags and passes it to the matching fill function; taps, stock updates, indicators and the drag
 * copy work out the kind again from the same record. The reserved-seed fill also writes the stock
 * into the record, and the tap and the drag check read it there, so they depend on a fill or
 * SetCount having run. While a drag lasts, a static pointer names the dragged row; release,
 * destruction and the UI reset clear it.
 */
#include "ui/slots/activity/qm_ui_layout_farming_slot.h"

#include <string>

#include "assets/qm_reset_stage.h"
#include "context/itemslot/cd_item_info.h"
#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/base/global_reset.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/activity/qm_slot_ampoule_buff.h"
#include "ui/slots/common/qm_slot_drag_copy.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"

using namespace Quenmar::GameData;

// Copies of the row are made from this description, so a new widget reference or list has to be
// added here as well as in the class, or a copy will not carry it.
RT_RECORD(QmUILayoutFarmingSlot, QmUILayoutDrawItem, RT_FIELD(m_FarmingItem), RT_FIELD(m_ImageIcon),
          RT_FIELD(m_ImageLock), RT_FIELD(m_ImageCost), RT_FIELD(m_TextCost), RT_FIELD(m_HaveItemCount),
          RT_FIELD(m_ReservUseItem), RT_FIELD(m_ReservItemImageIcon), RT_FIELD(m_ReservItemImageLock),
          RT_FIELD(m_ReservItemHaveItemCount), RT_FIELD(m_AmpouleItem), RT_FIELD(m_ItemSlotInfo),
          RT_FIELD(m_ImageBuff), RT_FIELD(m_TextBuffValue), RT_FIELD(m_Tooltip), RT_FIELD(DragDropInvisibleList),
          RT_FIELD(AmpouleDragDropInvisibleList), RT_FIELD(ReservItemDragDropInvisibleList),
          RT_FIELD(m_DragDropCloneLocalScale), RT_FIELD(IconColor_LockOn), RT_FIELD(IconColor_LockOff))
RT_COMPONENT(QmUILayoutFarmingSlot)

QmUILayoutFarmingSlot* QmUILayoutFarmingSlot::msDragSlot = nullptr;
// The pointer is static and outlives the rows, so it is also cleared at the UI reset stage and
// cannot name a row from before the reset.
RT_GLOBAL_RESET(kQmResetStageUi, "QmUILayoutFarmingSlot::msDragSlot", [] { QmUILayoutFarmingSlot::msDragSlot = nullptr; })

namespace {

constexpr int32_t kMsgReserveItemMissing = 7342;
constexpr int32_t kItemStateIsGetItem = 32;
constexpr int32_t kTapTooltip = QmSlotTooltipOption::Tap;
// Used for the dragged copy, whose tooltip has to move along with it; a tap on a resting row uses
// kTapTooltip instead.
constexpr int32_t kFollowTooltip = QmSlotTooltipOption::Follow | QmSlotTooltipOption::Pivot |
                                   QmSlotTooltipOption::RestrictInCamera;

void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Show(rt::Component* c, bool on) {
  if (c) c->GetGameObject()->SetActive(on);
}
// Stock labels stop at 999.
std::string StockText(int32_t count) { return count >= 1000 ? "999+" : std::to_string(count); }

// Counts as zero while there is no user, so rows can be filled before the user data exists.
int32_t Owned(int32_t itemId, bool onlyInventory, bool checkColor) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetItemCurrentCount(itemId, onlyInventory, checkColor, false) : 0;
}

// Gives the zero vector when no camera is found for the row; the drag guides then receive that as
// their camera position.
rt::Vector3 UICameraPosition(rt::GameObject* row) {
  if (rt::ui::UICamera* cam = rt::ui::UICamera::Find(row)) return cam->GetTransform()->Position();
  return {};
}

}  // namespace

// IsFarmingItem is set even for a null farm, so such a record still counts as a seed and FillSeed
// draws it blank. The lock is worked out once, here; nothing in this class works it out again, so
// a condition met later shows when the list builds a new record.
QmUILayoutFarmingSlot::SlotData::SlotData(const DBC_FarmData* farm, _OnFarmingSlotDragging onDragging)
    : OnFarmingSlotDragging(std::move(onDragging)), FarmData(farm), IsFarmingItem(true) {
  if (!farm) return;
  IsLock = !ContextUtills::IsCheckOpenCondition(farm->OpenDataIdArray, farm->OpenValueArray, nullptr, false);
  IsReserveUseItemType = farm->FarmType == Type_FarmType::RESERVEUSEITEMTYPE;
  UseItemId = farm->UseItemId();
}

// IsFarmingItem stays false, which is what makes this an ampoule for KindOf. IsLock stays false
// too, since no open condition is checked for ampoules.
QmUILayoutFarmingSlot::SlotData::SlotData(const DBC_ItemData* item, _OnFarmingSlotDragging onDragging)
    : OnFarmingSlotDragging(std::move(onDragging)), ItemData(item) {}

// Compares first, because a row can be destroyed while another one is being dragged, and that drag
// must keep its entry.
QmUILayoutFarmingSlot::~QmUILayoutFarmingSlot() {
  if (msDragSlot == this) msDragSlot = nullptr;
}

std::shared_ptr<QmUILayoutFarmingSlot::SlotData> QmUILayoutFarmingSlot::MySlotData() const {
  return QmSlotRecord::Exact<SlotData>(*this);
}

// IsFarmingItem decides first, so the reserve flag only matters for seeds. With IsFarmingItem true
// and IsReserveUseItemType true the result is ReservedSeed; with IsFarmingItem false it is Ampoule
// whatever the other flag says.
QmUILayoutFarmingSlot::eKind QmUILayoutFarmingSlot::KindOf(const SlotData& data) {
  if (!data.IsFarmingItem) return eKind::Ampoule;
  return data.IsReserveUseItemType ? eKind::ReservedSeed : eKind::Seed;
}

eQmLayoutSpawnResult QmUILayoutFarmingSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return eQmLayoutSpawnResult::None;
  const eKind kind = KindOf(*data);
  // All three groups are set on each spawn, not just the one needed, because a pooled row may last
  // have shown another kind.
  SetActive(m_FarmingItem, kind == eKind::Seed);
  SetActive(m_ReservUseItem, kind == eKind::ReservedSeed);
  SetActive(m_AmpouleItem, kind == eKind::Ampoule);
  switch (kind) {
    case eKind::Ampoule: FillAmpoule(*data); break;
    case eKind::ReservedSeed: FillReservedSeed(*data); break;
    case eKind::Seed: FillSeed(*data); break;
  }
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutFarmingSlot::FillAmpoule(SlotData& data) {
  // The seed icon and the item background carry separate indicators. Each fill clears the one its
  // kind does not use, so a reused row keeps no mark from its former kind. This call also resets
  // isShowIndicator, which therefore stays false for ampoules even while their background shows a
  // mark.
  ClearOwnIndicator();
  if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemBGSprite)
    QmSlotIndicator::Show(m_ItemSlotInfo->m_ItemBGSprite.Get(), data.m_IndicatorOption);
  const DBC_ItemData* item = data.ItemData;
  if (m_ItemSlotInfo && item) {
    // Ampoules are counted with onlyInventory set, while both seed kinds are counted without it.
    const int32_t stock = Owned(item->ItemId(), true, true);
    m_ItemSlotInfo->SetItemSlot(item, stock, 0, 0, false, nullptr, false, false, nullptr, item->ItemId());
    // No model view here: any item, furniture too, shows its icon.
    m_ItemSlotInfo->ShowModelOrIcon(nullptr, item, nullptr);
  }
  QmSlotAmpouleBuff::Fill(item, m_ImageBuff.Get(), m_TextBuffValue.Get(), m_Tooltip.Get());
}

// Shows the item that a planting uses up rather than the crop: the icon comes from that item's
// table row, the atlas from the farm's row.
void QmUILayoutFarmingSlot::FillReservedSeed(SlotData& data) {
  ClearItemIndicator();
  ShowOwnIndicator(data, nullptr);
  if (m_ReservItemImageIcon && data.FarmData) {
    const DBC_ItemData* used = DBC_ItemData::GetData(data.UseItemId, false);
    QmUtil::SetSpriteInfo(m_ReservItemImageIcon.Get(), data.FarmData->AtlasType, used ? used->IconId() : "");
    m_ReservItemImageIcon->SetColor(data.IsLock ? IconColor_LockOn : IconColor_LockOff);
  }
  SetActive(m_ReservItemImageLock, data.IsLock);
  // Kept in the record and not only on the label: OnClick and IsCanDragDrop decide by this number.
  // SetCount keeps it current between fills.
  data.ItemCount = data.FarmData ? Owned(data.FarmData->UseItemId(), false, false) : 0;
  if (m_ReservItemHaveItemCount) m_ReservItemHaveItemCount->SetText(StockText(data.ItemCount));
}

void QmUILayoutFarmingSlot::FillSeed(SlotData& data) {
  ClearItemIndicator();
  // A blank row has each seed widget switched off one by one, since the group around them stays on
  // and the widgets may still show the last seed. The filled path below switches them on again for
  // the same reason.
  if (data.IsEmpty || !data.FarmData) {
    ClearOwnIndicator();
    Show(m_ImageIcon.Get(), false);
    SetActive(m_ImageLock, false);
    Show(m_ImageCost.Get(), false);
    Show(m_TextCost.Get(), false);
    Show(m_HaveItemCount.Get(), false);
    return;
  }
  const DBC_FarmData* farm = data.FarmData;
  ShowOwnIndicator(data, nullptr);
  if (m_ImageIcon) {
    Show(m_ImageIcon.Get(), true);
    QmUtil::SetSpriteInfo(m_ImageIcon.Get(), farm->AtlasType, farm->IconId());
    m_ImageIcon->SetColor(data.IsLock ? IconColor_LockOn : IconColor_LockOff);
  }
  SetActive(m_ImageLock, data.IsLock);
  if (m_ImageCost) {
    Show(m_ImageCost.Get(), true);
    // The icon comes with its currency's atlas: the row template names none.
    if (const DBC_PriceType* price = DBC_PriceType::GetData(farm->BuyPriceType, false))
      QmUtil::SetSpriteInfo(m_ImageCost.Get(), price->AtlasType(), QmUtil::GetPriceIconName(farm->BuyPriceType, true));
    else
      m_ImageCost->SetSpriteName("");
  }
  if (m_TextCost) {
    Show(m_TextCost.Get(), true);
    m_TextCost->SetText(std::to_string(farm->BuyPriceValue()));
  }
  // Only a crop farm of the one-to-multi type with at least one yielded item shows a stock, and it
  // is the stock of the first item in that list. Other farms keep 0, which hides the label. A
  // stock of 25 shows as 25, and 1500 shows as 999+.
  int32_t stock = 0;
  if (farm->FarmType == Type_FarmType::ONETOMULTITYPE && farm->MakeType == Type_MakeType::CROP &&
      !farm->GetItemIdArray.empty())
    stock = Owned(farm->GetItemIdArray.front(), false, false);
  if (m_HaveItemCount) {
    Show(m_HaveItemCount.Get(), stock > 0);
    m_HaveItemCount->SetText(stock > 0 ? StockText(stock) : "");
  }
}

// Seeds and ampoules part ways here. A locked seed explains its open condition and nothing else,
// an available one shows its info together with a drag guide, and a reserved seed out of stock
// leads to the item it needs.
void QmUILayoutFarmingSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  if (!QmSlotTapGate::Passes(isShowIndicator, false)) return;
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return;
  const QmFarmingRowTips& tips = QmFarmingRowTips::Of(data->Tips);
  rt::Transform* self = GetTransform();
  const eKind kind = KindOf(*data);
  if (kind != eKind::Ampoule) {
    // The lock is tested before the stock, so a locked reserved seed without its item explains the
    // lock and not the missing item.
    if (data->IsLock) {
      QmFarmingRowTips::Do(tips.showOpenCondition, data->FarmData, self->Position());
      return;
    }
    // A plain seed passes whatever its ItemCount, which its fill never sets; only a reserved seed
    // has to have stock. With ItemCount 0 a reserved seed falls through to the message box below.
    if (kind == eKind::Seed || data->ItemCount > 0) {
      QmFarmingRowTips::Do(tips.showFarmingInfo, data->FarmData, self, kTapTooltip);
      if (kind == eKind::ReservedSeed)
        QmFarmingRowTips::Do(tips.showItemDragGuide, DBC_ItemData::GetData(data->UseItemId, false), self->Position(),
                             UICameraPosition(GetGameObject()));
      else
        QmFarmingRowTips::Do(tips.showFarmingDragGuide, data->FarmData, self->Position(), UICameraPosition(GetGameObject()));
      return;
    }
    // A reserved seed without its item: say why it cannot be planted and where to get the item.
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgReserveItemMissing);
    // The item info is asked for through a signal, so the row needs no knowledge of the window
    // that answers it.
    QmUIItemInfoRequest info;
    info.Item_ID = data->UseItemId;
    info.Item_State = kItemStateIsGetItem;
    info.Item_Count = 0;
    CDItemInfo::ShowAsk().Raise(info);
    return;
  }
  if (data->ItemData) QmFarmingRowTips::Do(tips.showAmpouleInfo, data->ItemData, self, kTapTooltip);
}

// Updates a row in place, without a new spawn. Plain seeds ignore the call, because their label
// shows the stock of the yielded crop and not of something used up.
void QmUILayoutFarmingSlot::SetCount(int32_t count) {
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return;
  switch (KindOf(*data)) {
    case eKind::Seed: return;
    case eKind::ReservedSeed:
      // The record is updated along with the label: a count of 0 stops further drags of this row
      // at once, and a count above 0 allows them again unless the row is locked.
      data->ItemCount = count;
      if (m_ReservItemHaveItemCount) m_ReservItemHaveItemCount->SetText(StockText(count));
      return;
    case eKind::Ampoule:
      if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemCountLabel) {
        // Ampoule counts are written in full, without the 999+ limit, and the label shows only
        // from 2 upwards. A count of 1 or 0 is written but hidden.
        m_ItemSlotInfo->m_ItemCountLabel->SetText(std::to_string(count));
        Show(m_ItemSlotInfo->m_ItemCountLabel.Get(), count > 1);
      }
      return;
  }
}

// Seed records leave ItemData null, so they answer 0 here just like a row without a record.
int32_t QmUILayoutFarmingSlot::GetAmpouleId() const {
  const std::shared_ptr<SlotData> data = MySlotData();
  return data && data->ItemData ? data->ItemData->ItemId() : 0;
}

// Remembers whether the indicator is really showing, because OnClick hands that flag to the tap
// gate. Without an icon the flag keeps its former value.
void QmUILayoutFarmingSlot::ShowOwnIndicator(SlotData& data, const TIndicatorOption* tutorialOption) {
  if (!m_ImageIcon) return;
  isShowIndicator = QmSlotIndicator::Show(m_ImageIcon.Get(), data.m_IndicatorOption, tutorialOption);
}

void QmUILayoutFarmingSlot::ClearOwnIndicator() {
  if (m_ImageIcon) QmSlotIndicator::Clear(m_ImageIcon.Get());
  isShowIndicator = false;
}

void QmUILayoutFarmingSlot::ClearItemIndicator() {
  if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemBGSprite) QmSlotIndicator::Clear(m_ItemSlotInfo->m_ItemBGSprite.Get());
}

// Redraws only the indicator of a row already on screen. With no record, no owner or no option,
// both places are cleared, so the kind does not have to be known.
void QmUILayoutFarmingSlot::UpdateIndicator(const TIndicatorOption* tutorialOption) {
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data || !OwnerItem() || data->m_IndicatorOption == eQmIndicatorOption::None) {
    ClearItemIndicator();
    ClearOwnIndicator();
    return;
  }
  if (KindOf(*data) == eKind::Ampoule) {
    if (m_ItemSlotInfo && m_ItemSlotInfo->m_ItemBGSprite)
      QmSlotIndicator::Show(m_ItemSlotInfo->m_ItemBGSprite.Get(), data->m_IndicatorOption);
    // Ampoules leave here without using tutorialOption; only the seed kinds pass it on.
    return;
  }
  ShowOwnIndicator(*data, tutorialOption);
}

void QmUILayoutFarmingSlot::OnDespawnedDrawItem() {
  // The record is fetched before the base class runs its despawn, so the code below holds it
  // whatever the base does with the owner.
  const std::shared_ptr<SlotData> data = MySlotData();
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // An indicator meant to end with its target is removed from the record itself. Clearing only the
  // sprite would let it come back when the same record is spawned again after scrolling.
  if (data && data->IsFarmingItem && HasAll(data->m_IndicatorOption, eQmIndicatorOption::DespawnByTargetInActive))
    data->m_IndicatorOption = eQmIndicatorOption::None;
  ClearItemIndicator();
  ClearOwnIndicator();
}

// A reserved seed needs stock as well as an open lock: with ItemCount 0 it stays put, and after
// SetCount(3) it can be dragged. Ampoules are not held back by their stock here.
bool QmUILayoutFarmingSlot::IsCanDragDrop() {
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return false;
  if (KindOf(*data) == eKind::ReservedSeed) return !data->IsLock && data->ItemCount > 0;
  return !data->IsLock;
}

void QmUILayoutFarmingSlot::OnDragDropStart() {
  msDragSlot = this;
  QmUILayoutDrawItem::OnDragDropStart();
}

// Strips the copy down to a single icon. The three lists are hidden first and the icons set
// afterwards, so an icon that also stands in one of the lists still shows for its own kind.
void QmUILayoutFarmingSlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  GetTransform()->SetLocalScale(m_DragDropCloneLocalScale);
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return;
  for (const auto* list : {&DragDropInvisibleList, &AmpouleDragDropInvisibleList, &ReservItemDragDropInvisibleList})
    for (const rt::Ref<rt::GameObject>& go : *list) SetActive(go, false);
  const eKind kind = KindOf(*data);
  Show(m_ImageIcon.Get(), kind == eKind::Seed);
  Show(m_ReservItemImageIcon.Get(), kind == eKind::ReservedSeed);
  if (m_ItemSlotInfo) Show(m_ItemSlotInfo->m_ItemIconSprite.Get(), kind == eKind::Ampoule);
}

void QmUILayoutFarmingSlot::OnDragDropMove(rt::Vector2 delta) {
  // Clip events first: the window reads the copy's position after them.
  QmUILayoutDrawItem::OnDragDropMove(delta);
  const std::shared_ptr<SlotData> data = MySlotData();
  // The handler gets a plain pointer to the record; the local shared pointer keeps the record
  // alive for the length of the call, even if the handler refills the list.
  if (data && data->OnFarmingSlotDragging) data->OnFarmingSlotDragging(this, data.get());
}

void QmUILayoutFarmingSlot::OnDragDropEvent(eDragDropEvent evt) {
  if (evt != eDragDropEvent::ClipRectOut) return;
  // Undoes the hiding done for clipping once the copy has left the list area, then opens an info
  // tooltip that follows the copy.
  QmSlotDragCopy::ShowAllParts(*GetTransform());
  const std::shared_ptr<SlotData> data = MySlotData();
  if (!data) return;
  const QmFarmingRowTips& tips = QmFarmingRowTips::Of(data->Tips);
  if (data->IsFarmingItem)
    QmFarmingRowTips::Do(tips.showFarmingInfo, data->FarmData, GetTransform(), kFollowTooltip);
  else
    QmFarmingRowTips::Do(tips.showAmpouleInfo, data->ItemData, GetTransform(), kFollowTooltip);
}

// The farming info is closed for both kinds and even without a record, so a tooltip does not stay
// behind when the record went away during the drag.
void QmUILayoutFarmingSlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  const std::shared_ptr<SlotData> data = MySlotData();
  const QmFarmingRowTips& tips = QmFarmingRowTips::Of(data ? data->Tips : nullptr);
  if (data && !data->IsFarmingItem) QmFarmingRowTips::Do(tips.closeAmpouleInfo);
  QmFarmingRowTips::Do(tips.closeFarmingInfo);
  // Cleared last and only if it names this row, so a release of one row cannot end the entry of
  // another.
  if (msDragSlot == this) msDragSlot = nullptr;
}

void QmUILayoutFarmingSlot::OnDragDropEnd() { QmUILayoutDrawItem::OnDragDropEnd(); }
