// Descriptions of the widget kit's components and records, so window and widget templates add
// them and set their values by name (enums by member name).

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/engine/audio/audio.h"
#include "ui_base/kit/qm_effect.h"
#include "ui_base/kit/qm_language_controls.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/engine/render/renderer.h"
#include "ui_base/kit/qm_ngui_bindings.h"
#include "ui_base/kit/qm_ngui_math_binding.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui_base/kit/qm_ui_popup_list.h"
#include "ui_base/kit/qm_ui_small_widgets.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_ui_tween_transform.h"

// The kit's enums are plain ones; their name tables live here, where templates need them.
#define QM_KIT_ENUM_NAMES(Type, LIST) \
  const ::rt::EnumInfo& RtEnumInfo(Type); \
  RT_ENUM_NAMES(Type, LIST)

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

// The library's template ("Singleton/QmUITweenAnimManager") holds its three tables of sets.
RT_ROOT_RECORD(QmUITweenButtonData, RT_FIELD(TweenName), RT_FIELD(normalData), RT_FIELD(hoverData),
               RT_FIELD(pressedData), RT_FIELD(disableData), RT_FIELD(clickData))
RT_ROOT_RECORD(QmUITweenWidgetData, RT_FIELD(TweenName), RT_FIELD(showData), RT_FIELD(showActionData),
               RT_FIELD(hideData), RT_FIELD(hideActionData))
RT_ROOT_RECORD(QmUITweenSelfData, RT_FIELD(TweenName), RT_FIELD(enableData), RT_FIELD(disableData), RT_FIELD(loopData))
RT_ROOT_RECORD(QmUITweenAnimManager, RT_FIELD(UITweenButtonDatas), RT_FIELD(UITweenWidgetDatas),
               RT_FIELD(UITweenCustomDatas))
RT_COMPONENT(QmUITweenAnimManager)

// ---- drag and drop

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

#define QM_MATH_OPERATION_MEMBERS(X) X(Plus, 0) X(Minus, 1) X(Multiply, 2) X(Divide, 3) X(Max, 4) X(Min, 5)
QM_KIT_ENUM_NAMES(QmNguiMathBinding::eOperation, QM_MATH_OPERATION_MEMBERS)
#define QM_MATH_OUTPUT_MEMBERS(X) X(None, 0) X(Ceiling, 1) X(Round, 2) X(Floor, 3) X(Truncate, 4)
QM_KIT_ENUM_NAMES(QmNguiMathTextBinding::eOutput, QM_MATH_OUTPUT_MEMBERS)
#define QM_MATH_CHECK_MEMBERS(X) \
  X(EQUAL_TO_REFERENCE, 0) X(GREATER_THAN_REFERENCE, 1) X(LESS_THAN_REFERENCE, 2) X(RANGE_IN_REFERENCE, 3)
QM_KIT_ENUM_NAMES(QmNguiMathBoolBinding::CHECK_TYPE, QM_MATH_CHECK_MEMBERS)

#define QM_MATH_BINDING_FIELDS                                                                            \
  RT_FIELD(FirstValue), RT_FIELD(SecondValue), RT_FIELD(FirstPath), RT_FIELD(EditorSelectContextType_FirstPath), \
      RT_FIELD(SecondPath), RT_FIELD(EditorSelctContextType_SecondPath), RT_FIELD(Operation)
RT_ROOT_RECORD(QmNguiMathTextBinding, QM_MATH_BINDING_FIELDS, RT_FIELD(Format), RT_FIELD(Output))
RT_COMPONENT(QmNguiMathTextBinding)
RT_ROOT_RECORD(QmNguiMathBoolBinding, QM_MATH_BINDING_FIELDS, RT_FIELD(CheckType), RT_FIELD(Reference),
               RT_FIELD(ReferenceMax), RT_FIELD(DefaultValue), RT_FIELD(Invert), RT_FIELD(ExecuteType),
               RT_FIELD(GrayscaleApplyChildAll))
