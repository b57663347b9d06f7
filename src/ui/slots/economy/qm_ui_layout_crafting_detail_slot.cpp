/*
 * Draws a crafting recipe row and turns its taps, drops and buttons into calls on the callbacks
 * held by its ItemSlotData. Fill reads the record and draws the entry; a tap then either shows the
 * open conditions or goes to ChooseOpenRecipe, which a drop also uses. The go-to-crafting button
 * takes a longer path: it checks room, lock and edit mode, finds a placed object for the recipe
 * and hands both to OnCraftAt. If the home is being edited, that path stops at a question and
 * starts over from the answer.
 */
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/condition/cd_open_condition_ask.h"
#include "context/condition/context_utills.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/camera/camera_ctrl.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/slots/common/qm_slot_favorite.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutCraftingDetailSlot, QmUILayoutDrawItem, RT_FIELD(m_MakeIconWidget), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_OpenLockedWidget), RT_FIELD(m_Toggle), RT_FIELD(m_ToggledObject), RT_FIELD(m_BaseItemInfo),
          RT_FIELD(m_ToolTipStringTrans), RT_FIELD(IsChangeAlpha), RT_FIELD(m_DragDropCloneLocalScale),
          RT_FIELD(DragDropInvisibleList), RT_FIELD(m_ObjectHandler))
RT_COMPONENT(QmUILayoutCraftingDetailSlot)

#define QM_CRAFTING_SLOT_MESSAGES(X) X(OnDrawItemClick) X(OnButton_ItemInfoToCrafting) X(OnButton_ShowItemNamePopup)
RT_MESSAGE_NAMES(QmUILayoutCraftingDetailSlotMessages, QM_CRAFTING_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_CRAFTING_SLOT_MESSAGES)

namespace {

// A missing entry counts as locked.
bool IsOpen(const std::shared_ptr<CDCraftingDetailSlot>& entry) { return entry && entry->IsOpenCrafting(); }

// A recipe may list several products; the row shows the first, and 0 stands for a recipe with
// none.
int32_t FirstProduct(const DBC_CraftingData& row) {
  return row.GetItemIdArray.empty() ? 0 : row.GetItemIdArray.front();
}

// Gives an empty string when the recipe or its product is missing, so callers can pass the result
// on unchecked.
std::string ProductName(const DBC_CraftingData* row) {
  const DBC_ItemData* product = row ? QmUtil::GetCraftingGetItemData(row) : nullptr;
  return product ? std::string(product->Name()) : std::string();
}

}  // namespace

// The recipe is read from m_Item and not from entry, because the base is initialised first and
// entry has been moved from by then.
QmUILayoutCraftingDetailSlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDCraftingDetailSlot> entry,
                                                         _OnCraftingSlotDragging onDragging)
    : QmRecipeEntryData(std::move(entry)), OnCraftingSlotDragging(std::move(onDragging)),
      m_CraftingData(m_Item ? m_Item->dbcCraftingData : nullptr) {}

// The leading :: reaches the file's helper; without it the name would find this member, which
// takes no argument.
bool QmUILayoutCraftingDetailSlot::ItemSlotData::IsOpen() const { return ::IsOpen(m_Item); }

QmUILayoutCraftingDetailSlot::ItemSlotData::~ItemSlotData() = default;

// The cast is unchecked, so a record of this type must be bound to rows of this class alone. Clear
// empties the callback, hence the test before the call.
void QmUILayoutCraftingDetailSlot::ItemSlotData::Dragging(QmUILayoutRecipeSlot& row) {
  if (OnCraftingSlotDragging) OnCraftingSlotDragging(static_cast<QmUILayoutCraftingDetailSlot*>(&row), this);
}

QmUILayoutCraftingDetailSlot::QmUILayoutCraftingDetailSlot() { RegisterMessages(); }

std::shared_ptr<QmRecipeSlotData> QmUILayoutCraftingDetailSlot::RecipeData() const { return GetDrawData<ItemSlotData>(); }

void QmUILayoutCraftingDetailSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutCraftingDetailSlotMessages, QM_CRAFTING_SLOT_MESSAGES);
}

// ---- filling

bool QmUILayoutCraftingDetailSlot::Fill(rt::ui::UIPanel* clip) {
  // False means the row holds no record of this type. True does not promise a drawn recipe, since
  // SetCraftingDetailSlot returns early on a null entry.
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return false;
  SetCraftingDetailSlot(data->Item(), clip);
  if (m_ObjectHandler && data->Item() && data->CraftingData()) {
    ShowProduct(QmUtil::GetCraftingGetItemData(data->CraftingData()), clip, data->Item()->IsOpenCrafting());
  }
  return true;
}

void QmUILayoutCraftingDetailSlot::SetCraftingDetailSlot(const std::shared_ptr<CDCraftingDetailSlot>& entry,
                                                         rt::ui::UIPanel* parentRect) {
  if (!entry || !entry->dbcCraftingData) return;
  const DBC_CraftingData& row = *entry->dbcCraftingData;
  if (m_MakeIconWidget) m_MakeIconWidget->SetActive(true);
  if (m_ItemIconSprite) {
    m_ItemIconSprite->GetGameObject()->SetActive(true);
    QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), row.AtlasType, row.IconId());
  }
  if (m_BaseItemInfo) {
    // The product is drawn with a count of 1, while the favourite mark goes by the craft id, not
    // by the product's item id.
    m_BaseItemInfo->SetItemSlot(FirstProduct(row), 1, parentRect);
    m_BaseItemInfo->SetFavorite(QmSlotFavorite::IsFavoriteCraft(row.CraftId()));
  }
  if (m_OpenLockedWidget) m_OpenLockedWidget->SetActive(!entry->IsOpenCrafting());
  // Taken from the entry at each fill, so a row bound to another recipe shows that recipe's
  // selection and not the last one's.
  SetToggle(entry->IsToggle(), true);
}

// ---- taps

void QmUILayoutCraftingDetailSlot::ChooseOpenRecipe(const ItemSlotData& data) {
  // Needs a record with an entry and a recipe, which both callers check first. Either callback may
  // be unset; OnSelect runs before OnMake.
  CloseItemUpgrade();
  if (data.OnSelect) data.OnSelect(data.Item()->dbcCraftingData->CraftId());
  if (data.OnMake) data.OnMake(data.Item());
}

void QmUILayoutCraftingDetailSlot::OnDrawItemClick() {
  if (!QmSlotTapGate::Passes(isShowIndicator, false)) return;
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->Item() || !data->CraftingData()) return;
  if (!data->Item()->IsOpenCrafting())
    OpenCondition(data->Item());
  else
    ChooseOpenRecipe(*data);
}

// The check is run for the list it writes into conditions, not for its return value; the list is
// then handed on together with this row's position. A null entry is accepted and does nothing.
void QmUILayoutCraftingDetailSlot::OpenCondition(const std::shared_ptr<CDCraftingDetailSlot>& entry) {
  if (!entry || !entry->dbcCraftingData) return;
  auto conditions = std::make_shared<CDUIOpenConditionRoot>();
  ContextUtills::IsCheckOpenCondition(entry->dbcCraftingData->OpenDataIdArray, entry->dbcCraftingData->OpenValueArray,
                                      conditions.get(), false);
  CDOpenConditionAsk::Get()->Ask(GetTransform()->Position(), std::move(conditions));
}

