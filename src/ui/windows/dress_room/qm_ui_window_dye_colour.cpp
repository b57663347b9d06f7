/*
 * Shows colours in two small windows: a tooltip for one colour or a dye potion, and a popup for a
 * pair of colour ids. The tooltip fills the shared CDTooltipString first, then places its arrows
 * and shows itself. For a potion with plain colours, it steps through them on a timer driven by
 * the per-frame update until it is hidden. The popup instead listens for colour requests raised
 * elsewhere and builds a fresh context for each. Both are found through the window manager's
 * table, by window type.
 */
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/character/cd_dye.h"
#include "context/util/qm_util_look.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowTooltipDyeColor, QmUIWindowToolTip, RT_FIELD(WidgetAlign), RT_FIELD(DyeColor), RT_FIELD(CustomColor),
          RT_FIELD(m_boardObject), RT_FIELD(m_arrowObject), RT_FIELD(m_arrowOutlineObject), RT_FIELD(m_ArrowSize),
          RT_FIELD(ChangeTime))
QM_UI_WINDOW_REGISTER(WindowTooltipDyeColor, ToolTip_DyeColor, QmUIWindowTooltipDyeColor)
RT_RECORD(QmUIWindowPopupColorInfo, QmUIWindow, RT_FIELD(m_TooltipWidget))
QM_UI_WINDOW_REGISTER(WindowColorInfo, popup_color_info, QmUIWindowPopupColorInfo)

QmUIWindowTooltipDyeColor::QmUIWindowTooltipDyeColor() = default;

namespace {
// Gives null when the manager or the table row is missing, or when the window there is not a T, so
// callers must check the result.
template <class T>
T* Made(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* row = mgr ? mgr->GetWindowData(type) : nullptr;
  return row ? dynamic_cast<T*>(row->Inst()) : nullptr;
}
}  // namespace

QmUIWindowTooltipDyeColor* QmUIWindowTooltipDyeColor::Current() {
  return Made<QmUIWindowTooltipDyeColor>(eQmWindowType::ToolTip_DyeColor);
}
QmUIWindowPopupColorInfo* QmUIWindowPopupColorInfo::Current() {
  return Made<QmUIWindowPopupColorInfo>(eQmWindowType::popup_color_info);
}

void QmUIWindowTooltipDyeColor::Pin(rt::Transform* target, bool enableTouchHider) {
  // The tooltip follows its target and is kept inside the camera view. The touch hider is added on
  // request.
  eQmUITooltipOption options =
      eQmUITooltipOption::Follow | eQmUITooltipOption::Pivot | eQmUITooltipOption::RestrictInCamera;
  if (enableTouchHider) options = options | eQmUITooltipOption::TouchHider;
  SetFollowTrans(target, options, rt::ui::UIWidget::Pivot::Bottom);
}

void QmUIWindowTooltipDyeColor::Realign() {
  if (QmUIChildWidgetAlign* align = WidgetAlign.Get()) align->ReAlign();
}

void QmUIWindowTooltipDyeColor::ShowTooltip(const DBC_ColorListData* color, rt::Vector3, rt::Transform* target,
                                            bool enableTouchHider) {
  // A missing colour leaves the tooltip exactly as it was. The position argument is unused, as Pin
  // places the window by its target.
  if (!color) return;
  Pin(target, enableTouchHider);
  CDTooltipString* text = CDTooltipString::Get();
  const bool multi = color->CustomColorsCnt() > 0;
  text->InitString(color->Name());
  text->SetIsCustomColor(multi);
  if (CustomColor) CustomColor->SetCustomColor(color, false);
  // Dropping the list stops a potion shown earlier from painting its colours over this one: the
  // cycle may still tick, but finds nothing to show.
  DyeColorIds.reset();
  if (DyeColor) {
    // The single swatch is hidden for a colour made of several custom colours, which the
    // CustomColor display shows instead.
    DyeColor->GetGameObject()->SetActive(!multi);
    DyeColor->SetColor(QmUtil::GetColorById(color->ColorId(), 0));
  }
  UpdateArrowTransPosition();
  QmUIWindow::ShowWindow(this);
  Realign();
}

