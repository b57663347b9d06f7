#pragma once
// The component on every home-edit button (the edit bar's and the circle menu's): its type
// names the action a click runs against the object registry, the skin edit, the edit bar and
// the working copies. EditModeCancel abandons a whole home edit (the crafting rows use it on a
// handler made in code).

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
class QmMsgBox;
enum class QmMsgBoxAnswer : int32_t;

#define QM_ROOM_EDIT_BUTTON_TYPE_MEMBERS(X)                                                            \
  X(Confirm, 0) X(Cancel, 1) X(ItemInfo, 2) X(Sell, 3) X(Keep, 4) X(RollBack, 5) X(EditComplete, 6) \
  X(Flip, 7) X(EDITSKIN, 8) X(FLOORSKIN, 9) X(WALLSKIN, 10) X(BACKGROUNDSKIN, 11) X(Confirm_CircleUI, 12) \
  X(FoodPassword, 13)
RT_ENUM(RoomEditButtonType, int32_t, QM_ROOM_EDIT_BUTTON_TYPE_MEMBERS);

class QmUIRoomEditHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomEditHandler);
  QmUIRoomEditHandler();

  static constexpr int32_t kInventoryOverAfterCollect = 7305;

  RoomEditButtonType type = RoomEditButtonType::Confirm;
  int64_t FieldObject_ClientKey = 0;

  void OnClick();
  bool IsClickPossible();
  void Confirm();
  void OnCancelByType();
  void SetEditSkinMode();
  void OnMsgBox_SelecetAll_Fail(QmMsgBox& box, QmMsgBoxAnswer answer);
  // Leaves the home edit: the field goes back to the saved state, then the callback runs.
  void EditModeCancel(std::function<void()> onAfterCancelEditFunc);
  // The held food's password button: a locked food loses its code on the working copy at once;
  // an open one gets the keypad in its edit use.
  static void OnFoodPasswordButton(const std::shared_ptr<CDFieldObject>& food);

  // The commit step the last EditComplete click started (done when none).
  const rt::RoutineHandle& CommitStep() const { return commit_; }

 protected:
  void OnEnable() override;

 private:
  rt::RoutineHandle commit_;
};
