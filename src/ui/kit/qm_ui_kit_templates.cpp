// Descriptions of the widget kit's components and records, so window and widget templates add
// them and set their values by name (enums by member name).

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "src/ui/kit/qm_effect.h"
#include "src/ui/kit/qm_ui_child_widget_align.h"
#include "src/ui/kit/qm_ngui_bindings.h"
#include "src/ui/kit/qm_ui_drag_drop_item.h"
#include "src/ui/kit/qm_ui_layout.h"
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

// ---- drag and drop

// The equipment slots have no name table of their own elsewhere; templates name them.
#define QM_DB_CHAR_EQUIP_MEMBERS(X) \
  X(Hair, 0) X(Eye, 1) X(Clothes, 2) X(Accessory1, 3) X(Accessory2, 4) X(Accessory3, 5) X(Accessory4, 6) X(Max, 7)
const ::rt::EnumInfo& RtEnumInfo(QmDBChar::eEquip);
// Member names come from the list above, so a template can write Accessory1 where the value is 3.
// The numbers run without a gap from Hair at 0 to Accessory4 at 6, which makes Max, at 7, the
// count of the slots as well. A slot added to the enum needs an entry in the list too, or
// templates have no name for it.
RT_ENUM_NAMES(QmDBChar::eEquip, QM_DB_CHAR_EQUIP_MEMBERS)

RT_RECORD(QmUIDragDropItem, rt::ui::UIDragDropItem, RT_FIELD(LayoutDrawItem))
RT_COMPONENT(QmUIDragDropItem)
RT_RECORD(QmUIEquipSlotDragDropItem, rt::ui::UIDragDropItem, RT_FIELD(EquipType))
RT_COMPONENT(QmUIEquipSlotDragDropItem)
RT_RECORD(QmUIFarmGatherDragDropItem, rt::ui::UIDragDropItem)
RT_COMPONENT(QmUIFarmGatherDragDropItem)

// ---- bindings (their path, context type, and the options of their kind)

#define QM_BINDING_PATH RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName)
#define QM_BOOL_BINDING QM_BINDING_PATH, RT_PROPERTY(Invert, SetInvert)
#define QM_TEXT_BINDING QM_BINDING_PATH, RT_PROPERTY(Format, SetFormat)

RT_ROOT_RECORD(QmEnumColor, RT_FIELD(EnumName), RT_FIELD(TintColor), RT_FIELD(TopColor), RT_FIELD(BottomColor),
               RT_FIELD(EffectColor), RT_FIELD(isValid))
RT_ROOT_RECORD(QmNguiActiveBinding, QM_BOOL_BINDING, RT_FIELD(Object), RT_FIELD(InvertObject))
RT_COMPONENT(QmNguiActiveBinding)
RT_ROOT_RECORD(QmNguiBoolColorBinding, QM_BOOL_BINDING, RT_FIELD(Color), RT_FIELD(EffectColor), RT_FIELD(ColorApplyType),
               RT_FIELD(FalseColor), RT_FIELD(FalseEffectColor))
RT_COMPONENT(QmNguiBoolColorBinding)
RT_ROOT_RECORD(QmNguiButtonEnableBinding, QM_BOOL_BINDING)
RT_COMPONENT(QmNguiButtonEnableBinding)
RT_ROOT_RECORD(QmNguiSelfTweenBinding, QM_BOOL_BINDING)
RT_COMPONENT(QmNguiSelfTweenBinding)
RT_ROOT_RECORD(QmNguiToggleBinding, QM_BOOL_BINDING, RT_FIELD(activate), RT_FIELD(deactivate))
RT_COMPONENT(QmNguiToggleBinding)
RT_ROOT_RECORD(QmNguiVisibilityProgressFGBinding, QM_BOOL_BINDING, RT_FIELD(ProgressBar))
RT_COMPONENT(QmNguiVisibilityProgressFGBinding)
RT_ROOT_RECORD(QmNguiEnumColorBinding, QM_TEXT_BINDING, RT_FIELD(EnumColorDatas))
RT_COMPONENT(QmNguiEnumColorBinding)
RT_ROOT_RECORD(QmNguiAlignBinding, QM_BOOL_BINDING, RT_FIELD(Align))
RT_COMPONENT(QmNguiAlignBinding)
RT_ROOT_RECORD(QmNguiUpdateAnchorBinding, QM_BINDING_PATH, RT_FIELD(updateAnchorTarget))
RT_COMPONENT(QmNguiUpdateAnchorBinding)
RT_ROOT_RECORD(QmNguiSpriteBinding, QM_TEXT_BINDING, RT_PROPERTY(PixelPerfect, SetPixelPerfect),
               RT_FIELD(atlasEditorSelectContextType), RT_FIELD(atlasEditorSelectDataContext), RT_FIELD(atlasPath))
RT_COMPONENT(QmNguiSpriteBinding)
RT_ROOT_RECORD(QmNguiIconSpriteBinding, QM_TEXT_BINDING, RT_PROPERTY(PixelPerfect, SetPixelPerfect))
RT_COMPONENT(QmNguiIconSpriteBinding)
RT_ROOT_RECORD(QmNguiEffectPlayBinding, QM_BOOL_BINDING, RT_FIELD(EffectControl))
RT_COMPONENT(QmNguiEffectPlayBinding)
RT_ROOT_RECORD(QmNguiGrayscaleBinding, QM_BOOL_BINDING, RT_FIELD(ApplyChildAll))
RT_COMPONENT(QmNguiGrayscaleBinding)
RT_ROOT_RECORD(QmNguiUrlImageBinding, QM_TEXT_BINDING)
RT_COMPONENT(QmNguiUrlImageBinding)
