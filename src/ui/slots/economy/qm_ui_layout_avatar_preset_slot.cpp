/*
 * One row serves two purposes, told apart by whether its SlotData holds an avatar.
 * OnSpawnedDrawItem clears the row, then either shows the next expansion's price or lets
 * FillAvatar build a preview character from the worn items, from which the model, the buffs and
 * the take-off button are derived. The tooltip texts gathered there stay in BuffToolTips for later
 * taps on the buff icons. The avatar buttons read SlotData again when pressed, then send a request
 * through QmTask or raise a signal shared by all rows.
 */
#include "ui/slots/economy/qm_ui_layout_avatar_preset_slot.h"

#include <string>

#include "foundation/ui_services/qm_player_text.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/expedition/cd_voyage.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/placement/object_manager.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/value_format_type.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_avatar.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// BuffToolTips is not listed because it is run-time text, rebuilt from the avatar when the row
// spawns.
RT_RECORD(QmUILayoutAvatarPresetSlot, QmUILayoutDrawItem, RT_FIELD(SlotPreset), RT_FIELD(SlotLock),
          RT_FIELD(CharOjbectHandler), RT_FIELD(Label_Name), RT_FIELD(Btn_UnequipAll), RT_FIELD(Btn_Use),
          RT_FIELD(Btn_InUse), RT_FIELD(Icon_Use), RT_FIELD(TreasureOn), RT_FIELD(TreasureComplete),
          RT_FIELD(Icon_Price), RT_FIELD(Label_PriceValue), RT_FIELD(BuffOnList), RT_FIELD(BuffOffList),
          RT_FIELD(BuffIconList), RT_FIELD(BuffValueList))
RT_COMPONENT(QmUILayoutAvatarPresetSlot)

#define QM_AVATAR_PRESET_SLOT_MESSAGES(X)                                                                    \
  X(OnBtn_EditName) X(OnBtn_UnequipAll) X(OnBtn_Use) X(OnBtn_Expand) X(OnBtn_BuffIcon_1) X(OnBtn_BuffIcon_2) \
      X(OnBtn_BuffIcon_3) X(OnBtn_BuffIcon_4) X(OnBtn_BuffIcon_5)
RT_MESSAGE_NAMES(QmUILayoutAvatarPresetSlotMessages, QM_AVATAR_PRESET_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_AVATAR_PRESET_SLOT_MESSAGES)

namespace {
// One signal serves all rows, so the avatar id it carries is what tells a listener which row was
// pressed.
rt::Signal<void(int32_t, const std::string&)> g_EditName;

void Show(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The player's dress-room items assigned to an avatar, in list order.
std::vector<std::shared_ptr<CDInventoryUniqItem>> WornBy(int32_t avatarId) {
  std::vector<std::shared_ptr<CDInventoryUniqItem>> worn;
  const CDUser* user = ClientData::MyUser();
  // Without a player or an inventory the avatar counts as wearing nothing.
  if (!user || !user->Inventory) return worn;
  // Null entries are dropped here, which lets GetUnquipCount dereference the items without a
  // check.
  for (const auto& item : user->Inventory->UniqueItemList)
    if (item && item->AvatarId == avatarId) worn.push_back(item);
  return worn;
}

// The voyage's three facts about an avatar (none without a voyage context).
struct VoyageMarks {
  // expedition and exploring describe the voyage as a whole; only onVoyage depends on the avatar.
  // exploring is never true without expedition, so an expedition that is not exploring is treated
  // as finished.
  bool expedition = false, exploring = false, onVoyage = false;
};
VoyageMarks VoyageOf(int32_t avatarId) {
  VoyageMarks m;
  if (!CDVoyage::IsCDVoyageExist()) return m;
  const CDVoyage* voyage = CDVoyage::Get();
  // m_voyExpedition is read below only when this is true; the && chain keeps a missing expedition
  // from being dereferenced. endTime is in Unix milliseconds, and a value of 0 or less leaves
  // exploring false.
  m.expedition = voyage->isHaveVoyExpedtion();
  // Under way while the expedition's end lies ahead of the server clock.
  m.exploring = m.expedition && voyage->m_voyExpedition->endTime > 0 &&
                rt::DateTime::FromUnixTimeMilliseconds(voyage->m_voyExpedition->endTime) > QmNetwork::CalculateServerUtcNow();
  m.onVoyage = voyage->isUsingAvatar(avatarId);
  return m;
}

}  // namespace

std::shared_ptr<QmUILayoutAvatarPresetSlot::SlotData> QmUILayoutAvatarPresetSlot::SlotData::CreateAvatarSlot(
    std::shared_ptr<CDAvatar> avatar) {
  // A null avatar passed here gives the same record as CreateExpandSlot, since IsLock looks at
  // nothing but the pointer.
  auto s = std::make_shared<SlotData>();
  s->Avatar = std::move(avatar);
  return s;
}

std::shared_ptr<QmUILayoutAvatarPresetSlot::SlotData> QmUILayoutAvatarPresetSlot::SlotData::CreateExpandSlot() {
  // The avatar left null is the whole mark of an expand row.
  return std::make_shared<SlotData>();
}

QmUILayoutAvatarPresetSlot::QmUILayoutAvatarPresetSlot() { RegisterMessages(); }

// The same macro list feeds the message names, their registration and this binding, so the three
// stay in step when a button is added.
void QmUILayoutAvatarPresetSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutAvatarPresetSlotMessages, QM_AVATAR_PRESET_SLOT_MESSAGES);
}

