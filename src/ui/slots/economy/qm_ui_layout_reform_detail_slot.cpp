/*
 * Draws one reform entry as a list row and handles its taps and its drop. The row's record wraps
 * the entry together with the stack it held; Fill takes that record, writes the widgets through
 * SetCraftingDetailSlot and then lets the product model replace the icon. The tap handlers fetch
 * the record afresh, so a reused row acts on the entry it holds now. An open entry goes out
 * through the record's OnSelect and OnMake callbacks, a locked one to the condition prompt. The
 * drop is static and finds its row through the shared drag slot.
 */
#include "ui/slots/economy/qm_ui_layout_reform_detail_slot.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/condition/cd_open_condition_ask.h"
#include "context/condition/context_utills.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/placement/object_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/slots/common/qm_slot_favorite.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"

using namespace Quenmar::GameData;

// The parent named here is QmUILayoutDrawItem, not QmUILayoutRecipeSlot, so the fields inherited
// from the recipe row are listed by hand. Rows are copied through this description: a widget field
// added to the shared row has to be added here too, or a dragged copy comes up without it.
RT_RECORD(QmUILayoutReformDetailSlot, QmUILayoutDrawItem, RT_FIELD(m_MakeIconWidget), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_OpenLockedWidget), RT_FIELD(m_Toggle), RT_FIELD(m_ToggledObject), RT_FIELD(m_BaseItemInfo),
          RT_FIELD(m_ToolTipStringTrans), RT_FIELD(IsChangeAlpha), RT_FIELD(m_DragDropCloneLocalScale),
          RT_FIELD(DragDropInvisibleList), RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemCountLabel),
          RT_FIELD(m_ItembuildUpLabel))
RT_COMPONENT(QmUILayoutReformDetailSlot)

#define QM_REFORM_SLOT_MESSAGES(X) X(OnDrawItemClick) X(OnButton_ItemInfoToCrafting) X(OnButton_ShowItemNamePopup)
RT_MESSAGE_NAMES(QmUILayoutReformDetailSlotMessages, QM_REFORM_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_REFORM_SLOT_MESSAGES)

namespace {

// Built-up items carry their level in the hundred-millions of their id.
constexpr int32_t kReformGrade = 100000000;

// A missing entry counts as locked, so callers may pass a null pointer.
bool IsOpen(const std::shared_ptr<CDReformDetailSlot>& entry) { return entry && entry->IsOpenReform(); }

}  // namespace

// The base is initialised first and has moved from entry by the time m_ReformData is set, so the
// stack has to be read through m_Item; reading it through entry would dereference an empty
// pointer. A null entry gives a null stack.
QmUILayoutReformDetailSlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDReformDetailSlot> entry,
                                                       _OnReformSlotDragging onDragging)
    : QmRecipeEntryData(std::move(entry)), OnReformSlotDragging(std::move(onDragging)),
      m_ReformData(m_Item ? m_Item->ReformData : nullptr) {}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument, and hides the helper above.
bool QmUILayoutReformDetailSlot::ItemSlotData::IsOpen() const { return ::IsOpen(m_Item); }

QmUILayoutReformDetailSlot::ItemSlotData::~ItemSlotData() = default;

// The cast is unchecked and relies on this record being given only to reform rows. After Clear the
// callback is empty and a drag move has no effect here.
void QmUILayoutReformDetailSlot::ItemSlotData::Dragging(QmUILayoutRecipeSlot& row) {
  if (OnReformSlotDragging) OnReformSlotDragging(static_cast<QmUILayoutReformDetailSlot*>(&row), this);
}

QmUILayoutReformDetailSlot::QmUILayoutReformDetailSlot() { RegisterMessages(); }

std::shared_ptr<QmRecipeSlotData> QmUILayoutReformDetailSlot::RecipeData() const { return GetDrawData<ItemSlotData>(); }

void QmUILayoutReformDetailSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutReformDetailSlotMessages, QM_REFORM_SLOT_MESSAGES);
}

bool QmUILayoutReformDetailSlot::Fill(rt::ui::UIPanel* clip) {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return false;
  SetCraftingDetailSlot(data->Item(), clip);
  const auto& stack = data->ReformData();
  // Runs after SetCraftingDetailSlot because the model takes the place of the icon set there;
  // without m_ObjectHandler the plain icon stays. A non-null stack means the record was built with
  // an entry, so Item() needs no further check.
  if (m_ObjectHandler && stack && stack->ItemData())
    ShowProduct(stack->ItemData(), clip, data->Item()->IsOpenReform());
  return true;
}

