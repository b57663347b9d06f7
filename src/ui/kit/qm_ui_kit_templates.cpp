// Descriptions of the widget kit's components and records, so window and widget templates add
// them and set their values by name (enums by member name).

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "src/ui/kit/qm_ui_tween_anim.h"
#include "src/ui/kit/qm_ui_tween_transform.h"

// ---- tweens

RT_ENUM_NAMES(eCalculateType, QM_CALCULATE_TYPE_MEMBERS)
RT_ENUM_NAMES(eLerpType, QM_LERP_TYPE_MEMBERS)

RT_ROOT_RECORD(QmUITweenTransformUnit, RT_FIELD(Pos), RT_FIELD(Angle), RT_FIELD(Scale), RT_FIELD(Color))
RT_ROOT_RECORD(QmUITweenTransformData, RT_FIELD(aniName), RT_FIELD(worldSpacePos), RT_FIELD(worldSpaceRot),
               RT_FIELD(lossyTolocalScale), RT_FIELD(calculateType), RT_FIELD(CurrentToFrom), RT_FIELD(lerpType),
               RT_FIELD(mFrom), RT_FIELD(mTo), RT_FIELD(style), RT_FIELD(posMethod), RT_FIELD(rotMethod),
               RT_FIELD(scaleMethod), RT_FIELD(colorMethod), RT_FIELD(Duration), RT_FIELD(IgnoreTimeScale),
               RT_FIELD(useBezierControl), RT_FIELD(mBezierControl0), RT_FIELD(mBezierControl1))
RT_RECORD(QmUITweenAnimData, QmUITweenTransformData, RT_FIELD(UseData), RT_FIELD(DrawOption), RT_FIELD(SoundTypeName))

RT_ROOT_RECORD(QmUITweenAnimPlayer, RT_FIELD(widgetTypeName), RT_FIELD(selfTypeName), RT_FIELD(executeOrder),
               RT_FIELD(selfEnableDelaySeconds), RT_FIELD(selfDisableDelaySeconds), RT_FIELD(selfDisableWithInActive),
               RT_FIELD(waitInvoke), RT_FIELD(widget_ShowData), RT_FIELD(widget_HideData),
               RT_FIELD(widget_ShowActionData), RT_FIELD(widget_HideActionData), RT_FIELD(self_EnableData),
               RT_FIELD(self_DisableData), RT_FIELD(self_LoopData))
RT_COMPONENT(QmUITweenAnimPlayer)
