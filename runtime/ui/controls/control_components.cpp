// Descriptions of the controls, so templates make them by name and set their fields; enums are
// written by member name, event lists as lists of {"target": {"ref": "Path"}, "method": "Name"}
// (a list set in a template replaces the component's list).

#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_button_message.h"
#include "runtime/ui/controls/ui_button_offset.h"
#include "runtime/ui/controls/ui_button_scale.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_drag_drop_container.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/controls/ui_drag_drop_surface.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_layout_group.h"
#include "runtime/ui/controls/ui_key_binding.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/ui/controls/ui_play_animation.h"
#include "runtime/ui/controls/ui_play_tween.h"
#include "runtime/ui/controls/ui_popup_list.h"
#include "runtime/ui/controls/ui_popup_list_item.h"
#include "runtime/ui/controls/ui_press_tween.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/controls/ui_center_on_child.h"
#include "runtime/ui/controls/ui_drag_scroll_view.h"
#include "runtime/ui/controls/ui_spring_panel.h"
#include "runtime/ui/controls/ui_spring_position.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_table.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

// These enums get their names ahead of the records whose fields use them; the scroll view's three
// come just before its own record. In the records, RT_RECORD names the base it builds on, so a
// UIButton also takes tweenTarget, disabledColor and duration from UIButtonColor, and a UISlider
// adds nothing to UIProgressBar. UIPressTween and UILayoutGroup have a record but no RT_COMPONENT:
// here they serve as bases, for UIButtonScale and UIButtonOffset and for UIGrid and UITable.
// RT_FIELD names a member itself, RT_PROPERTY a getter with its setter, so a progress bar's value
// goes through SetValue.
RT_ENUM_NAMES(UIButtonMessage::Trigger, RT_UI_BUTTON_MESSAGE_TRIGGER)
RT_ENUM_NAMES(UIDragDropItem::Restriction, RT_UI_DRAG_DROP_RESTRICTION)
RT_ENUM_NAMES(UIGrid::Arrangement, RT_UI_GRID_ARRANGEMENT)
RT_ENUM_NAMES(UIInput::InputType, RT_UI_INPUT_TYPE)
RT_ENUM_NAMES(UIInput::Validation, RT_UI_INPUT_VALIDATION)
RT_ENUM_NAMES(UIInput::OnReturnKey, RT_UI_INPUT_ON_RETURN_KEY)
RT_ENUM_NAMES(UIKeyBinding::Action, RT_UI_KEY_BINDING_ACTION)
RT_ENUM_NAMES(UILayoutGroup::Sorting, RT_UI_LAYOUT_SORTING)
RT_ENUM_NAMES(UIPlayTween::Trigger, RT_UI_PLAY_TRIGGER)
RT_ENUM_NAMES(UIPlayTween::EnableCondition, RT_UI_PLAY_ENABLE_CONDITION)
RT_ENUM_NAMES(UIPlayTween::DisableCondition, RT_UI_PLAY_DISABLE_CONDITION)
RT_ENUM_NAMES(UIPopupList::OpenOn, RT_UI_POPUP_OPEN_ON)
RT_ENUM_NAMES(UIProgressBar::FillDirection, RT_UI_PROGRESS_FILL_DIRECTION)
RT_ENUM_NAMES(UITable::Direction, RT_UI_TABLE_DIRECTION)

RT_ROOT_RECORD(UIButtonColor, RT_FIELD(tweenTarget), RT_FIELD(hover), RT_FIELD(pressed), RT_FIELD(disabledColor),
               RT_FIELD(duration))
RT_COMPONENT(UIButtonColor)

RT_RECORD(UIButton, UIButtonColor, RT_FIELD(onClick), RT_FIELD(dragHighlight), RT_FIELD(normalSprite), RT_FIELD(hoverSprite),
          RT_FIELD(pressedSprite), RT_FIELD(disabledSprite))
RT_COMPONENT(UIButton)

RT_ROOT_RECORD(UIPressTween, RT_FIELD(tweenTarget), RT_FIELD(duration))

RT_RECORD(UIButtonScale, UIPressTween, RT_FIELD(hover), RT_FIELD(pressed))
RT_COMPONENT(UIButtonScale)

RT_RECORD(UIButtonOffset, UIPressTween, RT_FIELD(hover), RT_FIELD(pressed))
RT_COMPONENT(UIButtonOffset)

RT_ROOT_RECORD(UIButtonMessage, RT_FIELD(target), RT_FIELD(functionName), RT_FIELD(trigger), RT_FIELD(includeChildren))
RT_COMPONENT(UIButtonMessage)

RT_ROOT_RECORD(UIKeyBinding, RT_FIELD(action))
RT_COMPONENT(UIKeyBinding)

RT_ROOT_RECORD(UIToggle, RT_FIELD(onChange), RT_FIELD(group), RT_FIELD(activeSprite), RT_FIELD(startsActive), RT_FIELD(instantTween),
               RT_FIELD(optionCanBeNone))
RT_COMPONENT(UIToggle)

RT_ROOT_RECORD(UIToggledObjects, RT_FIELD(activate), RT_FIELD(deactivate))
RT_COMPONENT(UIToggledObjects)

RT_ROOT_RECORD(UIProgressBar, RT_FIELD(foregroundWidget), RT_FIELD(backgroundWidget), RT_FIELD(thumb),
               RT_FIELD(numberOfSteps), RT_FIELD(fillDirection), RT_FIELD(onChange), RT_PROPERTY(value, SetValue), RT_PROPERTY(alpha, SetAlpha))
RT_COMPONENT(UIProgressBar)

RT_RECORD(UISlider, UIProgressBar)
RT_COMPONENT(UISlider)