RT_COMPONENT(QmNguiMathBoolBinding)
RT_ROOT_RECORD(QmNguiProgressBarBinding, RT_FIELD(CurPath), RT_FIELD(MaxPath), RT_FIELD(MaxEditorSelectContextType),
               RT_FIELD(MaxZeroIsProgressFull), RT_FIELD(InvertProgressValue))
RT_COMPONENT(QmNguiProgressBarBinding)

// ---- buttons, alignment, switches, lists

RT_ROOT_RECORD(QmUIButtonColor, RT_FIELD(tweenTarget), RT_FIELD(Target_Normal), RT_FIELD(Target_Hover),
               RT_FIELD(Target_Pressed), RT_FIELD(Target_Disabled), RT_FIELD(UseTweenEffectColor),
               RT_FIELD(Effect_Normal), RT_FIELD(Effect_Hover), RT_FIELD(Effect_Pressed), RT_FIELD(Effect_Disabled))
RT_COMPONENT(QmUIButtonColor)
RT_RECORD(QmUIButton, rt::ui::UIButton, RT_FIELD(useTweenEffectColor), RT_FIELD(hoverEffectColor),
          RT_FIELD(pressedEffectColor), RT_FIELD(disableEffectColor), RT_FIELD(soundTypeName), RT_FIELD(buttonTypeName),
          RT_FIELD(useGrayScaleAtlasByDisable), RT_FIELD(useShineAtlasByEnable))
RT_COMPONENT(QmUIButton)
RT_ROOT_RECORD(QmUIPressSignal, RT_FIELD(SignalSeconds), RT_FIELD(onSignal))
RT_COMPONENT(QmUIPressSignal)

#define QM_ALIGN_REPOSITION_MEMBERS(X) X(None, 0) X(Table, 1) X(Grid, 2) X(TableLimitWidth, 3)
QM_KIT_ENUM_NAMES(QmUIChildWidgetAlign::eRepositionType, QM_ALIGN_REPOSITION_MEMBERS)
#define QM_ALIGN_DIRECTION_MEMBERS(X) X(Down, 0) X(Up, 1)
QM_KIT_ENUM_NAMES(QmUIChildWidgetAlign::Direction, QM_ALIGN_DIRECTION_MEMBERS)
#define QM_ALIGN_ARRANGEMENT_MEMBERS(X) X(Horizontal, 0) X(Vertical, 1) X(CellSnap, 2)
QM_KIT_ENUM_NAMES(QmUIChildWidgetAlign::Arrangement, QM_ALIGN_ARRANGEMENT_MEMBERS)
#define QM_ALIGN_SORTING_MEMBERS(X) X(None, 0) X(Alphabetic, 1) X(Horizontal, 2) X(Vertical, 3) X(Custom, 4)
QM_KIT_ENUM_NAMES(QmUIChildWidgetAlign::Sorting, QM_ALIGN_SORTING_MEMBERS)
#define QM_ALIGN_ROW_MEMBERS(X) X(Left, 0) X(Center, 1) X(Right, 2)
QM_KIT_ENUM_NAMES(QmUIChildWidgetAlign::eRowAlign, QM_ALIGN_ROW_MEMBERS)
#define QM_ALIGN_AUTO_SIZE_MEMBERS(X) X(None, 0) X(MinWidth, 1) X(MaxWidth, 2) X(MinHeight, 3) X(MaxHeight, 4)
QM_KIT_ENUM_NAMES(QmUIChildWidgetAlign::eChildAutoSize, QM_ALIGN_AUTO_SIZE_MEMBERS)

