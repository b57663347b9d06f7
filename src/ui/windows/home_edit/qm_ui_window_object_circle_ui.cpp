/*
 * Shows a ring of action buttons over the object being edited and keeps it there. The field's edit
 * asks for the ring through a signal that the constructor connects; ShowCircleUI then sets up the
 * buttons and opens the window, and OnUpdateUI moves it each frame until HideCircleUI or the loss
 * of the held object ends it. What the buttons allow comes from the registry's held object, and
 * the lock display from that object's food record. isShow is the ring's own wish to be visible,
 * kept apart from the window's state.
 */
#include "ui/windows/home_edit/qm_ui_window_object_circle_ui.h"

#include <algorithm>
#include <vector>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/qm_camera.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "field/grid/constants.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_menu_point.h"
#include "field/placement/qm_room_edit_windows.h"
#include "foundation/debug/qm_debug.h"
#include "gamedata/items/item_data.h"
#include "ui/windows/home_edit/qm_edit_object_gates.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

RT_RECORD(QmUIWindowObjectCircleUI, QmUIWindow, RT_FIELD(FlipButton), RT_FIELD(SellButton), RT_FIELD(KeepButton),
          RT_FIELD(CancelButton), RT_FIELD(InfoButton), RT_FIELD(ComfirmButton), RT_FIELD(FoodPasswordButton),
          RT_FIELD(UnlockLabel), RT_FIELD(LockIconSprite))
QM_UI_WINDOW_REGISTER(WindowCircleUI, Room_Menu_Focus_Edit, QmUIWindowObjectCircleUI)

namespace {

// A function-local static exists from its first use, so a ring built early does not depend on the
// order in which globals are initialised.
rt::Ref<QmUIWindowObjectCircleUI>& CurrentRing() {
  static rt::Ref<QmUIWindowObjectCircleUI> ring;
  return ring;
}

void Enable(const rt::Ref<rt::ui::UIButton>& button, bool on) {
  if (button) button->SetIsEnabled(on);
}

void Show(rt::Component* widget, bool on) {
  if (widget) widget->GetGameObject()->SetActive(on);
}

}  // namespace

QmUIWindowObjectCircleUI::QmUIWindowObjectCircleUI() {
  // The newest instance becomes the current ring; an older one stays connected but fails the
  // Current() test in the listener below.
  CurrentRing() = this;
  // The field's edit asks for the ring by type; the buy-and-place ring is held by its own window.
  ringAsked_ = EditRingAsk().OnAsked().Connect([this](bool shown) {
    if (Current() != this || QmUIWindowShopEditCircle::IsShopEdit) return;
    if (shown)
      ShowCircleUI();
    else
      HideCircleUI();
  });
}
QmUIWindowObjectCircleUI::~QmUIWindowObjectCircleUI() {
  // Cleared just if it still points here, since a ring built later may have taken the place.
  if (CurrentRing().Get() == this) CurrentRing() = nullptr;
}

QmUIWindowObjectCircleUI* QmUIWindowObjectCircleUI::Current() {
  if (QmUIWindowObjectCircleUI* ring = CurrentRing().Get()) return ring;
  // Without a registered ring, the mode's window getter is asked, but not before the global window
  // manager exists.
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowCircleUI() : nullptr;
}

// The lock state and the position are set before the window opens, so that it does not appear
// first at its old place.
void QmUIWindowObjectCircleUI::ShowCircleUI() {
  isShow = true;
  isOnHideAfter = false;
  UpdateFoodPasswordState();
  MoveOverHeldObject();
  if (!IsShowWindow()) QmUIWindow::ShowWindow(this);
  if (Constants::IsStartTutorial) {
    // In the tutorial these six buttons are switched off and the password button is hidden; the
    // return keeps the checks below from enabling them again.
    for (const auto* button : {&FlipButton, &SellButton, &KeepButton, &CancelButton, &InfoButton, &ComfirmButton})
      Enable(*button, false);
    Show(FoodPasswordButton.Get(), false);
    return;
  }
  // The zone balloons would stand over the ring while an object of the zone is edited.
  if (QmUIWindowZoneEdit::Shown())
    if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) balloons->RemoveBalloon(QmBalloonKind::EDITMODE_ZONE);
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  if (!held) return;
  // Flip, sell and keep are set both ways on every show, so a refusal for the previous object does
  // not carry over to this one.
  Enable(FlipButton, QmEditMayFlip(*held));
  Enable(SellButton, QmEditMaySell(*held));
  Enable(KeepButton, QmEditMayKeep(*held));
}

// Besides drawing the lock, this can write to the food record: while the same item is placed
// repeatedly, the last password is put on the held food.
void QmUIWindowObjectCircleUI::UpdateFoodPasswordState() {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  std::shared_ptr<CDFieldObject> food = held ? held->contextData() : nullptr;
  const Quenmar::GameData::DBC_ItemData* row = food ? food->ItemData() : nullptr;
  // The password button needs a held food with a data row, an eatable kind and something left; a
  // RemainCount of 0 hides it.
  if (!food || !row || !row->Eatable() || food->RemainCount <= 0) {
    Show(FoodPasswordButton.Get(), false);
    return;
  }
  Show(FoodPasswordButton.Get(), true);
  CDFoodPassword* password = CDFoodPassword::Get();
  QmUIWindowRoomBottomEdit* bar = QmUIWindowRoomBottomEdit::Current();
  bool locked = food->IsHavePassword;
  if (bar && bar->IsSettingSameFieldObject) {
    // In a repeated placing the last password alone decides, and the food's own flag read above is
    // overridden.
    locked = password && password->isHaveLastPassword();
    if (locked) {
      food->FoodPasswordColor = password->lastPasswordColor();
      // The food gets its own vector of digits, independent of the stored last password.
      food->FoodPassword = std::make_shared<const std::vector<int32_t>>(*password->lastPasswordNumbs());
      food->IsHavePassword = true;
    }
  }
  // Only whether the food is locked and its colour are drawn: a code never shows on screen.
  const int32_t colour = locked ? food->FoodPasswordColor : CDFoodPassword::Max;
  if (LockIconSprite) LockIconSprite->SetSpriteName(CDFoodPassword::FoodLockColorIconPath(colour));
  Show(UnlockLabel.Get(), !locked);
}