RT_RECORD(UIScrollBar, UIProgressBar, RT_PROPERTY(barSize, SetBarSize))
RT_COMPONENT(UIScrollBar)

RT_ROOT_RECORD(UIInput, RT_FIELD(label), RT_FIELD(defaultText), RT_FIELD(characterLimit), RT_FIELD(inputType),
               RT_FIELD(validation), RT_FIELD(onReturnKey), RT_FIELD(onSubmit), RT_FIELD(onChange),
               RT_FIELD(selectAllTextOnFocus), RT_PROPERTY(value, SetValueText))
RT_COMPONENT(UIInput)

// Grids and tables.
RT_ROOT_RECORD(UILayoutGroup, RT_FIELD(sorting), RT_FIELD(hideInactive), RT_FIELD(repositionNow), RT_FIELD(keepWithinPanel),
               RT_FIELD(onReposition))

RT_RECORD(UIGrid, UILayoutGroup, RT_FIELD(arrangement), RT_FIELD(maxPerLine), RT_FIELD(cellWidth), RT_FIELD(cellHeight))
RT_COMPONENT(UIGrid)

RT_RECORD(UITable, UILayoutGroup, RT_FIELD(columns), RT_FIELD(direction), RT_FIELD(padding))
RT_COMPONENT(UITable)
// End of grids and tables.

// Drag and drop.
RT_ROOT_RECORD(UIDragDropItem, RT_FIELD(restriction), RT_FIELD(cloneOnDrag))
RT_COMPONENT(UIDragDropItem)

RT_ROOT_RECORD(UIDragDropContainer, RT_FIELD(reparentTarget))
RT_COMPONENT(UIDragDropContainer)

RT_ROOT_RECORD(UIDragDropSurface)
RT_COMPONENT(UIDragDropSurface)

RT_ROOT_RECORD(UIDragDropRoot)
RT_COMPONENT(UIDragDropRoot)

// Popup lists (item data is not described: code sets it).
RT_ROOT_RECORD(UIPopupList, RT_FIELD(items), RT_FIELD(itemTemplate), RT_FIELD(itemHeight), RT_FIELD(openOn), RT_FIELD(onChange),
               RT_PROPERTY(value, SetValue))
RT_COMPONENT(UIPopupList)

RT_ROOT_RECORD(UIPopupListItem, RT_FIELD(list), RT_FIELD(index))
RT_COMPONENT(UIPopupListItem)

// Play tween.
RT_ROOT_RECORD(UIPlayTween, RT_FIELD(tweenTarget), RT_FIELD(tweenGroup), RT_FIELD(trigger),
               RT_FIELD(playDirection), RT_FIELD(resetOnPlay), RT_FIELD(ifDisabledOnPlay),
               RT_FIELD(disableWhenFinished), RT_FIELD(includeChildren), RT_FIELD(onFinished))
RT_COMPONENT(UIPlayTween)

RT_ROOT_RECORD(UIPlayAnimation, RT_FIELD(target), RT_FIELD(clipName), RT_FIELD(trigger), RT_FIELD(playDirection),
               RT_FIELD(resetOnPlay), RT_FIELD(ifDisabledOnPlay), RT_FIELD(disableWhenFinished),
               RT_FIELD(onFinished))
RT_COMPONENT(UIPlayAnimation)

// Scroll views.
RT_ENUM_NAMES(UIScrollView::Movement, RT_UI_SCROLL_MOVEMENT)
RT_ENUM_NAMES(UIScrollView::DragEffect, RT_UI_SCROLL_DRAG_EFFECT)
RT_ENUM_NAMES(UIScrollView::ShowCondition, RT_UI_SCROLL_SHOW_CONDITION)

RT_ROOT_RECORD(UIScrollView, RT_FIELD(movement), RT_FIELD(dragEffect), RT_FIELD(restrictWithinPanel),
               RT_FIELD(disableDragIfFits), RT_FIELD(smoothDragStart), RT_FIELD(iOSDragEmulation),
               RT_FIELD(scrollWheelFactor), RT_FIELD(momentumAmount), RT_FIELD(dampenStrength),
               RT_FIELD(horizontalScrollBar), RT_FIELD(verticalScrollBar), RT_FIELD(showScrollBars),
               RT_FIELD(customMovement), RT_FIELD(contentPivot))
RT_COMPONENT(UIScrollView)

RT_ROOT_RECORD(UIDragScrollView, RT_FIELD(scrollView))
RT_COMPONENT(UIDragScrollView)

RT_ROOT_RECORD(SpringPanel, RT_FIELD(target), RT_FIELD(strength))
RT_COMPONENT(SpringPanel)

RT_ROOT_RECORD(SpringPosition, RT_FIELD(target), RT_FIELD(strength), RT_FIELD(worldSpace), RT_FIELD(ignoreTimeScale),
               RT_FIELD(updateScrollView))
RT_COMPONENT(SpringPosition)

RT_ROOT_RECORD(UICenterOnChild, RT_FIELD(springStrength), RT_FIELD(nextPageThreshold))
RT_COMPONENT(UICenterOnChild)

// Referenced from the core's descriptions, so a program that makes widgets links these too.
void LinkUIControlBindingTypes();
// The call has no result to use; what counts is the reference it makes. It is one step in a chain:
// LinkUIControlBindingTypes, defined beside the controls' binding records, calls
// LinkUIWidgetBindingTypes in turn. A linker takes an object file out of a static library only
// when something refers to a symbol in it, and nothing else here names the binding classes, so
// dropping this call could leave them out of a program with no error at build time. For the same
// reason each of these functions has to stay in the same source file as the records it stands for.
void LinkUIControlTypes() { LinkUIControlBindingTypes(); }

}  // namespace rt::ui
