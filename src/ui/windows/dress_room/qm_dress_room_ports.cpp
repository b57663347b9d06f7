// The dress room's answers to the seams that wait for it. Methods of other families' windows
// keep the seams' fallback answers.

#include "ui/windows/dress_room/qm_dress_room_ports.h"

#include <optional>

#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "requests/qm_request_avatar.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "context/inventory/cd_inventory_item.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"
#include "ui/windows/dress_room/qm_ui_window_dye_preview.h"
#include "ui/windows/dress_room/qm_ui_window_avatar_preset.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace {


class DressRoomEquipSlots final : public IQmUIDressRoom {
 public:
  CDEditModeCharacterEquip* EditCharactrEquip() override {
    CDEditMode* mode = CDEditMode::Get();
    return mode ? mode->EditCharactrEquip.get() : nullptr;
  }
  bool EquipItemClear(eEquip slot) override {
    QmUIWindowDressRoom* w = QmUIWindowDressRoom::Current();
    return w && w->EquipItemClear(slot);
  }
};

class DressRoomDisplayWindows final : public QmUIDisplayWindowsLayer {
 public:
  using QmUIDisplayWindowsLayer::QmUIDisplayWindowsLayer;
  std::optional<QmUIBuffRowColors> DressRoomBuffColors() override {
    QmUIWindowDressRoom* w = QmUIWindowDressRoom::Current();
    if (!w) return std::nullopt;
    return QmUIBuffRowColors{w->BuffPlusColor, w->BuffZeroColor, w->BuffBgPlusColor, w->BuffBgMinusColor,
                             w->BuffBgZeroColor};
  }
  void PopupColorInfo(rt::Vector3 uiWorldPos, int32_t colorId, int32_t colorIdB) override {
    if (QmUIWindowPopupColorInfo* w = QmUIMode::WindowColorInfo()) w->SetPopupColorInfo(uiWorldPos, colorId, colorIdB);
  }
  void DyeWindowItems(const Quenmar::GameData::DBC_ItemData*& dye, const Quenmar::GameData::DBC_ItemData*& target) override {
    QmUIWindowDyeMain* w = QmUIWindowDyeMain::Current();
    dye = w ? w->DyeStackItemData() : nullptr;
    target = w ? w->TargetItemData() : nullptr;
  }
};

}  // namespace

std::shared_ptr<IQmUIDressRoom> MakeDressRoomEquipSlots() { return std::make_shared<DressRoomEquipSlots>(); }
std::shared_ptr<IQmUIDisplayWindows> MakeDressRoomDisplayWindows(std::shared_ptr<IQmUIDisplayWindows> below) {
  return std::make_shared<DressRoomDisplayWindows>(std::move(below));
}