// An entry that is null or has no stack leaves the row as it was. The stack is read from the entry
// itself, not from the record's ReformData.
void QmUILayoutReformDetailSlot::SetCraftingDetailSlot(const std::shared_ptr<CDReformDetailSlot>& entry,
                                                       rt::ui::UIPanel* parentRect) {
  if (!entry || !entry->ReformData) return;
  const CDInventoryStackItem& stack = *entry->ReformData;
  const int32_t itemId = stack.Item_ID();
  if (m_MakeIconWidget) m_MakeIconWidget->SetActive(true);
  if (m_ItemCountLabel) {
    m_ItemCountLabel->GetGameObject()->SetActive(stack.Item_Count() >= 1);
    m_ItemCountLabel->SetText(stack.Item_Count() >= 1 ? std::to_string(stack.Item_Count()) : std::string());
  }
  // The whole part of the division is the level: id 300012345 gives 3 and prints "+3", while id
  // 12345 prints nothing. With an int32_t id the level can be at most 21.
  if (m_ItembuildUpLabel) m_ItembuildUpLabel->SetText(itemId > kReformGrade ? "+" + std::to_string(itemId / kReformGrade) : "");
  if (m_ItemIconSprite && stack.ItemData()) {
    m_ItemIconSprite->GetGameObject()->SetActive(true);
    QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), stack.ItemData()->AtlasType, stack.ItemData()->IconId());
  }
  if (m_BaseItemInfo) {
    // For a built-up item the slot gets the id without its level, 300012345 becoming 12345, but
    // the reform row is looked up by the full id. An item not built up yet uses the reform row its
    // entry already carries.
    if (itemId > kReformGrade)
      m_BaseItemInfo->SetItemSlot(itemId % kReformGrade, 1, parentRect, true, DBC_ReformItemData::GetData(itemId, false));
    else
      m_BaseItemInfo->SetItemSlot(itemId, 1, parentRect, false, entry->dbcReformData);
    // Favorites are asked with the full id, level included.
    m_BaseItemInfo->SetFavorite(QmSlotFavorite::IsFavoriteCraft(itemId));
  }
  if (m_OpenLockedWidget) m_OpenLockedWidget->SetActive(!entry->IsOpenReform());
  // The selected state lives in the entry, so a row reused for another entry takes over that
  // entry's state.
  SetToggle(entry->IsToggle(), true);
}

void QmUILayoutReformDetailSlot::OnDrawItemClick() {
  // A tap the gate turns away does nothing at all, not even the prompt for a locked entry.
  if (!QmSlotTapGate::Passes(isShowIndicator, false)) return;
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->Item() || !data->ReformData()) return;
  if (!data->Item()->IsOpenReform()) {
    OpenCondition(data->Item());
    return;
  }
  // Selection comes before the make window, so the entry is already chosen when the window opens.
  // Either callback may be empty.
  if (data->OnSelect) data->OnSelect(data->ReformData()->Item_ID());
  if (data->OnMake) data->OnMake(data->Item());
}

void QmUILayoutReformDetailSlot::OpenCondition(const std::shared_ptr<CDReformDetailSlot>& entry) {
  const DBC_ItemData* row = entry && entry->ReformData ? entry->ReformData->ItemData() : nullptr;
  if (!row) return;
  auto conditions = std::make_shared<CDUIOpenConditionRoot>();
  // The check only borrows the root to write the conditions into it; ownership passes to the
  // prompt in the next call. The order matters, since the pointer is empty after the move.
  ContextUtills::IsCheckOpenCondition(row->OpenDataIdArray, row->OpenValueArray, conditions.get(), false);
  CDOpenConditionAsk::Get()->Ask(GetTransform()->Position(), std::move(conditions));
}

void QmUILayoutReformDetailSlot::OnButton_ItemInfoToCrafting() {
  // Reform recipes have no crafting shortcut; in a room the button says crafting is not possible.
  if (ObjectManager* om = ObjectManager::instance(); om && om->InRoom())
    QmString::MsgBox(Ref_MessageBox::BuyRoom_DontCraftingError);
}

void QmUILayoutReformDetailSlot::OnButton_ShowItemNamePopup() {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!m_ToolTipStringTrans || !data || !data->ReformData() || !data->ReformData()->ItemData()) return;
  UIDisplayFrameworkSeam()->ShowStringTooltip(std::string(data->ReformData()->ItemData()->Name()),
                                              m_ToolTipStringTrans.Get());
}

// Static because the row is found through the drag slot, not through an instance. A dragged row of
// another type gives no match and its drag is left alone.
void QmUILayoutReformDetailSlot::SetCurrentDragCrafting() {
  QmUILayoutReformDetailSlot* dragged = DraggedRow<QmUILayoutReformDetailSlot>();
  if (!dragged) return;
  auto data = dragged->GetDrawData<ItemSlotData>();
  if (!data || !data->Item()) return;
  if (IsOpen(data->Item()) && data->ReformData()) {
    // Only the selection: the reform make window is not opened from a drag.
    CloseItemUpgrade();
    if (data->OnSelect) data->OnSelect(data->ReformData()->Item_ID());
  }
  // Also reached for a locked entry, which is not selected but still ends its drag. It stays last
  // because the dragged copy goes away here, and dragged must not be used afterwards.
  EndDrag(*dragged);
}
