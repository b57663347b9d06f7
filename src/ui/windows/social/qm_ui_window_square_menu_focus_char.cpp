/*
 * Runs the menu over a tapped character, as two windows of one class told apart by SquareMenuType
 * and sharing one context. OpenFor picks the window, Open stores the character and flags, and
 * OnShowBefore places the menu and fills the context. From then on OnUpdateUI watches the balloon
 * point for movement. The click handlers act on the stored character and mostly end in Close,
 * after which OnHideAfter clears what was stored.
 */
#include "ui/windows/social/qm_ui_window_square_menu_focus_char.h"

#include <any>
#include <memory>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "context/chat/cd_square_chat.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/pets_shops/square_object_icon.h"
#include "requests/qm_request_profile.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_ENUM_NAMES(QmUIWindowSquareMenuFocusChar::eSquareMenuType, QM_SQUARE_MENU_TYPE_MEMBERS)
RT_RECORD(QmUIWindowSquareMenuFocusChar, QmUIWindow, RT_FIELD(Widget_Emoji), RT_FIELD(SquareMenuType))
QM_UI_WINDOW_REGISTER(WindowSquareMenuFocusChar, Square_Menu_Focus_Char, QmUIWindowSquareMenuFocusChar)
QM_UI_MODE_DEFINE_GETTER(WindowSquareMenuFocusCharObject, Square_Menu_Focus_Char_4B, QmUIWindowSquareMenuFocusChar)

#define QM_UI_FOCUS_CHAR_METHODS(X) X(OnClickProfile) X(OnClickEmotion) X(OnClickMove) X(OnClickObject)
RT_MESSAGE_NAMES(QmUIFocusCharMessages, QM_UI_FOCUS_CHAR_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FOCUS_CHAR_METHODS)

using Quenmar::GameData::DBC_SquareObjectIcon;
using eDisplay = QmObjectHandler::eDisplay;

namespace {

// The context has to exist before a menu is used. Both menu windows write to this one instance, so
// the order in which one closes and the other opens matters.
CDSquareMenuFocusChar& Menu() { return *CDSquareMenuFocusChar::Get(); }

// Compares exactly, with no tolerance: a change from 1.0 to 1.001 in one coordinate already counts
// as having moved.
bool SamePoint(rt::Vector3 a, rt::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Gives null both when the character is gone and when it has no body; callers then skip placing or
// following it.
QmObjectChar* BodyOf(const rt::Ref<QmObjectHandler>& handler) {
  QmObjectHandler* h = handler.Get();
  return h ? h->CharObj() : nullptr;
}

FieldType CurrentField() {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->CurFieldType() : FieldType::None;
}

// The plaza object the player has selected under the tapped character, if any.
QmFieldDepthChecker* SelectedSquareObject() {
  QmInputManager* input = QmInputManager::instance();
  return input ? input->SquareObjectDepthChecker.Get() : nullptr;
}

// The first action spot of the selected object; none without one.
QmFieldActionCtrl* SelectedObjectAction() {
  // The selection is a general depth checker, so the cast also filters out selected things that
  // are not field objects.
  auto* object = dynamic_cast<QmFieldObject*>(SelectedSquareObject());
  if (!object) return nullptr;
  for (const rt::Ref<QmFieldActionCtrl>& ctrl : object->ActionCtrls())
    if (QmFieldActionCtrl* c = ctrl.Get()) return c;
  return nullptr;
}

// An avatar id is resolved by the manager of the space the player is in. In other fields, such as
// a home, the result is empty, and OnClickProfile then sends no request.
std::string PlayerIdOf(QmObjectHandler* character) {
  const QmAvatarId avatar = SpaceAvatarsSeam().Get().AvatarOf(character);
  switch (CurrentField()) {
    case FieldType::Square: {
      QmSquareMgr* square = QmSquareMgr::Get();
      return square ? square->GetPlayerID(avatar) : std::string();
    }
    case FieldType::Association: {
      QmGuildMgr* guild = QmGuildMgr::Get();
      return guild ? guild->GetPlayerID(avatar) : std::string();
    }
    default: return {};
  }
}

}  // namespace

QmUIWindowSquareMenuFocusChar::QmUIWindowSquareMenuFocusChar() {
  RT_MESSAGE_METHODS(QmUIFocusCharMessages, QM_UI_FOCUS_CHAR_METHODS);
}

void QmUIWindowSquareMenuFocusChar::OpenFor(QmObjectHandler& character) {
  const eDisplay display = character.DisplayType;
  if (display != eDisplay::Friend && display != eDisplay::SquareChar && display != eDisplay::GuildChar) return;
  const bool onObject = SelectedSquareObject() != nullptr;
  QmUIWindowSquareMenuFocusChar* shown =
      onObject ? QmUIMode::WindowSquareMenuFocusCharObject() : QmUIMode::WindowSquareMenuFocusChar();
  QmUIWindowSquareMenuFocusChar* other =
      onObject ? QmUIMode::WindowSquareMenuFocusChar() : QmUIMode::WindowSquareMenuFocusCharObject();
  // The other window closes first because its OnHideAfter sets the shared menu flag back to true;
  // coming later, that would undo the emotion view a friend's menu opens with.
  if (other && other->IsShowWindow()) other->Close();
  if (shown) shown->Open(&character, false, display == eDisplay::Friend);
}

void QmUIWindowSquareMenuFocusChar::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  SetContext(QmBorrowedContext(CDSquareMenuFocusChar::Get()));
  Menu().SetIsMenuShow(true);
}