std::shared_ptr<QmUILayoutAvatarPresetSlot::SlotData> QmUILayoutAvatarPresetSlot::MySlotData() const {
  return QmSlotRecord::Exact<SlotData>(*this);
}

// Joins the parallel widget lists by index, as long as the longest of them. With 5 on, 5 off, 4
// icon and 5 value widgets it returns 5 records, the last with a null Icon_Buff, so users must
// check each pointer.
std::vector<QmUILayoutAvatarPresetSlot::AvataBuffInfo> QmUILayoutAvatarPresetSlot::AvataBuffInfos() const {
  std::vector<AvataBuffInfo> infos;
  const size_t n = std::max({BuffOnList.size(), BuffOffList.size(), BuffIconList.size(), BuffValueList.size()});
  for (size_t i = 0; i < n; ++i) {
    AvataBuffInfo info;
    if (i < BuffOnList.size()) info.BuffOn = BuffOnList[i].Get();
    if (i < BuffOffList.size()) info.BuffOff = BuffOffList[i].Get();
    if (i < BuffIconList.size()) info.Icon_Buff = BuffIconList[i].Get();
    if (i < BuffValueList.size()) info.Label_Value = BuffValueList[i].Get();
    infos.push_back(info);
  }
  return infos;
}

void QmUILayoutAvatarPresetSlot::Clear() {
  // FillAvatar only appends, so texts left from an earlier avatar would stay ahead of the new
  // ones.
  BuffToolTips.clear();
  QmSlotItemPicture::Remove(CharOjbectHandler.Get());
}

eQmLayoutSpawnResult QmUILayoutAvatarPresetSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // Done before the record is looked at, so a row without one keeps neither an old model nor old
  // tooltips.
  Clear();
  auto data = MySlotData();
  if (!data) return result;
  Show(SlotPreset.Get(), data->Avatar != nullptr);
  Show(SlotLock.Get(), data->Avatar == nullptr);
  if (data->Avatar) {
    FillAvatar(*data->Avatar);
    return result;
  }
  // The expand offer: the next step's price.
  const int32_t current = CDAvatarPreset::Get()->AvatarExpandId();
  // AvatarExpandId is the step already reached and the price belongs to the one after it: at step
  // 3 the row shows the price of step 4. When there is no further step the price widgets are left
  // untouched.
  if (!QmNetGameData::Get()->IsNextAvatarExpandData(current)) return result;
  const DBC_AvatarInventoryExpandData* next = DBC_AvatarInventoryExpandData::GetData(current + 1, false);
  if (!next) return result;
  if (const DBC_PriceType* kind = DBC_PriceType::GetData(next->BuyPriceType, false); kind && Icon_Price)
    QmUtil::SetSpriteInfo(Icon_Price.Get(), kind->AtlasType(), kind->SmallIcon());
  if (Label_PriceValue) Label_PriceValue->SetText(QmUtil::GetComma(next->BuyPriceValue()));
  EventExecuteUpdateInfo();
  return result;
}

