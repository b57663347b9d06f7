/*
 * Looks up the shader property ids during static initialisation and puts the mutable shared values
 * back on a reset; the ids are constants and stay.
 */
#include "foundation/util/qm_util_state.h"

#include "runtime/engine/render/material.h"
#include "assets/qm_reset_stage.h"

namespace QmUtil {

const int PropID_Mirror = rt::Shader::PropertyToID("_Mirror");
const int PropID_WorldPos = rt::Shader::PropertyToID("_WorldPos");
const int PropertyID_MainTex = rt::Shader::PropertyToID("_MainTex");
const int PropertyID_MaskTex = rt::Shader::PropertyToID("_MaskTex");

// Repeats the header's initialisers, so a changed start value must be changed in both places.
void ResetState() {
  PerformanceOption = static_cast<eQmPerformanceOption>(0);
  UseOnlySharedMaterial = true;
  IsParentChangeMode = false;
  AllowTestData = false;
  lastDocumentsPath.clear();
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmUtil::ResetState", &ResetState)

}  // namespace QmUtil
