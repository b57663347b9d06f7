/*
 * Shows the voyage's avatar tooltip, buff tooltip and badge list. A tooltip's ShowTooltipInfo sets
 * what the window follows, fills in its content, tells the outside-touch watcher that it opened,
 * and then shows the window. OnShowAfter fits the shown tooltip to the camera view and lays its
 * content out again. The badge list shows itself first and then builds its rows from the grade
 * table. The method lists near the top pair with the registrations in the constructors, so a new
 * button handler has to be added to its list as well.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "context/character/cd_avatar.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_expedition_popup_list.h"

using Quenmar::GameData::DBC_VoyGradeDesc;

RT_RECORD(QmUIWindowVoyageTooltip, QmUIWindowToolTip, RT_FIELD(m_align))
RT_RECORD(QmUIWindowVoyageTooltipBuff, QmUIWindowToolTip, RT_FIELD(m_align), RT_FIELD(noBuff), RT_FIELD(buffItems),
          RT_FIELD(buffLabels))
RT_RECORD(QmUIWindowVoyBadgeListPopup, QmUIWindow, RT_FIELD(m_scrollView))
QM_UI_WINDOW_REGISTER(WindowVoyageTooltip, Voyage_Tooltip, QmUIWindowVoyageTooltip)
QM_UI_WINDOW_REGISTER(WindowVoyageTooltipBuff, Voyage_TooltipBuff, QmUIWindowVoyageTooltipBuff)
QM_UI_WINDOW_REGISTER(WindowVoyageBadgePopup, Voyage_Badge, QmUIWindowVoyBadgeListPopup)

#define QM_UI_VOYAGE_TOOLTIP_METHODS(X) X(OnButton_Info) X(CloseTooltoip)
RT_MESSAGE_NAMES(QmUIVoyageTooltipMessages, QM_UI_VOYAGE_TOOLTIP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_VOYAGE_TOOLTIP_METHODS)

#define QM_UI_VOYAGE_BUFF_TOOLTIP_METHODS(X)                                                              \
  X(OnButton_1) X(OnButton_2) X(OnButton_3) X(OnButton_4) X(OnButton_5) X(OnButton_6) X(OnButton_7) \
  X(OnButtonDetail) X(CloseTooltoip)
RT_MESSAGE_NAMES(QmUIVoyageBuffTooltipMessages, QM_UI_VOYAGE_BUFF_TOOLTIP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_VOYAGE_BUFF_TOOLTIP_METHODS)

#define QM_UI_VOYAGE_BADGE_METHODS(X) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIVoyageBadgeMessages, QM_UI_VOYAGE_BADGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_VOYAGE_BADGE_METHODS)

namespace {

void SetActive(const rt::Ref<rt::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// Restricted to the camera view and its content re-laid after it shows.
void FitShown(QmUIWindow& tooltip, QmUIChildWidgetAlign* align) {
  // Called from both OnShowAfter methods, once the base class has done its own part. A window
  // without an align widget is still restricted to the view.
  tooltip.SetRestrictInCamera(tooltip.MyTransform(), false);
  if (align) align->ReAlign();
}

}  // namespace

// ---- The avatar tooltip

QmUIWindowVoyageTooltip::QmUIWindowVoyageTooltip() {
  RT_MESSAGE_METHODS(QmUIVoyageTooltipMessages, QM_UI_VOYAGE_TOOLTIP_METHODS);
}
QmUIWindowVoyageTooltip::~QmUIWindowVoyageTooltip() = default;

void QmUIWindowVoyageTooltip::ShowTooltipInfo(const std::shared_ptr<CDAvatar>& avatar, rt::Transform* follow,
                                              int32_t option, rt::ui::UIWidget::Pivot pivot) {
  SetFollowTrans(follow, static_cast<eQmUITooltipOption>(option), pivot);
  // Stored before ShowWindow so that avatar() already answers while the window's show steps run.
  mPet = avatar;
  outside_.Opened();
  ShowWindow();
}

void QmUIWindowVoyageTooltip::OnShowAfter() {
  QmUIWindowToolTip::OnShowAfter();
  FitShown(*this, m_align.Get());
}

void QmUIWindowVoyageTooltip::OnHideBefore() {
  QmUIWindowToolTip::OnHideBefore();
  // Drops the tooltip's share of the avatar, so avatar() is null from here until the next
  // ShowTooltipInfo.
  mPet = nullptr;
}

void QmUIWindowVoyageTooltip::OnButton_Info() {
  // The presets are dressed in the dress room's preset scene.
  QmUIMode::Begin(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
  // The mode is begun before its window is asked for. Without a window manager the mode still
  // changes and the tooltip still closes.
  if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->ShowWindow(eQmWindowType::Avatar_Preset, true);
  CloseTooltoip();
}

void QmUIWindowVoyageTooltip::CloseTooltoip() {
  // The check makes a repeated close do nothing, for instance when a button closes a tooltip that
  // is already hidden.
  if (IsShowWindow()) CloseWindow();
}

// ---- The buff tooltip

QmUIWindowVoyageTooltipBuff::QmUIWindowVoyageTooltipBuff() {
  RT_MESSAGE_METHODS(QmUIVoyageBuffTooltipMessages, QM_UI_VOYAGE_BUFF_TOOLTIP_METHODS);
}
QmUIWindowVoyageTooltipBuff::~QmUIWindowVoyageTooltipBuff() = default;

void QmUIWindowVoyageTooltipBuff::ShowTooltipInfo(rt::Transform* follow, int32_t option, rt::ui::UIWidget::Pivot pivot,
                                                  const std::vector<std::string>& buffNames) {
  SetFollowTrans(follow, static_cast<eQmUITooltipOption>(option), pivot);
  SetActive(noBuff, buffNames.empty());
  // Walks the rows, not the names, so rows left over from an earlier avatar are hidden again. With
  // two names and seven rows, rows 0 and 1 are shown and rows 2 to 6 are switched off; with no
  // names every row is off and noBuff is on.
  for (size_t i = 0; i < buffItems.size(); ++i) {
    const bool shown = i < buffNames.size();
    SetActive(buffItems[i], shown);
    // buffLabels may be shorter than buffItems or hold empty entries; such a row is shown with its
    // text untouched.
    if (shown && i < buffLabels.size() && buffLabels[i]) buffLabels[i]->SetText(buffNames[i]);
  }
  outside_.Opened();
  ShowWindow();
}

void QmUIWindowVoyageTooltipBuff::OnShowAfter() {
  QmUIWindowToolTip::OnShowAfter();
  FitShown(*this, m_align.Get());
}

void QmUIWindowVoyageTooltipBuff::CloseTooltoip() {
  if (IsShowWindow()) CloseWindow();
}

// ---- The badge list

QmUIWindowVoyBadgeListPopup::QmUIWindowVoyBadgeListPopup() {
  RT_MESSAGE_METHODS(QmUIVoyageBadgeMessages, QM_UI_VOYAGE_BADGE_METHODS);
}
QmUIWindowVoyBadgeListPopup::~QmUIWindowVoyBadgeListPopup() = default;

void QmUIWindowVoyBadgeListPopup::OnShowWindow() {
  ShowWindow();
  // Rows are laid out after the window is shown, and again on each opening.
  UpdateScrollView();
}

void QmUIWindowVoyBadgeListPopup::UpdateScrollView() {
  const DBC_VoyGradeDesc::List* all = DBC_VoyGradeDesc::GetAll();
  // Without the table the rows and grade ids of the last layout stay as they were.
  if (!all) return;
  std::vector<const DBC_VoyGradeDesc*> grades;
  for (const DBC_VoyGradeDesc* row : *all)
    if (row) grades.push_back(row);
  // Sorts the local pointers. Rows with the same grade id keep their table order.
  std::stable_sort(grades.begin(), grades.end(), [](const auto* a, const auto* b) { return a->GradeId() < b->GradeId(); });
  // Refilled in the same loop as records, so entry i of both describes the same grade.
  m_shownGrades.clear();
  QmUILayoutScrollView::Records records;
  for (const DBC_VoyGradeDesc* row : grades) {
    m_shownGrades.push_back(row->GradeId());
    records.push_back(std::make_shared<QmUILayoutVoyExploreBadgeInfoSlot::SlotData>(row));
  }
  // m_items is a member and so keeps the layout items alive after this call.
  QmLayOutExpeditionPopupList(m_scrollView.Get(), records, m_items);
}

void QmUIWindowVoyBadgeListPopup::OnButton_Confirm() { CloseWindow(); }
