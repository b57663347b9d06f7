#pragma once
// One zone's skin slot in the room edit's skin mode (template Room_Edit_Skin_Slot): a widget over
// the middle of the zone's wall with an icon button for its wall skin and one for its floor skin.
// Taps and drops of inventory skins go to the field's skin manager, which moves the skins on the
// working copies; the slot follows its wall while the camera moves.

#include <memory>

#include "field/placement/qm_field_skin_slot.h"

class CDInventoryItem;

class QmUIRoomSkinSlot : public QmFieldSkinSlot {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIRoomSkinSlot);
  QmUIRoomSkinSlot();

  static constexpr int32_t kRoom_Edit_SameSkin = 7316;

  // Taps on the wall or floor part while it is empty / while it shows a skin.
  void OnClickWall_Empty();
  void OnClickFloor_Empty();
  void OnClickWall_Enquip();
  void OnClickFloor_Enquip();
  // An inventory skin dropped on the slot.
  void SetSkinByDrag(const std::shared_ptr<CDInventoryItem>& item);
  // Puts the item on the zone's wall or floor (a replacement when the part has a skin).
  void SetItemSlot_Wall(const std::shared_ptr<CDInventoryItem>& item);
  void SetItemSlot_Floor(const std::shared_ptr<CDInventoryItem>& item);
  void SetSlotIcon(eQmFieldAreaKind kind, int32_t atlasType, const std::string& iconName) override;
  // Moves the slot to the UI point over SlotPos (each frame while skin edit shows).
  void FollowSlotPos();

 protected:
  void Update() override;

 private:
  void OnClickEmpty(eQmFieldAreaKind kind);
  void OnClickEnquip(eQmFieldAreaKind kind);
  void SetItemSlot(eQmFieldAreaKind kind, const std::shared_ptr<CDInventoryItem>& item);
  // The item info of the zone's skin of that kind, with its keep and sell actions.
  void ShowSkinsInfo(eQmFieldAreaKind kind);
};
