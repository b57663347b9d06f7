/*
 * Shows the four arrows around the object held in the edit and passes touch input on to it. The
 * registry holds the shared state: the edit area and the drag area ask it for the attached object,
 * and its isItemOnImpossible flag dims that object and blocks the confirm button. The area moves
 * to the held object at the moment it is enabled, so the object must be attached before the area
 * is activated.
 */
#include "field/placement/qm_edit_area_ctrl.h"

#include <exception>
#include <string>

#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/events/ui_event_names.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

rt::Seam<IQmSkinEditState>& SkinEditStateSeam() {
  static rt::Seam<IQmSkinEditState> seam("IQmSkinEditState", "",
                                         [] { return std::shared_ptr<IQmSkinEditState>(std::make_shared<QmNoSkinEditState>()); });
  return seam;
}
RT_SEAM_AT_START(SkinEditStateSeam);

bool QmSkinManagerEditState::HasSkinManager() const { return QmFieldSkinManager::instance() != nullptr; }

// A missing manager also reads as "not shown", which is why callers that need one ask
// HasSkinManager as well.
bool QmSkinManagerEditState::IsShowSkinEdit() const {
  const QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  return skins && skins->isShowSkinEdit;
}

RT_GLOBAL_RESET(kQmResetStageField, "EditAreaCtrl", [] {
  EditAreaCtrl::ForgetInstance();
  EditAreaCtrl::Debug_Count = 0;
})

rt::Signal<void(float)>& EditAreaCtrl::OnScrolled() {
  static rt::Signal<void(float)> event;
  return event;
}

bool EditAreaCtrl::isItemOnImpossible() {
  ObjectManager* registry = ObjectManager::instance();
  return registry && registry->isItemOnImpossible;
}

void EditAreaCtrl::Awake() {
  ++Debug_Count;
  QmFieldDepthChecker::Awake();
  sInstance = this;
}

void EditAreaCtrl::OnDestroy() {
  QmFieldDepthChecker::OnDestroy();
  --Debug_Count;
  // A newer area may have taken over the instance, and the old one must not clear it.
  if (sInstance == this) sInstance = nullptr;
}

void EditAreaCtrl::OnEnable() {
  QmFieldDepthChecker::OnEnable();
  ObjectManager* registry = ObjectManager::instance();
  // With nothing attached the area stays where it was parked and its arrows stay hidden.
  if (QmPlacementObject* attached = registry ? registry->attachObject() : nullptr) {
    SetPosition(attached->GetPosition());
    SetArrowsActive(true);
  }
}

void EditAreaCtrl::OnDisable() {
  QmFieldDepthChecker::OnDisable();
  // Parks the area at oPos, so the next enable has to place it again.
  GetTransform()->SetPosition(oPos);
  SetArrowsActive(false);
}

void EditAreaCtrl::Update() {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* attached = registry ? registry->attachObject() : nullptr;
  // Written on every update, so an alpha set elsewhere on the held object does not last while the
  // area is active. A non-null attached implies a registry, so the flag can be read without
  // another check.
  if (attached) attached->SetAlpha(registry->isItemOnImpossible ? 0.5f : 1.0f);
}

// Takes x and y from the object but fixes z at -24, whatever the object's own depth.
void EditAreaCtrl::SetPosition(rt::Vector3 position) { GetTransform()->SetPosition({position.x, position.y, -24}); }

void EditAreaCtrl::SetArrowsActive(bool active) {
  for (const auto& arrow : arrows)
    if (arrow) arrow->SetActive(active);
}

void EditAreaCtrl::SetArrrowsPosition(const std::array<rt::Vector3, 4>& positions) {
  for (size_t k = 0; k < arrows.size(); ++k)
    if (arrows[k]) arrows[k]->GetTransform()->SetPosition(positions[k]);
}

// Place 0 is the floor and 1 the wall; for other values the arrows keep their angles. For example,
// place 1 with flipped true gives arrow k the x and y of arrow_Lotate_Wall and the z of
// angle_z_wall_Right[k].
void EditAreaCtrl::SetArrowAngle(int32_t placeLocate, bool flipped) {
  const bool floor = placeLocate == 0;
  if (!floor && placeLocate != 1) return;
  const rt::Vector3 base = floor ? arrow_Lotate_Floor : arrow_Lotate_Wall;
  const std::array<float, 4>& z =
      floor ? (flipped ? angle_z_floor_flip : angle_z_floor) : (flipped ? angle_z_wall_Right : angle_z_wall_Left);
  for (size_t k = 0; k < arrows.size(); ++k)
    if (arrows[k]) arrows[k]->GetTransform()->SetLocalEulerAngles({base.x, base.y, z[k]});
}