RT_ROOT_RECORD(QmUIChildWidgetAlign, RT_FIELD(RepositionType), RT_FIELD(LimitWidth), RT_FIELD(RowAlign), RT_FIELD(columns),
               RT_FIELD(direction), RT_FIELD(sorting), RT_FIELD(padding), RT_FIELD(arrangement), RT_FIELD(maxPerLine),
               RT_FIELD(cellWidth), RT_FIELD(cellHeight), RT_FIELD(m_ChildAlign), RT_FIELD(m_HideInActive),
               RT_FIELD(m_ChildAutoSize), RT_FIELD(m_IgnoreAnchoredChild), RT_FIELD(m_ChildBoundToWidgetSize),
               RT_FIELD(m_CalculateOption), RT_FIELD(m_CalculateMaxDepth), RT_FIELD(m_MinWidth), RT_FIELD(m_MinHeight),
               RT_FIELD(m_MaxWidth), RT_FIELD(m_MaxHeight), RT_FIELD(m_AdjustWidgetWidth),
               RT_FIELD(m_AdjustWidgetHeight), RT_FIELD(m_AdjustWidgetLeft), RT_FIELD(m_AdjustWidgetRight),
               RT_FIELD(m_AdjustWidgetBottom), RT_FIELD(m_AdjustWidgetTop), RT_FIELD(m_AdjustSpriteSizeByBorder),
               RT_FIELD(keepWithinPanel), RT_FIELD(eventOnReAlign))
RT_COMPONENT(QmUIChildWidgetAlign)

#define QM_SWIPE_DIRECTION_MEMBERS(X) X(Horizontal, 0) X(Vertical, 1)
QM_KIT_ENUM_NAMES(QmUISwipeToggle::Direction, QM_SWIPE_DIRECTION_MEMBERS)
RT_ROOT_RECORD(QmUISwipeToggle, RT_FIELD(onChange), RT_FIELD(onChangeActive), RT_FIELD(onChangeInActive),
               RT_FIELD(onSwipe), RT_FIELD(activeSprite), RT_FIELD(backgroundWidget), RT_FIELD(direction),
               RT_FIELD(dragSizeFactor), RT_FIELD(startsActive), RT_FIELD(ignoreOnClick), RT_FIELD(updateWhenDragging),
               RT_FIELD(forceExecuteEvent), RT_FIELD(ignoreEventWhenActivate), RT_FIELD(soundTypeName))
RT_COMPONENT(QmUISwipeToggle)
RT_RECORD(QmUIToggledObjects, rt::ui::UIToggledObjects, RT_FIELD(swipeToggle))
RT_COMPONENT(QmUIToggledObjects)

#define QM_POPUP_OPEN_ON_MEMBERS(X) X(ClickOrTap, 0) X(RightClick, 1) X(DoubleClick, 2) X(Manual, 3)
QM_KIT_ENUM_NAMES(QmUIPopupList::OpenOn, QM_POPUP_OPEN_ON_MEMBERS)
RT_ROOT_RECORD(QmUIPopupListItem, RT_FIELD(ParentList), RT_FIELD(SelectGroup), RT_FIELD(UnSelectGroup))
RT_COMPONENT(QmUIPopupListItem)
RT_ROOT_RECORD(QmUIPopupList, QM_BINDING_PATH, RT_FIELD(openOn), RT_FIELD(ShowHideGroup), RT_FIELD(ItemPrefabObject),
               RT_FIELD(ItemAttachTarget), RT_FIELD(ChildAlign))
RT_COMPONENT(QmUIPopupList)
RT_RECORD(QmUIPopupList_ItemType, QmUIPopupList)
RT_COMPONENT(QmUIPopupList_ItemType)
RT_ROOT_RECORD(QmUIListViewHashtag, RT_FIELD(laTag))
RT_COMPONENT(QmUIListViewHashtag)

// ---- small widgets, effects, clipping

RT_ROOT_RECORD(QmUIGauge, RT_FIELD(BackImage), RT_FIELD(FrontImage), RT_FIELD(UseColor), RT_FIELD(UpColor),
               RT_FIELD(DownColor), RT_FIELD(Seconds), RT_FIELD(StartAmount), RT_FIELD(GoalAmount))
RT_COMPONENT(QmUIGauge)
RT_ROOT_RECORD(QmUICaptcha, RT_FIELD(m_nRandomMaxValue), RT_FIELD(m_nMinPassCount), RT_FIELD(m_inputCaptcha))
RT_COMPONENT(QmUICaptcha)
RT_ROOT_RECORD(QmUISpriteColors, RT_FIELD(FirstColor), RT_FIELD(SecondColor))
RT_COMPONENT(QmUISpriteColors)