// The preview character is built first because the buffs, the model and the take-off button all
// read from it, which keeps them in agreement about what the avatar wears.
void QmUILayoutAvatarPresetSlot::FillAvatar(const CDAvatar& avatar) {
  auto look = std::make_shared<CDPreviewChar>();
  look->SetByDB(&avatar, WornBy(avatar.AvatarId));
  // One list is passed along for every equipped item, so the buffs of the whole outfit gather in
  // it.
  std::vector<BuffValueInfo> buffs;
  for (const auto& [slot, equip] : look->EquipItems)
    if (equip) QmUtil::AddBuffValueInfo(buffs, DBC_ItemData::GetData(equip->Item_ID(), false));

  const std::vector<AvataBuffInfo> widgets = AvataBuffInfos();
  // Widget i stands for buff i. With 5 widgets and 2 buffs, the first two turn on and the other
  // three show their off state; with 7 buffs the last two have no widget and are not drawn.
  for (size_t i = 0; i < widgets.size(); ++i) {
    const AvataBuffInfo& w = widgets[i];
    const bool on = i < buffs.size();
    Show(w.BuffOn, on);
    Show(w.BuffOff, !on);
    if (!on) continue;
    const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buffs[i].BuffDesc, false);
    if (!desc || desc->BuffIconSpriteName().empty()) continue;
    if (w.Icon_Buff) QmUtil::SetSpriteInfo(w.Icon_Buff, desc->BuffIconAtlasType, desc->BuffIconSpriteName());
    const DBC_ValueFormatType* format = DBC_ValueFormatType::GetData(desc->ValueFormat, false);
    if (!format) continue;
    const std::string value = QmUtil::GetBuffValueFormat(format, buffs[i].GetValue());
    // The value appears in one place only. If the description has room for it, a text such as
    // "Gain {0}" with the value 5% becomes "Gain 5%" and the label is emptied, so that no earlier
    // value remains; otherwise the label shows 5% and the tooltip is the plain description.
    if (desc->ValueInDesc()) {
      BuffToolTips.push_back(rt::Format(desc->ToolTipDesc(), {value}));
      if (w.Label_Value) w.Label_Value->SetText("");
    } else {
      BuffToolTips.push_back(desc->ToolTipDesc());
      if (w.Label_Value) w.Label_Value->SetText(value);
    }
  }

  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(CharOjbectHandler.Get())) {
    handler->SetClippingRectFirst(QmSlotItemPicture::ListClipRect(*this));
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::Character);
    // The look is passed without a move because its EquipItems are read again below.
    handler->InitCustomObject(look);
  }
  // The preset's name is the player's: it prints as typed.
  if (Label_Name) Label_Name->SetText(rt::ui::UIText::EscapeSymbols(avatar.AvatarName().value_or(std::string())));
  const bool wearsSomething = !look->EquipItems.empty();
  if (Btn_UnequipAll) Btn_UnequipAll->SetIsEnabled(wearsSomething);
  // Btn_Use and Btn_InUse are opposites on IsUse, so a row never offers to use the avatar already
  // in use.
  if (Btn_Use) Show(Btn_Use->GetGameObject(), !avatar.IsUse());
  if (Btn_InUse) Show(Btn_InUse->GetGameObject(), avatar.IsUse());
  Show(Icon_Use.Get(), avatar.IsUse());
  // Both treasure marks require this avatar to be on the voyage, and exploring picks between them.
  // While the end time lies ahead TreasureOn shows, once it has passed TreasureComplete shows, and
  // an avatar not on the voyage shows neither.
  const VoyageMarks voyage = VoyageOf(avatar.AvatarId);
  Show(TreasureOn.Get(), voyage.onVoyage && voyage.expedition && voyage.exploring);
  Show(TreasureComplete.Get(), voyage.onVoyage && voyage.expedition && !voyage.exploring);
  if (Btn_UnequipAll)
    Btn_UnequipAll->SetState(wearsSomething ? rt::ui::UIButtonColor::State::Normal : rt::ui::UIButtonColor::State::Disabled,
                             true);
}

void QmUILayoutAvatarPresetSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Only the model goes here; the tooltip texts stay until Clear runs at the next spawn.
  QmSlotItemPicture::Remove(CharOjbectHandler.Get());
}

// An expand row or a row without a record matches no id.
bool QmUILayoutAvatarPresetSlot::IsEquals(int32_t avatarId) const {
  auto data = MySlotData();
  return data && data->Avatar && data->Avatar->AvatarId == avatarId;
}

// Counts the inventory slots that taking everything off would need. Items without a data row or
// whose UseSlot is false are left out, so 4 worn items with one such item give 3.
int32_t QmUILayoutAvatarPresetSlot::GetUnquipCount() const {
  auto data = MySlotData();
  if (!data || !data->Avatar) return 0;
  int32_t count = 0;
  for (const auto& item : WornBy(data->Avatar->AvatarId))
    if (const DBC_ItemData* row = item->ItemData(); row && row->UseSlot()) ++count;
  return count;
}