// All arrow renderers share one order, and the caller's depth is not advanced although it is
// passed by reference.
void EditAreaCtrl::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  for (const auto& arrow : arrows) {
    if (!arrow) continue;
    // The true includes inactive children, so arrows that are hidden now have the right order when
    // they are shown.
    for (rt::Renderer* r : arrow->GetComponentsInChildren<rt::Renderer>(true)) {
      r->SetSortingLayerName(sortinglayerName);
      r->SetSortingOrder(depth);
    }
  }
}

rt::GameObject* MakeEditArea() {
  auto* go = rt::GameObject::Create("EditArea");
  // Inactive from the start, so that Awake and OnEnable do not run before the arrows exist and
  // OnDisable finds all four to hide.
  go->SetActive(false);
  auto* area = go->AddComponent<EditAreaCtrl>();
  for (size_t k = 0; k < area->arrows.size(); ++k) {
    auto* arrow = rt::GameObject::Create("arrow_" + std::to_string(k));
    arrow->GetTransform()->SetParent(go->GetTransform(), false);
    area->arrows[k] = arrow;
  }
  // Woken once so it is the instance, then hidden and parked until an object is held.
  go->SetActive(true);
  go->SetActive(false);
  return go;
}

// ---- Confirm button

namespace {
bool InEditMode() {
  const eQmUIMode mode = QmUIMode::Current();
  return mode == eQmUIMode::Shop_Edit || mode == eQmUIMode::RoomEdit;
}
}  // namespace

// The edit screens' confirm buttons carry it in their templates.
RT_ROOT_RECORD(ConfirmBtnCtrl)
RT_COMPONENT(ConfirmBtnCtrl)

void ConfirmBtnCtrl::Awake() { button = GetComponent<rt::ui::UIButton>(); }

// Sets the state for the moment the screen opens: enabled only outside the tutorial, with a skin
// manager present and no skin edit showing. Update then follows the held object.
void ConfirmBtnCtrl::OnEnable() {
  if (!button) return;
  const IQmSkinEditState& skins = SkinEditStateSeam().Get();
  button->SetIsEnabled(!Constants::IsStartTutorial && skins.HasSkinManager() && !skins.IsShowSkinEdit());
}

void ConfirmBtnCtrl::Update() {
  // Outside the two edit modes, without an edit area or during the skin edit, the button keeps its
  // last state.
  if (!button || !InEditMode() || !EditAreaCtrl::instance() || SkinEditStateSeam().Get().IsShowSkinEdit()) return;
  // A forbidden place disables the button even in the tutorial, but the tutorial bars the way
  // back: Update does not enable it there.
  if (EditAreaCtrl::isItemOnImpossible())
    button->SetIsEnabled(false);
  else if (!Constants::IsStartTutorial)
    button->SetIsEnabled(true);
}

// ---- Touch area

bool DragAreaCtrl::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll ||
         Component::HandlesMessage(name);
}

// Presses go to the attached object, drags to the registry and scrolls to the OnScrolled
// listeners. These three messages count as handled even when nothing could be done with them;
// other names go to the base class.
bool DragAreaCtrl::OnMessage(std::string_view name, const std::any& arg) {
  ObjectManager* registry = ObjectManager::instance();
  if (name == rt::ui::UIEvent::OnPress) {
    QmPlacementObject* attached = registry ? registry->attachObject() : nullptr;
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so such a message is ignored.
    const bool* pressed = std::any_cast<bool>(&arg);
    if (!attached || !pressed) return true;
    // An exception from the object's press or release code is logged and ends here, so it does not
    // unwind into the event dispatch.
    try {
      if (*pressed)
        attached->OnDownObject();
      else
        attached->OnReleaseObject(false);
    } catch (const std::exception& e) {
      rt::Debug::LogError(std::string("DragAreaCtrl.OnPress: ") + e.what(), this);
    }
    return true;
  }
  if (name == rt::ui::UIEvent::OnDrag) {
    if (const rt::Vector2* delta = std::any_cast<rt::Vector2>(&arg); delta && registry)
      registry->OnDrag(delta->x, delta->y);
    return true;
  }
  if (name == rt::ui::UIEvent::OnScroll) {
    if (const float* delta = std::any_cast<float>(&arg))
      EditAreaCtrl::OnScrolled().Raise(*delta);
    return true;
  }
  return Component::OnMessage(name, arg);
}