#define QM_EFFECT_POOL_MEMBERS(X) X(GameEffect, 0) X(HudEffect, 1)
namespace QmEffect {
// This table sits inside the namespace because ePool is declared there. The macro declares
// RtEnumInfo for the enum and then defines its names, and a function in the enum's own namespace
// is found by argument-dependent lookup. The tables for enums nested in global classes need no
// such wrapping, since their associated namespace is the global one. Names and numbers in the
// member list are written by hand, so a member added to the enum or renumbered there must be
// changed here too, or templates will not be able to name it correctly.
QM_KIT_ENUM_NAMES(ePool, QM_EFFECT_POOL_MEMBERS)
}
// The pattern here holds for the whole list: the record names the fields a template may set, and
// RT_COMPONENT, where present, lets a template add the type to an object. A member missing from
// its record cannot be set by name, so a new setting has to be listed as well as declared. The
// root form names no base, while RT_RECORD names one, as QmUIButton does with rt::ui::UIButton.
// The poolType field relies on the ePool name table above, so a template writes HudEffect rather
// than 1.
RT_ROOT_RECORD(QmEffectControl, RT_FIELD(PrefabName), RT_FIELD(poolType), RT_FIELD(PrefabLocalScale),
               RT_FIELD(m_DespawnByParticleAlive))
RT_COMPONENT(QmEffectControl)
RT_ROOT_RECORD(QmRendererClippingByNGUI, RT_FIELD(FirstRect), RT_FIELD(SecondRect), RT_FIELD(FirstSoftness),
               RT_FIELD(SecondSoftness), RT_FIELD(MyRenderer), RT_FIELD(IsAllowUpdateMaterial))
RT_COMPONENT(QmRendererClippingByNGUI)
RT_ROOT_RECORD(QmShaderReSetting, RT_FIELD(ShaderName))
RT_COMPONENT(QmShaderReSetting)
// The sounds by asset name ({"asset": "AudioClip", ...}).
RT_ROOT_RECORD(QmLanguageSoundControl, RT_FIELD(sound_Kor), RT_FIELD(sound_Eng))
RT_COMPONENT(QmLanguageSoundControl)

// ---- layout: the list's settings and its row templates (rows are children of the list's
// template, named by reference; a row class describes itself on QmUILayoutDrawItem)

#define QM_LAYOUT_DIR_MEMBERS(X) X(Vertical, 0) X(Horizontal, 1)
QM_KIT_ENUM_NAMES(eQmLayoutDir, QM_LAYOUT_DIR_MEMBERS)
#define QM_LAYOUT_ALIGN_MEMBERS(X) \
  X(TopLeft, 0) X(Top, 1) X(TopRight, 2) X(Left, 3) X(Center, 4) X(Right, 5) X(BottomLeft, 6) X(Bottom, 7) X(BottomRight, 8)
