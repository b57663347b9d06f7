/*
 * Carries the behaviour common to the windows that make items and leaves the checks and the
 * request to the deriving class. BindMake puts a make context's product and materials into the
 * widgets, and FinishSetUp shows the context, begins the UI mode and refreshes. Button handlers
 * pass their work on to QmCraftingMakeShared or, for the list and the step guide, to
 * CDCraftingWindowAsks. The make count is not stored here but read from the slider when asked for.
 */
#include "ui/windows/crafting/qm_craft_make_window.h"

#include <string>

#include "runtime/engine/message_names.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_common_item_info.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_borrowed_context.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/windows/crafting/qm_crafting_item_slot_widget.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "ui/windows/crafting/qm_crafting_make_shared.h"

using namespace Quenmar::GameData;

// One list feeds the name table, its registration and the constructor's binding, so the three stay
// in step when a handler is added.
#define QM_UI_CRAFT_MAKE_METHODS(X)                                                                             \
  X(OnButton_MakeItem) X(OnButton_AddMakeCount) X(OnButton_MinusMakeCount) X(OnChanged_SetMakeCountValue)       \
  X(OnButton_LackMatertal) X(OnButton_ExpLimitAlarm) X(OnButton_ShowItemInfo) X(OnButton_SetFavorite)           \
  X(OnButton_BackToCraftingSelect) X(OnButton_Close) X(OnButton_MoveOrignCrafting) X(OnButton_MoveCurrentCrafting)
RT_MESSAGE_NAMES(QmUICraftMakeMessages, QM_UI_CRAFT_MAKE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CRAFT_MAKE_METHODS)

QmCraftMakeWindow::QmCraftMakeWindow(eQmUIMode makeMode) : m_makeMode(makeMode) {
  RT_MESSAGE_METHODS(QmUICraftMakeMessages, QM_UI_CRAFT_MAKE_METHODS);
}

QmCraftMakeWindow::~QmCraftMakeWindow() = default;

// m_TopDataInfo is read once, when the widget is made. It must be set before the first call, or
// the widget keeps an empty slot.
QmCraftingItemSlotWidget& QmCraftMakeWindow::TopWidget() {
  if (!TopInfo) TopInfo = std::make_shared<CDCommonItemInfo>();
  if (!m_topWidget) m_topWidget = std::make_unique<QmCraftingItemSlotWidget>(m_TopDataInfo.Get());
  return *m_topWidget;
}

void QmCraftMakeWindow::BindMake(CDCraftingMake& make) {
  // TopInfo is passed by reference, so Bind sees the object that TopWidget() may have just
  // created.
  TopWidget().Bind(TopInfo);
  // The choice rests on the object pointer alone: an object whose own row is null is not replaced
  // by the list's row.
  make.SetCraftingObjectInfo(CraftingObject ? CraftingObject->ItemData() : CDCraftingWindowAsks::Get().ItemDataByCraftingObjectItemId());
  QmCraftingMakeShared::BindMaterialSlots(m_ItemMaterialSlots, make.ItemMaterialSlotList);
  QmCraftingMakeShared::BindMaterialSlots(m_CraftingRareSlots, make.CraftingRareSlotList);
}

void QmCraftMakeWindow::FinishSetUp(CDCraftingMake& make, bool opening, bool setRecipeCrafting, bool IsRecipeCrafting) {
  SetContext(QmBorrowedContext(&make));
  // Has to come before the mode begins, because BeginMakeMode is told the mark that make holds by
  // then. When setRecipeCrafting is false the earlier mark stays.
  if (setRecipeCrafting) make.SetIsRecipeCrafting(IsRecipeCrafting);
  if (opening) QmCraftingMakeShared::BeginMakeMode(m_makeMode, make.IsRecipeCrafting());
  if (QmUIChildWidgetAlign* align = m_Align.Get()) align->ReAlign();
  if (rt::ui::UIToggle* toggle = m_BuffTooltipToggle.Get()) toggle->Set(false, false);
  // Comes last so that the refresh works on the context and the mark set above.
  EventExecuteUpdateInfo();
}

int32_t QmCraftMakeWindow::GetCurrentMakeCount() const { return QmCraftingMakeShared::SliderCount(m_CountSlider.Get()); }
void QmCraftMakeWindow::OnButton_AddMakeCount() { QmCraftingMakeShared::StepSlider(m_CountSlider.Get(), 1); }
void QmCraftMakeWindow::OnButton_MinusMakeCount() { QmCraftingMakeShared::StepSlider(m_CountSlider.Get(), -1); }

void QmCraftMakeWindow::OnButton_LackMatertal() {
  // When CheckLimitCount() returns false, this handler adds no message of its own.
  if (CheckLimitCount()) QmString::MsgBox(Ref_MessageBox::Craft_Failed);
}

void QmCraftMakeWindow::OnButton_ExpLimitAlarm() { QmString::MsgBox(Ref_MessageBox::CraftingExp_Limit_Alarm); }

void QmCraftMakeWindow::OnButton_Close() { QmCraftingMakeShared::Close(m_makeMode); }
void QmCraftMakeWindow::OnButton_MoveOrignCrafting() { CDCraftingWindowAsks::Get().MoveStep(false); }
void QmCraftMakeWindow::OnButton_MoveCurrentCrafting() { CDCraftingWindowAsks::Get().MoveStep(true); }

// The tutorial's craft is of one fixed count.
void QmCraftMakeWindow::OnShowAfter() { QmCraftingMakeShared::LockSliderInTutorial(m_CountSlider.Get()); }

void QmCraftMakeWindow::OnHideBefore() { CDCraftingWindowAsks::Get().OffCurrentSlot(); }

// The recipe mark is read at the moment of hiding and decides whether the field characters come
// back, so the context must still hold it then.
void QmCraftMakeWindow::OnHideAfter() { QmCraftingMakeShared::OnHidden(m_makeMode, MakeContext().IsRecipeCrafting()); }