void QmUIWindowTooltipDyeColor::ShowTooltipColor(const DBC_ItemData* potion, rt::Vector3, rt::Transform* target,
                                                 bool enableTouchHider) {
  Pin(target, enableTouchHider);
  CDTooltipString* text = CDTooltipString::Get();
  text->InitString(potion ? potion->Name() : std::string());
  DyeColorIds.reset();
  text->SetIsCustomColor(false);
  // The first colour in the potion's list that has custom colours wins and is shown alone. With
  // ids 3, 8 and 9, where 8 is the first such colour, the tooltip shows 8 and does not cycle. If
  // there is none, the whole list is kept for cycling.
  const DBC_ColorListData* multi = nullptr;
  if (potion)
    for (int32_t id : potion->DyeColorIdListArray) {
      const DBC_ColorListData* colour = DBC_ColorListData::GetData(id, false);
      if (colour && colour->CustomColorsCnt() > 0) {
        multi = colour;
        break;
      }
    }
  if (multi) {
    text->SetIsCustomColor(true);
    if (CustomColor) CustomColor->SetCustomColor(multi, false);
  } else {
    if (CustomColor) CustomColor->SetCustomColor(nullptr, false);
    if (DyeColor) DyeColor->GetGameObject()->SetActive(true);
    if (potion) DyeColorIds = potion->DyeColorIdListArray;
  }
  UpdateArrowTransPosition();
  QmUIWindow::ShowWindow(this);
  // One cycle at a time: showing again starts over from the first colour.
  cycling_ = true;
  counter_ = 0;
  // Zero means a step is due at once, so the call below paints the first colour without waiting
  // for the next frame.
  nextStep_ = 0;
  UpdateColorCycle(rt::Time::Time());
  Realign();
  EventExecuteUpdateInfo();
}

// Shows one colour per ChangeTime and wraps at the end of the list: with three ids the positions
// run 0, 1, 2, 0. With ChangeTime at 0.5, a step at time 10 makes the next one due at 10.5.
void QmUIWindowTooltipDyeColor::UpdateColorCycle(float now) {
  if (!cycling_ || (nextStep_ != 0 && now < nextStep_)) return;
  if (DyeColorIds && !DyeColorIds->empty()) {
    const size_t at = static_cast<size_t>(counter_) % DyeColorIds->size();
    const int32_t id = (*DyeColorIds)[at];
    // An id without a table row leaves the previous colour on screen for that step, while the
    // counter still moves on, so one bad id cannot stall the cycle.
    if (DBC_ColorListData::GetData(id, false) && DyeColor) DyeColor->SetColor(QmUtil::GetColorById(id, 0));
    counter_ = static_cast<int32_t>((at + 1) % DyeColorIds->size());
  }
  Realign();
  // Counted from the current time and not from the missed deadline, so a long frame causes one
  // step and no burst of catching up.
  nextStep_ = now + ChangeTime;
}

bool QmUIWindowTooltipDyeColor::RestrictRect(rt::Transform*, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max) {
  // The bounds come from the board object, whatever transform is passed in, so it is the board
  // that is kept on screen.
  return BoardWorldBounds(m_boardObject.Get(), ignoreRoot, min, max);
}

void QmUIWindowTooltipDyeColor::UpdateArrowTransPosition() {
  PlaceArrows(m_boardObject.Get(), m_ArrowSize, m_arrowObject.Get(), m_arrowOutlineObject.Get());
}

void QmUIWindowTooltipDyeColor::OnShowAfter() {
  QmUIWindowToolTip::OnShowAfter();
  // Binds the shared text object that ShowTooltip and ShowTooltipColor have already filled before
  // showing the window.
  SetContext(CDTooltipString::Shared());
  SetRestrictInCamera();
}

void QmUIWindowTooltipDyeColor::OnHideBefore() {
  QmUIWindowToolTip::OnHideBefore();
  // Lets go of the target and stops the cycle, so a hidden tooltip neither follows an object nor
  // steps its colours.
  TargetTrans = nullptr;
  cycling_ = false;
}

void QmUIWindowTooltipDyeColor::OnUpdateUI() {
  QmUIWindowToolTip::OnUpdateUI();
  // The arrows are placed again each frame while following, because the board moves with its
  // target.
  if (IsFollow()) UpdateArrowTransPosition();
  UpdateColorCycle(rt::Time::Time());
}

// The subscription is made once on waking and kept in m_ShowAsk. Its callback uses this window
// directly, so the connection must not outlive it.
void QmUIWindowPopupColorInfo::OnAwakeUI() {
  // Colours asked from below the windows, shown or hidden.
  m_ShowAsk = QmColorInfoAsks().OnAsked().Connect(
      [this](const QmColorInfoAsk& ask) { SetPopupColorInfo(ask.uiWorldPos, ask.colorId, ask.colorIdB); });
}

void QmUIWindowPopupColorInfo::SetPopupColorInfo(rt::Vector3 uiWorldPos, int32_t colorId, int32_t colorId_B) {
  // The object is switched on first because a request may arrive while the popup is hidden.
  GetGameObject()->SetActive(true);
  auto info = std::make_shared<CDPopupColorInfo>(colorId, colorId_B);
  if (rt::ui::UIWidget* w = m_TooltipWidget.Get()) {
    rt::Transform* t = w->GetGameObject()->GetTransform();
    // Takes x and y from the request but keeps the widget's own z, so its depth does not change.
    t->SetPosition({uiWorldPos.x, uiWorldPos.y, t->Position().z});
  }
  SetContext(info);
  EventExecuteUpdateInfo();
  QmUIWindow::ShowWindow(this);
}