void QmUIWindowSquareMenuFocusChar::Open(QmObjectHandler* obj, bool MoveTargetChar, bool isUniqueFriendChar) {
  PlayerHandler = rt::Ref<QmObjectHandler>(obj);
  bMoveTargetChar = MoveTargetChar;
  _isUniqueFriendChar = isUniqueFriendChar;
  // Needed for a menu that is already open: that path runs OnShowBefore alone, so OnShowAfter
  // would not bring up the emotion part.
  if (_isUniqueFriendChar) ShowEmojiPart();
  // Opened again on the same character (it walked away from the object): its place and flags
  // are taken anew.
  if (IsShowWindow()) OnShowBefore();
  else QmUIWindow::ShowWindow(this);
}

void QmUIWindowSquareMenuFocusChar::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  QmObjectChar* body = BodyOf(PlayerHandler);
  if (!body) return;
  // Both points start equal, so the first update sees no movement. The first one later tells
  // OnClickMove whether the character stayed.
  FirstBalloonPosition = lastBalloonPosition = body->BalloonPosition();
  PlaceAt(FirstBalloonPosition);
  playerID = PlayerIdOf(PlayerHandler.Get());
  Menu().SetMenuPlayer(MyWindowType, playerID);
  QmInputManager* input = QmInputManager::instance();
  // Walking is offered at once when the menu took over from the object variant, or when the input
  // manager's last selected tile is marked for a move. Otherwise OnUpdateUI turns it on once the
  // character moves.
  Menu().SetIsCharMove(bMoveTargetChar || (input && input->IsMovelastselectTileCoord));
  if (SquareMenuType != eSquareMenuType::Menu_Focus_Char_4B) return;
  QmFieldActionCtrl* action = SelectedObjectAction();
  const DBC_SquareObjectIcon* icon = action ? DBC_SquareObjectIcon::GetData(action->SquareObjectIcon, false) : nullptr;
  if (!icon) return;
  Menu().SetObjectIconType(icon->AtlasType);
  Menu().SetObjectIconName(icon->IconSpriteName());
}

void QmUIWindowSquareMenuFocusChar::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // A friend's menu skips the buttons and goes straight to the emotions.
  if (!_isUniqueFriendChar) return;
  OnClickEmotion();
  ShowEmojiPart();
}

void QmUIWindowSquareMenuFocusChar::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  if (!IsShowWindow()) return;
  QmObjectChar* body = BodyOf(PlayerHandler);
  if (!body) return;
  const rt::Vector3 now = body->BalloonPosition();
  // lastBalloonPosition is written only in OnShowBefore, so this compares with the place at
  // opening and not with the previous frame. A character that took one step and stopped still
  // counts as moved.
  if (SamePoint(now, lastBalloonPosition)) return;
  if (SquareMenuType == eSquareMenuType::Menu_Focus_Char_4B) {
    // The character left the object: the character menu takes over, its walk leading to it.
    QmObjectHandler* character = PlayerHandler.Get();
    // The character was read beforehand because hiding empties PlayerHandler. The character menu
    // then opens with MoveTargetChar true, which makes its walk available immediately.
    Close();
    if (QmUIWindowSquareMenuFocusChar* menu = QmUIMode::WindowSquareMenuFocusChar())
      menu->Open(character, true, false);
    return;
  }
  // The menu holds still where it opened, else its buttons slide from under the finger aimed at
  // them and the tap walks the own avatar; the walk away lets Walk lead to the character.
  if (!Menu().IsCharMove()) Menu().SetIsCharMove(true);
}

