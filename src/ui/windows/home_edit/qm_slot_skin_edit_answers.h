#pragma once
// The inventory rows start placing a skin through the edit bar's skin edit
// (ui/slots/ports/qm_slot_edit_windows_port.h).

#include <memory>

class IQmSlotSkinEdit;

std::shared_ptr<IQmSlotSkinEdit> MakeQmSlotSkinEdit();