QM_KIT_ENUM_NAMES(eQmLayoutAlign, QM_LAYOUT_ALIGN_MEMBERS)
#define QM_LAYOUT_CLIPPING_MEMBERS(X) X(None, 0) X(Clipping, 1) X(ConstrainButDontClip, 2)
QM_KIT_ENUM_NAMES(eQmLayoutClippingKind, QM_LAYOUT_CLIPPING_MEMBERS)
#define QM_LAYOUT_DESPAWN_MEMBERS(X) X(None, 0) X(ClippingOut, 1)
QM_KIT_ENUM_NAMES(eQmLayoutDespawnKind, QM_LAYOUT_DESPAWN_MEMBERS)
#define QM_LAYOUT_OVERLAY_MEMBERS(X) X(Top, 0) X(Left, 1) X(Right, 2) X(Bottom, 3)
QM_KIT_ENUM_NAMES(eQmLayoutOverlayPos, QM_LAYOUT_OVERLAY_MEMBERS)
#define QM_SCROLL_MOVEMENT_MEMBERS(X) X(Horizontal, 0) X(Vertical, 1) X(Unrestricted, 2) X(Custom, 3)
QM_KIT_ENUM_NAMES(QmUILayoutScrollView::Movement, QM_SCROLL_MOVEMENT_MEMBERS)
#define QM_SCROLL_DRAG_EFFECT_MEMBERS(X) X(None, 0) X(Momentum, 1) X(MomentumAndSpring, 2)
QM_KIT_ENUM_NAMES(QmUILayoutScrollView::DragEffect, QM_SCROLL_DRAG_EFFECT_MEMBERS)
#define QM_SCROLL_SHOW_MEMBERS(X) X(Always, 0) X(OnlyIfNeeded, 1) X(WhenDragging, 2)
QM_KIT_ENUM_NAMES(QmUILayoutScrollView::ShowCondition, QM_SCROLL_SHOW_MEMBERS)
#define QM_SCROLL_RESIZE_MEMBERS(X) X(None, 0) X(AutoGroup, 1) X(SettingGroup, 2)
QM_KIT_ENUM_NAMES(QmUILayoutScrollView::eResizeKind, QM_SCROLL_RESIZE_MEMBERS)

RT_ROOT_RECORD(QmUILayoutDrawItem, RT_FIELD(DrawItemOption), RT_FIELD(DragModeInClipRect),
               RT_FIELD(DragModeInOriginalRect), RT_FIELD(eventUpdateInfo))
RT_COMPONENT(QmUILayoutDrawItem)
RT_ROOT_RECORD(QmUILayoutDrawItemPrefabInfo, RT_FIELD(Prefab), RT_FIELD(AdjustWidth), RT_FIELD(AdjustHeight),
               RT_FIELD(PremakeCount))

#define QM_LAYOUT_FIELDS                                                                                       \
  RT_FIELD(m_LayoutBasePrefab), RT_FIELD(AutolayoutItemPrefabNum), RT_FIELD(AutolayoutGroupPrefabNum),         \
      RT_FIELD(AutolayoutFramePrefabNum), RT_FIELD(AutoLayoutDirection), RT_FIELD(AutoLayoutItemCountForLine), \
      RT_FIELD(AutoLayoutGroupSpacing), RT_FIELD(AutoLayoutGroupSizeFixMode), RT_FIELD(OverlayPosKind),        \
      RT_FIELD(OverlaySpace), RT_FIELD(OverlayApplyThreshold), RT_FIELD(OverlayShowPosMatch)
RT_ROOT_RECORD(QmUILayout, QM_LAYOUT_FIELDS)
RT_COMPONENT(QmUILayout)
RT_ROOT_RECORD(QmUILayoutScrolLViewResizeList, RT_FIELD(SizeList))
RT_ROOT_RECORD(QmUILayoutScrollView, QM_LAYOUT_FIELDS, RT_FIELD(movement), RT_FIELD(ClippingKind), RT_FIELD(DespawnKind),
               RT_FIELD(align), RT_FIELD(dragEffect), RT_FIELD(dragSpringThreshold), RT_FIELD(dragEffectMaxWidth),
               RT_FIELD(dragEffectMaxHeight), RT_FIELD(verticalScrollBar), RT_FIELD(horizontalScrollBar),
               RT_FIELD(showScrollBars), RT_FIELD(scrollWheelFactor), RT_FIELD(momentumAmount),
               RT_FIELD(UseCenterChild), RT_FIELD(disableDragIfFits), RT_FIELD(smoothDragStart),
               RT_FIELD(iOSDragEmulation), RT_FIELD(dragdirection), RT_FIELD(focusMoveMethod), RT_FIELD(m_drawOffset),
               RT_FIELD(ResizeKind), RT_FIELD(ResizeByGroupSizeList), RT_FIELD(ResizePivot), RT_FIELD(ResizeGroupCount))
RT_COMPONENT(QmUILayoutScrollView)