void QmUIWindowSquareMenuFocusChar::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  PlayerHandler = {};
  playerID.clear();
  Menu().SetMenuPlayer(MyWindowType, {});
  // Back to the buttons, since the emotion view left this shared flag false and the next opening
  // of either window would start from it.
  Menu().SetIsMenuShow(true);
}

void QmUIWindowSquareMenuFocusChar::OnEnable() {
  QmUIWindow::OnEnable();
  rt::Ref<QmUIWindowSquareMenuFocusChar> self(this);
  // The handlers hold a Ref and test it on every call instead of using a bare pointer to the
  // window. OnDisable drops both connections, so a disabled menu doesn't react to touches or
  // zooms.
  input_ = QmInputManager::OnInputEvent().Connect([self](eQmInputEvent e, std::any) {
    if (e != eQmInputEvent::OnDown_Ground) return;
    if (QmUIWindowSquareMenuFocusChar* w = self.Get()) w->Close();
  });
  zoom_ = CameraCtrl::OnZoomEvent().Connect([self] {
    if (QmUIWindowSquareMenuFocusChar* w = self.Get()) w->Close();
  });
}

void QmUIWindowSquareMenuFocusChar::OnDisable() {
  input_.Disconnect();
  zoom_.Disconnect();
  QmUIWindow::OnDisable();
}

void QmUIWindowSquareMenuFocusChar::OnClickProfile() {
  // Without an id there is nobody to ask about, and the click just closes the menu.
  if (!playerID.empty())
    QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(playerID, ""));
  Close();
}

void QmUIWindowSquareMenuFocusChar::OnClickEmotion() { Menu().SetIsMenuShow(false); }

void QmUIWindowSquareMenuFocusChar::OnClickMove() {
  if (!Menu().IsCharMove()) return;
  // Read before the close forgets the character.
  QmObjectHandler* target = PlayerHandler.Get();
  // The body's place and tile are copied out before Close, so the steps after it don't depend on
  // the cleared handler. bMoveTargetChar can still be read later because hiding leaves it alone.
  QmObjectChar* body = BodyOf(PlayerHandler);
  const bool stayed = body && SamePoint(body->BalloonPosition(), FirstBalloonPosition);
  const std::optional<TileCoord> targetTile = body ? std::optional<TileCoord>(body->MyCoord()) : std::nullopt;
  Close();
  QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler();
  if (!me) return;
  QmInputManager* input = QmInputManager::instance();
  // Two targets are possible. If the character still stands where the menu opened, the own avatar
  // goes to the tile last selected by input. If it moved from there, or the menu took over from
  // the object variant, the avatar goes to the tile the character held at the click.
  if (!bMoveTargetChar && stayed && input) {
    me->Movement().Move(input->lastselectTileCoord, nullptr, 0);
    return;
  }
  if (target && targetTile) me->Movement().Move(*targetTile, nullptr, 0);
}

void QmUIWindowSquareMenuFocusChar::OnClickObject() {
  // The object is looked up at the click, not remembered from opening, so if the selection has
  // been dropped since then the menu simply closes.
  if (QmFieldDepthChecker* object = SelectedSquareObject()) object->OnReleaseObject(false);
  Close();
}

void QmUIWindowSquareMenuFocusChar::PlaceAt(rt::Vector3 fieldPos) {
  rt::Transform* t = MyTransform();
  if (!t) return;
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(fieldPos, true);
  // Only x and y follow the field point; z is kept, so the menu's depth among the other UI doesn't
  // change.
  t->SetPosition({ui.x, ui.y, t->Position().z});
}

// Sets the same flag as OnClickEmotion and also plays the part's show animation, when a tween is
// assigned.
void QmUIWindowSquareMenuFocusChar::ShowEmojiPart() {
  Menu().SetIsMenuShow(false);
  if (QmUITweenAnimPlayer* tween = Widget_Emoji.Get()) tween->Play_Window_ShowAction(false);
}

void QmUIWindowSquareMenuFocusChar::Close() {
  // The closes made in this class come through here, so while the lock is on, a ground touch, a
  // zoom or a button click leaves the menu open.
  if (WindowCloseLock()) return;
  QmUIWindow::CloseWindow(this);
}
