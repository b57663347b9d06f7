#include "ui/windows/home_edit/qm_slot_skin_edit_answers.h"

#include "field/placement/qm_field_skin_manager.h"
#include "runtime/engine/game_object.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

namespace {

QmUIWindowRoomBottomEdit* Bar() { return QmUIWindowRoomBottomEdit::Current(); }

// The inventory rows start placing a skin: the edit bar enters its skin edit with the slots of
// the open zones, and the slots of the skin's kind light up.
class SlotSkinEdit final : public IQmSlotSkinEdit {
 public:
  bool OnEdit_InvenToSkinSlot(int64_t itemClientKey) override {
    QmFieldSkinManager* skins = QmFieldSkinManager::instance();
    if (!skins) return false;
    if (!skins->isShowSkinEdit) {
      QmUIWindowRoomBottomEdit* bar = Bar();
      if (bar) bar->SetSubState(eQmUISubState::SkinEdit);
      skins->init(bar ? bar->GetGameObject() : nullptr);
      if (!skins->CheckZoneCountAndShowSlots()) return false;
    }
    return skins->SetPickedInvenSkin(itemClientKey);
  }
  void ClearTempInvenItem() override {
    if (QmFieldSkinManager* skins = QmFieldSkinManager::instance()) skins->ClearTempInvenItem();
  }
};

}  // namespace

std::shared_ptr<IQmSlotSkinEdit> MakeQmSlotSkinEdit() { return std::make_shared<SlotSkinEdit>(); }
