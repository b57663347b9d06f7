#pragma once
// Small helpers the home edit windows share: the item kind the edit copies take and the boxes
// they open by message id.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"

namespace home_edit {

// Ref_ItemType::PLACEITEM: the edit copies hold the placeable items.
inline constexpr int32_t kPlaceItem = 2;
// Type_ItemPlaceSkinType::Max: the skin list of every kind.
inline constexpr int32_t kSkinKindMax = 3;

// A box of the message table; the callback runs with the player's answer.
inline std::shared_ptr<QmMsgBox> ShowMessage(int32_t messageId, QmMsgBoxCallback callback = {},
                                             std::vector<std::string> inserts = {}) {
  return QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId, std::move(callback), std::move(inserts));
}

// Out of the edit, then the saved home built again: the build starts at once and reads the
// registry's edit state (a crop's harvest balloon stays away in the edit).
void LeaveEditForSavedField();

}  // namespace home_edit