void QmUIWindowObjectCircleUI::HideCircleUI() {
  // isShow is cleared even if the window is already closed, which stops the per-frame work and the
  // lock redraws.
  isShow = false;
  if (IsShowWindow()) QmUIWindow::CloseWindow(this);
}

namespace {

// The screen boxes of the shown buttons under `root`.
std::vector<rt::ui::UIBounds> ShownButtonBoxes(rt::GameObject* root) {
  std::vector<rt::ui::UIBounds> boxes;
  for (rt::ui::UIButton* button : root->GetComponentsInChildren<rt::ui::UIButton>(false))
    if (button->GetGameObject()->GetComponent<rt::ui::UIWidget>())
      boxes.push_back(rt::ui::UIMath::CalculateAbsoluteWidgetBounds(button->GetTransform()));
  return boxes;
}

// How far the ring must rise so that none of its buttons lies on a button of the edit bar below.
float LiftClearOfBar(rt::GameObject* ring) {
  QmUIWindowRoomBottomEdit* bar = QmUIWindowRoomBottomEdit::Current();
  if (!bar || !bar->IsShowWindow()) return 0;
  const std::vector<rt::ui::UIBounds> barButtons = ShownButtonBoxes(bar->GetGameObject());
  const std::vector<rt::ui::UIBounds> ringButtons = ShownButtonBoxes(ring);
  // Raised over one button a ring button may meet another higher up: a few rounds settle it.
  float lift = 0;
  // Each round measures against the lift so far and adds the largest overlap. With a ring button
  // at y 10 to 30 and a bar button at 0 to 25, the first round adds 15. At 25 to 45 it meets
  // another at 40 to 60, and the second adds 35, giving a lift of 50. Edges that merely touch do
  // not count, so the third round finds nothing and stops; the loop never runs more than four.
  for (int round = 0; round < 4; ++round) {
    float more = 0;
    for (const rt::ui::UIBounds& mine : ringButtons)
      for (const rt::ui::UIBounds& other : barButtons)
        if (mine.max.x > other.min.x && mine.min.x < other.max.x && mine.max.y + lift > other.min.y &&
            mine.min.y + lift < other.max.y)
          more = std::max(more, other.max.y - (mine.min.y + lift));
    if (more <= 0) break;
    lift += more;
  }
  return lift;
}

}  // namespace

void QmUIWindowObjectCircleUI::MoveOverHeldObject() {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  rt::Transform* t = MyTransform();
  if (!held || !t) return;
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(QmEditMenuPoint(*held), true);
  // The unlifted position is set first because LiftClearOfBar measures the buttons where they
  // stand; otherwise the lift of the previous frame would enter the result. The depth is left
  // unchanged.
  t->SetPosition({ui.x, ui.y, t->Position().z});
  // Over an object low on the screen the ring would run onto the bar's own buttons.
  if (const float lift = LiftClearOfBar(GetGameObject()); lift > 0) t->SetPosition({ui.x, ui.y + lift, t->Position().z});
}

void QmUIWindowObjectCircleUI::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A password set or released in the edit mode: the lock is drawn again.
  if (CDFoodPassword* password = CDFoodPassword::Get())
    ListenWhileShown(password->OnChangeEditFoodPassword().Connect([this] {
      if (isShow) UpdateFoodPasswordState();
    }));
}

void QmUIWindowObjectCircleUI::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  isOnHideAfter = true;
}

void QmUIWindowObjectCircleUI::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  ObjectManager* registry = ObjectManager::instance();
  if (!isShow || !registry || !registry->isEditMode) return;
  QmPlacementObject* held = registry->attachObject();
  if (!held) {
    // Hiding clears isShow, so the next frame returns early and the report is not repeated every
    // frame.
    HideCircleUI();
    QmDebug::Fabric_Critical_Exception("QmUIWindowObjectCircle.OnUpdateUI [ attachObject is null. ]");
    return;
  }
  MoveOverHeldObject();
  // An upgrade that ended while the ring is open gives back what it withheld.
  const Quenmar::GameData::DBC_ItemData* row = held->dbcItemData();
  // Affects upgradeable items whose upgrade check is false. This step can just enable buttons, and
  // the object's own sell and keep flags still have to agree.
  if (row && row->Upgradeable() && !held->CheckUpgradeStatus()) {
    if (held->isSell() && SellButton && !SellButton->isEnabled()) SellButton->SetIsEnabled(true);
    if (held->isKeep() && KeepButton && !KeepButton->isEnabled()) KeepButton->SetIsEnabled(true);
  }
}
