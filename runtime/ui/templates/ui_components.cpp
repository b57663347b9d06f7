// Descriptions of the toolkit's components, so window and widget templates set them by name.

#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_checks.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/event_delegate.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace rt::ui {

RT_ENUM_NAMES(UIWidget::Pivot, RT_UI_PIVOT)
RT_ENUM_NAMES(UIPanel::Clipping, RT_UI_CLIPPING)
RT_ENUM_NAMES(UILabel::Effect, RT_UI_LABEL_EFFECT)
RT_ENUM_NAMES(UILabel::Overflow, RT_UI_LABEL_OVERFLOW)
RT_ENUM_NAMES(UIBasicSprite::Type, RT_UI_SPRITE_TYPE)
RT_ENUM_NAMES(UIBasicSprite::FillDirection, RT_UI_FILL_DIRECTION)

// A side's anchor in a template: {"target": {"ref": "Path"}, "relative": 1, "absolute": -36} puts
// the side 36 units inside the target's right or top side (relative 0: its left or bottom side).
const rt::TypeInfo& RtTypeInfo(const AnchorPoint*) {
  using RtSelf_ [[maybe_unused]] = AnchorPoint;
  static const rt::TypeInfo& info = rt::members_detail::MakeRecord<AnchorPoint, void>(
      "AnchorPoint", {RT_FIELD(target), RT_FIELD(relative), RT_FIELD(absolute)});
  return info;
}

// An event handler named in a template: {"target": {"ref": "Path"}, "method": "OnOk"}.
RT_ROOT_RECORD(EventDelegate, RT_FIELD_AS("target", target_), RT_FIELD_AS("method", methodName_), RT_FIELD(oneShot))

namespace {

RT_REGISTER_MESSAGE_NAMES(RT_UI_EVENT_NAMES)

// A handler name nothing on its target answers would be a button that silently does nothing;
// one the code does not declare is a name the code does not use as a constant.
std::optional<std::string> CheckEventDelegate(const rt::TemplateRecordView& view) {
  const auto& delegate = *static_cast<const EventDelegate*>(view.record.ptr);
  const std::string& method = delegate.methodName();
  if (method.empty()) return std::nullopt;
  const std::vector<const rt::ComponentType*>* target = view.TargetOf("target");
  if (!target) return "method \"" + method + "\" has no target";
  if (!rt::AnyComponentTypeHandlesMessage(*target, method))
    return "no component of the target answers method \"" + method + "\"";
  if (!rt::IsDeclaredMessageName(method)) return "method \"" + method + "\" is not a declared message name";
  return std::nullopt;
}

[[maybe_unused]] const bool kEventDelegateChecked =
    rt::RegisterTemplateRecordCheck(rt::TypeOf<EventDelegate>(), CheckEventDelegate);
// A button's message goes to its target by name.
[[maybe_unused]] const bool kButtonMessageChecked = rt::RegisterTemplateMessageField("UIButtonMessage", "functionName");

}  // namespace

RT_ROOT_RECORD(UIRoot, RT_FIELD(manualWidth), RT_FIELD(manualHeight), RT_FIELD(minimumHeight),
               RT_FIELD(maximumHeight), RT_FIELD(fitWidth), RT_FIELD(fitHeight))
RT_COMPONENT(UIRoot)

RT_ROOT_RECORD(UIWidget, RT_PROPERTY(depth, SetDepth), RT_PROPERTY(width, SetWidth),
               RT_PROPERTY(height, SetHeight), RT_PROPERTY(color, SetColor),
               RT_FIELD_AS("pivot", mPivot),  // stored as set: no move to keep the rect in place
               RT_FIELD(minWidth),
               RT_FIELD(minHeight), RT_FIELD(raycastTarget), RT_FIELD(autoResizeBoxCollider),
               RT_FIELD(leftAnchor), RT_FIELD(rightAnchor), RT_FIELD(bottomAnchor), RT_FIELD(topAnchor))
RT_COMPONENT(UIWidget)

RT_ROOT_RECORD(UIPanel, RT_PROPERTY(depth, SetDepth), RT_PROPERTY(alpha, SetAlpha),
               RT_PROPERTY(clipping, SetClipping),
               RT_PROPERTY(sortingOrder, SetSortingOrder), RT_FIELD(startingRenderQueue),
               RT_PROPERTY(baseClipRegion, SetBaseClipRegion), RT_PROPERTY(clipOffset, SetClipOffset),
               RT_PROPERTY(clipSoftness, SetClipSoftness), RT_FIELD(leftAnchor), RT_FIELD(rightAnchor),
               RT_FIELD(bottomAnchor), RT_FIELD(topAnchor))
RT_COMPONENT(UIPanel)

RT_RECORD(UIBasicSprite, UIWidget, RT_PROPERTY(type, SetType), RT_PROPERTY(fillDirection, SetFillDirection),
          RT_PROPERTY(fillAmount, SetFillAmount), RT_PROPERTY(invert, SetInvert),
          RT_PROPERTY(fillCenter, SetFillCenter))

// The atlas is set before the sprite is enabled, so the enable registers its user as always.
RT_RECORD(UISprite, UIBasicSprite, RT_FIELD_AS("atlas", mAtlas), RT_FIELD_AS("spriteName", mSpriteName))
RT_COMPONENT(UISprite)

// A texture widget's picture is set by code (a downloaded or made image); a template gives its place.
RT_RECORD(UITexture, UIBasicSprite)
RT_COMPONENT(UITexture)

RT_RECORD(UILabel, UIWidget, RT_FIELD_AS("text", mText), RT_PROPERTY(fontSize, SetFontSize),
          RT_PROPERTY(effectStyle, SetEffectStyle), RT_PROPERTY(effectColor, SetEffectColor),
          RT_PROPERTY(overflowMethod, SetOverflowMethod), RT_PROPERTY(maxLineCount, SetMaxLineCount),
          RT_PROPERTY(supportEncoding, SetSupportEncoding))
RT_COMPONENT(UILabel)

RT_ROOT_RECORD(UICamera, RT_FIELD(mouseDragThreshold), RT_FIELD(mouseClickThreshold),
               RT_FIELD(touchDragThreshold), RT_FIELD(touchClickThreshold), RT_FIELD(eventReceiverMask),
               RT_FIELD(useMouse), RT_FIELD(useTouch), RT_FIELD(useKeyboard))
RT_COMPONENT(UICamera)

void LinkUIControlTypes();
void LinkUITweenTypes();
void LinkUIComponentTypes() {
  LinkUIControlTypes();
  LinkUITweenTypes();
}

}  // namespace rt::ui

// Atlases are assets: a template names one by atlas name (and bundle).
RT_ASSET_KIND(rt::ui::UIAtlas, "UIAtlas")