void QmUILayoutAvatarPresetSlot::ShowBuffIconToolTip(int32_t index) {
  // The index starts at 0 while the button messages start at 1, so OnBtn_BuffIcon_3 arrives as 2.
  // A button beyond either list does nothing.
  if (index < 0 || index >= static_cast<int32_t>(BuffToolTips.size()) || index >= static_cast<int32_t>(BuffIconList.size()))
    return;
  rt::ui::UISprite* icon = BuffIconList[static_cast<size_t>(index)].Get();
  UIDisplayFrameworkSeam()->ShowStringTooltipUntilTouch(BuffToolTips[static_cast<size_t>(index)], icon ? icon->GetTransform() : nullptr);
}

// The name goes out as stored, not escaped as on the label, because it is meant for editing; a
// missing name becomes an empty string.
void QmUILayoutAvatarPresetSlot::OnBtn_EditName() {
  auto data = MySlotData();
  if (data && data->Avatar)
    g_EditName.Raise(data->Avatar->AvatarId, data->Avatar->AvatarName().value_or(std::string()));
}

void QmUILayoutAvatarPresetSlot::OnBtn_UnequipAll() {
  auto data = MySlotData();
  if (!data || !data->Avatar) return;
  // The answer acts on the avatar asked about, whatever the row shows by then.
  std::shared_ptr<CDAvatar> avatar = data->Avatar;
  const int32_t needed = GetUnquipCount();
  // The callback captures the avatar and the count but not the row, so it does not depend on the
  // row still being there when the player answers.
  QmString::MsgBox(
      Ref_MessageBox::AvatarInventory_Undress_Ask,
      [avatar, needed](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer != QmMsgBoxAnswer::OkYes) return;
        CDEditMode* edit = CDEditMode::Get();
        // Read at the time of the answer, not of the question. Without an edit mode or its
        // inventory it is 0, which refuses whenever a slot is needed. With 3 needed, 2 free slots
        // bring up the failure box and 3 let the request go.
        const int32_t free = edit && edit->EditInventory ? edit->EditInventory->RemainUniqueSlotCount : 0;
        if (free < needed) {
          QmString::MsgBox(Ref_MessageBox::AvatarInventory_Undress_Fail);
          return;
        }
        QmTask::Get()->Request(
            QmNamedRoutine{"_UnequipAllAvatarEquipedItem", QmRequestAvatar::_UnequipAllAvatarEquipedItem(avatar->AvatarId)},
            false, {}, 100, 0);
      },
      {QmPlayerText{avatar->AvatarName().value_or(std::string())}});
}

void QmUILayoutAvatarPresetSlot::OnBtn_Use() {
  auto data = MySlotData();
  if (!data || !data->Avatar) return;
  const VoyageMarks voyage = VoyageOf(data->Avatar->AvatarId);
  // exploring is not consulted, so an avatar on the voyage is refused even after the expedition's
  // time has run out, as long as the expedition exists. Agreeing in the box leads to the voyage
  // screen instead.
  if (voyage.expedition && voyage.onVoyage) {
    QmString::MsgBox(Ref_MessageBox::AvatarInventory_Preset_Change_Failed_Exploring, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes) QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask);
    });
    return;
  }
  QmTask::Get()->Request(QmNamedRoutine{"_CharChange", QmRequestAvatar::_CharChange(data->Avatar->AvatarId)}, false, {},
                         100, 0);
}

namespace {
rt::Signal<void()> g_Expand;
}  // namespace

// Listeners get a sink, while the signals themselves stay private to this source file, so they can
// only be raised here.
rt::Sink<void()> QmUILayoutAvatarPresetSlot::OnExpand() { return g_Expand.GetSink(); }
rt::Sink<void(int32_t, const std::string&)> QmUILayoutAvatarPresetSlot::OnEditName() { return g_EditName.GetSink(); }

void QmUILayoutAvatarPresetSlot::OnBtn_Expand() {
  if (QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get()) windows->ShowWindow(eQmWindowType::Avatar_Preset, false);
  g_Expand.Raise();
  ObjectManager* om = ObjectManager::instance();
  // The dress room mode is skipped only when the current field is known to be of type Dovrel;
  // without an ObjectManager it begins as well.
  if (!om || om->CurFieldType() != FieldType::Dovrel) QmUIMode::Begin(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
}
