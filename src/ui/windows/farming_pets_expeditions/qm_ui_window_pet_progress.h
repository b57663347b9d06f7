#pragma once
// The small bubble over the player's own pet while the pet care window shows (Pet_Item_Progress):
// the pet's mood and the cool time left before it may explore again, kept over the pet's
// talk-button point.

#include "ui/windows/farming_pets_expeditions/qm_ui_window_field_pos.h"

class QmUIWindowPetProgress : public QmUIWindowFieldPos {
 public:
  RT_DESCRIBED(QmUIWindowPetProgress);

 protected:
  void OnShowAfter() override;
  void OnUpdateUI() override;
};