// A false result means the caller must stop: the question is open, and a yes leads back to the
// button handler. Without an ObjectManager the home counts as not being edited.
bool QmUILayoutCraftingDetailSlot::IsCheckEditMode(const std::shared_ptr<CDCraftingDetailSlot>& entry) {
  ObjectManager* om = ObjectManager::instance();
  if (!om || !om->isEditMode) return true;
  const std::string product = ProductName(entry ? entry->dbcCraftingData : nullptr);
  // The answer may come after the row was bound to another recipe: it acts on the entry asked about.
  rt::Ref<QmUILayoutCraftingDetailSlot> self(this);
  // The answer holds this shared pointer, which keeps the record and its OnLeaveEditMode alive
  // while the box is open, even if the row lets go of it.
  auto asked = QmSlotRecord::Exact<ItemSlotData>(*this);
  QmString::MsgBox(
      Ref_MessageBox::Room_Edit_Revert_Craft,
      [self, asked](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer != QmMsgBoxAnswer::OkYes || !asked || !asked->OnLeaveEditMode) return;
        asked->OnLeaveEditMode([self, asked] {
          QmUILayoutCraftingDetailSlot* row = self.Get();
          // Compares record pointers: if the row was asked about recipe A and now holds B, nothing
          // runs. A match repeats the whole handler, so the room and lock checks are made again on
          // the state after the edit.
          if (row && row->OwnerDrawData() == asked) row->OnButton_ItemInfoToCrafting();
        });
      },
      {product});
  return false;
}

void QmUILayoutCraftingDetailSlot::OnButton_ItemInfoToCrafting() {
  ObjectManager* om = ObjectManager::instance();
  if (om && om->InRoom()) {
    QmString::MsgBox(Ref_MessageBox::BuyRoom_DontCraftingError);
    return;
  }
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return;
  const auto& entry = data->Item();
  // A null entry also takes this branch, and OpenCondition ignores it.
  if (!entry || !entry->dbcCraftingData || !entry->IsOpenCrafting()) {
    OpenCondition(entry);
    return;
  }
  if (!IsCheckEditMode(entry)) return;
  const DBC_CraftingData& row = *entry->dbcCraftingData;
  if (row.GetItemIdArray.empty()) return;
  const CDUser* user = ClientData::MyUser();
  const auto field = user && user->Home ? user->Home->CurrentField() : nullptr;
  // A missing user, home or field gives an empty list, which ends the handler below in the same
  // way as a field with no object of the recipe's group.
  const auto objects = field ? field->GetFieldObjectsByItemGroupId(row.CraftObjGroupId()) : std::vector<std::shared_ptr<CDFieldObject>>{};
  if (objects.empty() || !om) return;
  const std::shared_ptr<CDFieldObject>& record = objects.front();
  // The field record and the placed object are separate, so a record found above may still have no
  // object here.
  QmPlacementObject* placed = om->GetFurnitureByClientKey(record->FieldObject_ClientKey);
  if (!placed || !placed->contextData()) return;
  CameraCtrl* camera = CameraCtrl::instance();
  const int32_t upgrade = record->UpgradeState();
  // Either upgrade bit is enough: the press then enters Room mode with the camera on the object,
  // and OnCraftAt is not called.
  if (upgrade & UpgradeProgress || upgrade & UpgradeFinish) {
    QmUIMode::Begin(eQmUIMode::Room, 0);
    if (camera) camera->FocusTarget(placed->GetTransform());
    return;
  }
  if (data->OnCraftAt) data->OnCraftAt(entry, placed->contextData());
}

void QmUILayoutCraftingDetailSlot::OnButton_ShowItemNamePopup() {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!m_ToolTipStringTrans || !data || !data->CraftingData()) return;
  UIDisplayFrameworkSeam()->ShowStringTooltipUntilTouch(ProductName(data->CraftingData()), m_ToolTipStringTrans.Get());
}

// ---- dragging onto a crafting object

void QmUILayoutCraftingDetailSlot::SetCurrentDragCrafting() {
  QmUILayoutCraftingDetailSlot* dragged = DraggedRow<QmUILayoutCraftingDetailSlot>();
  if (!dragged) return;
  auto data = dragged->GetDrawData<ItemSlotData>();
  if (!data || !data->Item()) return;
  // A locked recipe is skipped without showing its conditions, unlike a tap, but the drag is ended
  // all the same.
  if (IsOpen(data->Item()) && data->CraftingData()) ChooseOpenRecipe(*data);
  EndDrag(*dragged);
}
