/*
 * Turns a completed tap into the action of one spot, run for the player's character obtained
 * through the taming seam.
 */
#include "field/placement/qm_field_touch_trigger.h"

#include <memory>

#include "field/placement/qm_field_taming.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmFieldTouchTrigger, RT_FIELD(mActionCtrl))
RT_COMPONENT(QmFieldTouchTrigger)
RT_ROOT_RECORD(QmFieldTouchHandler)
RT_COMPONENT(QmFieldTouchHandler)

void QmFieldTouchTrigger::Awake() {
  QmFieldDepthChecker::Awake();
  // A spot set by the template wins over the search.
  if (!mActionCtrl) mActionCtrl = GetComponentInChildren<QmFieldActionCtrl>(true);
}

bool QmFieldTouchTrigger::OnReleaseObject(bool isCancel) {
  // The base class sees every release first; if it handles the touch, no action runs and this
  // returns false.
  if (QmFieldDepthChecker::OnReleaseObject(isCancel) || isCancel) return false;
  const ObjectManager* registry = ObjectManager::instance();
  if (registry && (registry->isEditMode || registry->isShowTimer)) return false;
  QmFieldActionCtrl* spot = mActionCtrl.Get();
  std::shared_ptr<IQmSpotCharacter> me = MySpotCharacterSeam().Get()();
  if (!spot || !me) return false;
  spot->DoAction(me);
  return true;
}
