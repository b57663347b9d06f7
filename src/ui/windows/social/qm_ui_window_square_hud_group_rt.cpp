/*
 * Turns the plaza's corner buttons into a mode change or a leave of the current channel. GoHome
 * leaves at once, while GoFieldSelect asks first and OnFieldSelectAnswer decides from the reply.
 * Both ways out end in LeaveSquare, which gives the square manager an action naming the
 * destination. The buttons' state comes from the main menu context.
 */
#include "ui/windows/social/qm_ui_window_square_hud_group_rt.h"

#include <memory>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "social/qm_square_mgr.h"
#include "context/client_data.h"
#include "context/menu/cd_main_menu.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowSquarehudGroupRT, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowSquarehudGroupRT, Square_Hud_Group_RT, QmUIWindowSquarehudGroupRT)

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

namespace {

// The channel id is read at the moment of leaving, so an answer given late still leaves the
// channel the player is in by then. Without the manager nothing happens.
void LeaveSquare(eQmSpaceLeaveAction action) {
  QmSquareMgr* square = QmSquareMgr::Get();
  if (square) square->_ChannelLeave(square->m_CurChannelID, "", action);
}
}  // namespace

#define QM_UI_SQUARE_HUD_METHODS(X) X(OnButton_Timeline) X(GoHome) X(GoFieldSelect)
RT_MESSAGE_NAMES(QmUISquareHudMessages, QM_UI_SQUARE_HUD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SQUARE_HUD_METHODS)

QmUIWindowSquarehudGroupRT::QmUIWindowSquarehudGroupRT() {
  RT_MESSAGE_METHODS(QmUISquareHudMessages, QM_UI_SQUARE_HUD_METHODS);
}

void QmUIWindowSquarehudGroupRT::OnAwakeUI() { SetContext(QmBorrowedContext(CDMainMenu::Get())); }

void QmUIWindowSquarehudGroupRT::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  // The menu's flags may have changed while the group was hidden.
  SetContext(QmBorrowedContext(CDMainMenu::Get()));
}

void QmUIWindowSquarehudGroupRT::OnButton_Timeline() { QmUIMode::Begin(eQmUIMode::TimeLine, QmUIMode::useWindowTask); }

void QmUIWindowSquarehudGroupRT::GoHome() { LeaveSquare(eQmSpaceLeaveAction::GoHome); }

void QmUIWindowSquarehudGroupRT::GoFieldSelect() {
  // The callback captures nothing and calls a static method, so the answer may come after this
  // window has gone.
  QmString::MsgBox(Ref_MessageBox::Select_Move_Space3,
                   [](QmMsgBox&, QmMsgBoxAnswer answer) { OnFieldSelectAnswer(answer); });
}

// No is a choice here, not a refusal: it means home, and OkYes means the guild square. Any other
// answer keeps the player in the plaza.
void QmUIWindowSquarehudGroupRT::OnFieldSelectAnswer(QmMsgBoxAnswer answer) {
  if (answer == QmMsgBoxAnswer::No) {
    LeaveSquare(eQmSpaceLeaveAction::GoHome);
    return;
  }
  if (answer != QmMsgBoxAnswer::OkYes) return;
  // Level is tested before membership: a level 9 player gets the denial even with a guild, while a
  // level 10 player goes on to the guild check.
  if (ClientData::MyLevel() < kGuildLevel) {
    QmString::MsgBox(Ref_MessageBox::Guild_Permission_Denied);
    return;
  }
  if (!ClientData::IsMyGuildJoined()) {
    // Accepting this second question only opens the guild join window; the player stays in the
    // plaza and has to choose the move again afterwards.
    QmString::MsgBox(Ref_MessageBox::Dont_Have_Guild, [](QmMsgBox&, QmMsgBoxAnswer a) {
      if (a != QmMsgBoxAnswer::OkYes) return;
      if (QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin()) join->OnShowWindow();
    });
    return;
  }
  LeaveSquare(eQmSpaceLeaveAction::GoAssociation);
}
