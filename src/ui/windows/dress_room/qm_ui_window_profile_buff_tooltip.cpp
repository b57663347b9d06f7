/*
 * Turns the player's present buffs into text lines and lays them out in a scroll view each time
 * the window is shown. SetBuffInfo reads the values and passes them through UpdateBuffList, which
 * builds the lines, and UpdateLayoutScrollView then places them. The edit-mode context, which is
 * also the window's binding context, is told whether any line resulted.
 */
#include "ui/windows/dress_room/qm_ui_window_profile_buff_tooltip.h"

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_dress_room.h"
#include "context/user/cd_user.h"
#include "context/pet/qm_util_buff.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/tables/value_format_type.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_buff_slot.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPopupProfileBuffTooltip, QmUIWindow, RT_FIELD(LayoutScroll))
QM_UI_WINDOW_REGISTER(WindowProfileBuffTooltip, Profile_Tooltip_Buff, QmUIWindowPopupProfileBuffTooltip)

void QmUIWindowPopupProfileBuffTooltip::OnAwakeUI() {
  // The edit mode is bound without ownership: the shared_ptr has an empty owner, so the window
  // never deletes it.
  if (CDEditMode* mode = CDEditMode::Get())
    SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), mode));
}

void QmUIWindowPopupProfileBuffTooltip::OnShowAfter() {
  // The lines must be rebuilt before the layout, which takes both its count and its data from
  // ItemSlotDatas.
  SetBuffInfo();
  UpdateLayoutScrollView();
}

void QmUIWindowPopupProfileBuffTooltip::SetBuffInfo() {
  CDUser* user = ClientData::MyUser();
  BuffValueInfoList = QmUtil::GetPlayerBuffValueInfos(user ? user->Char.get() : nullptr);
  UpdateBuffList();
}

void QmUIWindowPopupProfileBuffTooltip::UpdateBuffList() {
  // Old lines are cleared one by one because others may share them; emptying the vector alone
  // would leave their contents in place.
  for (const auto& data : ItemSlotDatas)
    if (auto* line = dynamic_cast<QmUILayoutBuffSlot::ItemSlotData*>(data.get())) line->Clear();
  ItemSlotDatas.clear();
  for (const BuffValueInfo& buff : BuffValueInfoList) {
    const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buff.BuffDesc, false);
    const DBC_ValueFormatType* format = desc ? DBC_ValueFormatType::GetData(desc->ValueFormat, false) : nullptr;
    // A buff without a description or value format gives no line.
    if (!desc || !format) continue;
    const std::string value = QmUtil::GetBuffValueFormat(format, buff.GetValue());
    if (desc->ValueInDesc())
      ItemSlotDatas.push_back(std::make_shared<QmUILayoutBuffSlot::ItemSlotData>(rt::Format(desc->Desc(), {value}), ""));
    else
      ItemSlotDatas.push_back(std::make_shared<QmUILayoutBuffSlot::ItemSlotData>(desc->Desc(), value));
  }
  // The flag follows the finished lines, not the raw buffs: two buffs that both lack a format
  // count as empty.
  if (CDEditMode* mode = CDEditMode::Get())
    if (mode->EditCharactrEquip) mode->EditCharactrEquip->SetIsBuffEmpty(ItemSlotDatas.empty());
}

void QmUIWindowPopupProfileBuffTooltip::UpdateLayoutScrollView() {
  if (!LayoutScroll) return;
  std::optional<QmUILayoutScrollView::Items> laid =
      LayoutScroll->AutoSettingLayout(false, static_cast<int>(ItemSlotDatas.size()), &ItemSlotDatas);
  // A missing layout result is stored as an empty list, so no items from the last show remain.
  LayoutItemList = laid ? *laid : QmUILayoutScrollView::Items{};
  LayoutScroll->RefreshScrollView(true, false);
}
