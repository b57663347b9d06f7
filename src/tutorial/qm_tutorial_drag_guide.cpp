// The tutorial manager's drag guide and its reset after a reconnect.

#include "field/grid/constants.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "tutorial/qm_tutorial_guides.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

// The indicator's effect child stands for its particles.
void SetEffect(rt::GameObject* indicator, bool on) {
  // A prefab without this child is simply left as it is.
  if (rt::Transform* effect = indicator ? indicator->GetTransform()->Find("Effect") : nullptr)
    effect->GetGameObject()->SetActive(on);
}

}  // namespace

void QmTutorialManager::ShowDragGuide(const std::vector<rt::Vector3>& points, int32_t guideType, int32_t itemId,
                                      float duration) {
  // The earlier guide goes first, even when the new list is empty, so at most one indicator is
  // shown. A list with a single point gives an indicator that stands still, because the loop needs
  // two points.
  ClearDragGuide();
  if (points.empty()) return;
  rt::GameObject* go = QmUtil::PrefabToGameObject(Constants::RESOURCE_ROOT_FOLDER + "/" + Indicator_Drag,
                                                  eBundleNameType::Singleton_TutorialManager);
  if (!go) return;
  if (QmUIGlobalWindowMgr* ui = QmUIGlobalWindowMgr::Get())
    if (rt::Camera* camera = ui->HudCamera.Get()) go->SetParent(camera->GetGameObject(), false);
  // Set after the parenting, which would otherwise move the indicator away from its start point.
  go->GetTransform()->SetPosition(points.front());
  DragIndicator = go;
  if (auto* drag = go->GetComponent<QmDragIndicatorCtrl>()) {
    drag->SetTweenSelfAnimation(QmUITweenAnimPlayer::eTweenSelfState::Enable);
    // The item's picture is shown only for guide type 0 with a non-zero item; in other cases the
    // sprite is hidden.
    if (guideType == 0 && itemId != 0) drag->SetItemSprite(itemId);
    else drag->SetHideSprite();
  }
  // The points and the indicator have to be in place before the start, since the loop tests both
  // at once and would end without them.
  mPosList = points;
  StartMove(duration);
}

void QmTutorialManager::MoveDragGuide(const std::vector<rt::Vector3>& posList, float duration, int32_t guideUItype,
                                      int32_t drag_TargetItemId) {
  if (posList.size() < 2) {
    // A guide needs somewhere to go: none is shown, and an earlier one is not left looping.
    ClearDragGuide();
    return;
  }
  ShowDragGuide(posList, guideUItype, drag_TargetItemId, duration);
}

void QmTutorialManager::StartMove(float duration) {
  // An earlier loop is stopped first, or two routines would move the same indicator.
  if (dragRoutine_.Valid()) StopRoutine(dragRoutine_);
  StartDrag = true;
  dragRoutine_ = StartRoutine(DragLoop(duration));
}

// Runs until the guide is cleared. The duration applies to each leg and to the pause: three points
// with a duration of 2 take two legs of 2 seconds, then a jump back to the first point and 2
// seconds of rest with the effect off.
rt::Routine QmTutorialManager::DragLoop(float duration) {
  while (StartDrag && DragIndicator && mPosList.size() >= 2) {
    rt::GameObject* go = DragIndicator.Get();
    SetEffect(go, true);
    for (size_t leg = 1; leg < mPosList.size(); ++leg) {
      const rt::Vector3 from = mPosList[leg - 1], to = mPosList[leg];
      float elapsed = 0;
      while (elapsed < duration) {
        co_await rt::NextFrame{};
        // The indicator can be destroyed during the frame wait, so it is tested before the raw
        // pointer is used again. After the pause the outer condition does the same and the pointer
        // is fetched anew.
        if (!DragIndicator) co_return;
        elapsed += rt::Time::DeltaTime();
        go->GetTransform()->SetPosition(rt::Vector3::Lerp(from, to, duration > 0 ? elapsed / duration : 1.0f));
      }
    }
    go->GetTransform()->SetPosition(mPosList.front());
    SetEffect(go, false);
    rt::WaitForSeconds pause{duration};
    co_await pause;
  }
}

void QmTutorialManager::ClearDragGuide() {
  // The routine is stopped before its indicator is destroyed. With no guide shown each step does
  // nothing harmful, so this can be called at any time.
  if (dragRoutine_.Valid()) StopRoutine(dragRoutine_);
  dragRoutine_ = {};
  StartDrag = false;
  if (rt::GameObject* go = DragIndicator.Get()) rt::Object::Destroy(go);
  DragIndicator = nullptr;
}

void QmTutorialManager::ResetByReconnect() {
  ClearAllArrows();
  // This also stops the running loop, so no guide from before the reconnect goes on moving.
  ClearDragGuide();
  HideFlatTile();
  RemoveClickMask();
}
