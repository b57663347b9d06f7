#pragma once
// Switches the player's home to its other field: the field-change command of the local mode,
// then, behind the loading screen, the registry emptied, unused materials dropped and the field's
// environment and build run again. The live network kinds have no field-change request: there
// the change is refused with a message and the shown field stays as it is (no reset, no rebuild).

#include <memory>

#include "gamedata/tables/ref_cmd_result.h"
#include "network/local/qm_local_mode.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

class CDField;

// The local answer to the field change: the field the home shows now.
struct RES_FIELD_CHANGE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FIELD_CHANGE);
  int32_t Field_Key = 0;
};

class QmUIFieldListHandler : public rt::Component {
 public:
  static constexpr int32_t kLoadingOption = 34;

  // Bound to the window's control.
  void ChangeField() { DoChange(); }
  // Queues the change request when the home has another field; false when it has none or the
  // request is already queued.
  bool DoChange();
  // The first field of the player's home whose field id differs from the current one.
  static std::shared_ptr<CDField> GetOtherField();
  // 200: the home's current field becomes the answer's; true. Anything else changes nothing.
  static bool OnRes_FieldChange(Quenmar::GameData::Ref_CmdResult code, const RES_FIELD_CHANGE& response);

  static rt::Routine _Field_Change(int32_t fieldId);
};
