// The dress room's answers to the seams that wait for it. Methods of other families' windows
// keep the seams' fallback answers.

#include "ui/windows/dress_room/qm_dress_room_ports.h"

#include <optional>

#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "requests/qm_request_avatar.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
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

// Holds no state: both answers look up the edit mode or the window anew on every call, so the
// object may outlive either of them.
class DressRoomEquipSlots final : public IQmUIDressRoom {
 public:
  CDEditModeCharacterEquip* EditCharactrEquip() override {
    CDEditMode* mode = CDEditMode::Get();
    // The pointer is borrowed from the edit mode, which keeps ownership. With no edit mode the
    // answer is null.
    return mode ? mode->EditCharactrEquip.get() : nullptr;
  }
  bool EquipItemClear(eEquip slot) override {
    QmUIWindowDressRoom* w = QmUIWindowDressRoom::Current();
    // False means either that no window instance exists or that the window took nothing off, for
    // example because the slot is empty or the storage is full.
    return w && w->EquipItemClear(slot);
  }
};

}  // namespace

std::shared_ptr<IQmUIDressRoom> MakeDressRoomEquipSlots() { return std::make_shared<DressRoomEquipSlots>(); }
