/*
 * Fills in the handler's default attach point and, when asked, removes its effects as the
 * component is disabled.
 */
#include "ui_base/kit/qm_ui_effect_handler.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"

// The attach record is described as a nested value, so a template sets the effect's own fields
// inside effectInfo.
RT_ROOT_RECORD(QmUIEffectHandler, RT_FIELD(effectInfo), RT_FIELD(DespawnEffectByDisable))
RT_COMPONENT(QmUIEffectHandler)

void QmUIEffectHandler::Awake() {
  // An attach point set by the template wins; otherwise the effect follows the handler's own
  // object.
  if (!effectInfo.AttachTrans) effectInfo.AttachTrans = GetTransform();
}

void QmUIEffectHandler::OnDisable() {
  // Uses the forced form, so the record's DespawnOnlyLoop setting does not hold one-shot effects
  // back here.
  if (DespawnEffectByDisable) effectInfo.ForceDespawn();
}
