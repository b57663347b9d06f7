/*
 * Lets a character comment on the deco penalty during a home edit. ShowTalk picks a mood from the
 * working profile's penalty rate, sets the matching animation and line, opens the speech balloon
 * and restarts a timer. OnUpdateUI runs that timer and fades the balloon out, while the window
 * itself stays open. Both go through SetBalloon, which records the state the timer depends on.
 */
#include "ui/windows/home_edit/qm_ui_window_room_edit_deco_penalty.h"

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "gamedata/items/animation_tables.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

RT_RECORD(QmUIWindowRoomEditDecoPenalty, QmUIWindow, RT_FIELD(ObjectHandler), RT_FIELD(TalkTweenGroup), RT_FIELD(TalkText),
          RT_FIELD(DecoPenaltyRate_WarningValue), RT_FIELD(AutoHideSeconds))
QM_UI_WINDOW_REGISTER(WindowRoomEditDecoPenalty, Room_Edit_Deco_Penalty, QmUIWindowRoomEditDecoPenalty)

namespace {
rt::Ref<QmUIWindowRoomEditDecoPenalty>& CurrentWindow() {
  static rt::Ref<QmUIWindowRoomEditDecoPenalty> window;
  return window;
}
}  // namespace

QmUIWindowRoomEditDecoPenalty::QmUIWindowRoomEditDecoPenalty() { CurrentWindow() = this; }
QmUIWindowRoomEditDecoPenalty::~QmUIWindowRoomEditDecoPenalty() {
  // If a newer window has taken the slot, it is left in place.
  if (CurrentWindow().Get() == this) CurrentWindow() = nullptr;
}

QmUIWindowRoomEditDecoPenalty* QmUIWindowRoomEditDecoPenalty::Current() {
  if (QmUIWindowRoomEditDecoPenalty* window = CurrentWindow().Get()) return window;
  // Asked of the window manager only once it stands (it is never made for this).
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowRoomEditDecoPenalty() : nullptr;
}

void QmUIWindowRoomEditDecoPenalty::SetBalloon(bool open, bool instant) {
  // Recorded even when the tween group is missing, so the timer in OnUpdateUI still asks for the
  // close only once.
  balloonOpen_ = open;
  if (!TalkTweenGroup) return;
  if (open)
    TalkTweenGroup->Play_Window_Show(instant);
  else
    TalkTweenGroup->Play_Window_Hide(instant);
}

void QmUIWindowRoomEditDecoPenalty::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // Closed at once, without a fade, so that no balloon from an earlier show appears before the
  // next talk.
  SetBalloon(false, true);
}

void QmUIWindowRoomEditDecoPenalty::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDEditMode::Get()));
}

void QmUIWindowRoomEditDecoPenalty::ShowTalk(bool isLimit) {
  ObjectManager* registry = ObjectManager::instance();
  // In a field of type Room the character says nothing and the window is not opened.
  if (registry && registry->CurFieldType() == FieldType::Room) return;
  // The window is shown before the balloon is opened, because OnShowBefore closes the balloon.
  if (!IsShowWindow()) QmUIWindow::ShowWindow(this);
  SetBalloon(true, true);
  const CDEditMode* edit = CDEditMode::Get();
  // Without a working profile the rate counts as 0, and without a user profile the maximum below
  // is 100.
  const float penalty = edit->EditProfile ? edit->EditProfile->DecoPenaltyRate() : 0.0f;
  const CDUser* user = ClientData::MyUser();
  const float maximum = user && user->Profile ? user->Profile->DecoPenaltyRateMax() : 100.0f;
  // A reached limit is angry whatever the rate. Otherwise, with a warning value of 30 and a
  // maximum of 50, a rate of 10 chats, 30 and 50 are sad, and 51 is angry.
  if (isLimit) {
    lastAnimation_ = kAnimAngry, lastLine_ = kLineAngry;
  } else if (penalty < DecoPenaltyRate_WarningValue) {
    lastAnimation_ = kAnimTalk, lastLine_ = kLineChat;
  } else if (penalty <= maximum) {
    lastAnimation_ = kAnimSad, lastLine_ = kLineSad;
  } else {
    lastAnimation_ = kAnimAngry, lastLine_ = kLineAngry;
  }
  // The body or its animation control may be missing; the line and the balloon still follow.
  if (QmObjectChar* body = ObjectHandler ? ObjectHandler->CharObj() : nullptr) {
    using Quenmar::GameData::Ref_AnimationLists;
    if (QmSkelAnimControl* control = body->GetSkelAnimControl())
      control->SetAniState(static_cast<Ref_AnimationLists>(lastAnimation_), QmSkelAnimControl::ePlayType::AutoSetting, true,
                           true, Ref_AnimationLists::Max, true);
  }
  if (TalkText) {
    using Quenmar::GameData::QmString;
    using Quenmar::GameData::Ref_GameString;
    TalkText->SetText(QmString::Get(static_cast<Ref_GameString>(lastLine_)).value_or(""));
  }
  // Closed and opened again, so that its opening plays anew.
  SetBalloon(false, true);
  SetBalloon(true, false);
  // Each talk gets the full AutoHideSeconds, also when it interrupts an earlier one.
  mElapedSeconds = 0;
}

void QmUIWindowRoomEditDecoPenalty::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  if (!IsShowWindow()) return;
  // The update that crosses the limit only adds its time; the close comes on the next one. With a
  // limit of 3 seconds, 2.9 plus 0.2 gives 3.1, and the following update starts the fade.
  if (mElapedSeconds < AutoHideSeconds) {
    mElapedSeconds += rt::Time::DeltaTime();
    return;
  }
  // Asked once: each new ask would start the fade out over again.
  if (balloonOpen_) SetBalloon(false, false);
}
