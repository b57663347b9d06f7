/*
 * Lets the player edit gender, birthday and birthday visibility of the own profile. Opening reads
 * the profile into the widgets and fills three scrolling pickers with text rows; saving turns the
 * centred rows back into numbers, checks them as a date and queues one request. The chosen gender
 * stays in the window until it is saved, while the visibility switch writes straight into the
 * shared profile, so closing has to put the value from opening back. The texts built on awake must
 * exist before the pickers are filled.
 */
#include "ui/windows/social/qm_ui_window_popup_edit.h"

#include <charconv>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/qm_time_system.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_text_slot.h"

RT_RECORD(QmUIWindowPopupEdit, QmUIWindow, RT_FIELD(YearLayout), RT_FIELD(MonthLayout), RT_FIELD(DayLayout),
          RT_FIELD(m_ShowBirthDayWidget), RT_FIELD(m_SelectBgWidget), RT_FIELD(m_maleToggledObject),
          RT_FIELD(m_femaleToggledObject), RT_FIELD(m_genderToggledObject))
QM_UI_WINDOW_REGISTER(WindowProfileEdit, Profile_Edit, QmUIWindowPopupEdit)

#define QM_UI_POPUP_EDIT_METHODS(X) \
  X(OnClick_GenderTab) X(OnButton_ChangeShowBirthday) X(OnButton_Edit) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPopupEditMessages, QM_UI_POPUP_EDIT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_POPUP_EDIT_METHODS)

namespace {

using TextRow = QmUILayoutTextSlot::TextData;
constexpr int kBlankRows = 2;

// Null when there is no user or the user has no profile; each caller handles that itself.
CDProfile* Me() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

// The number a picker's centred row shows; 0 for none, a blank row or a text that is no number.
int CentredNumber(QmUILayoutScrollView* picker) {
  // The row is read through its draw data, so a centred row of another data type gives 0 as well.
  QmUILayoutDrawItem* row = picker ? picker->GetCenterLayoutItem() : nullptr;
  auto* data = row ? dynamic_cast<TextRow*>(row->OwnerDrawData().get()) : nullptr;
  if (!data) return 0;
  int value = 0;
  const std::string& t = data->Text;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text must be digits of one number: "12" gives 12, while "" fails to parse and "12a"
  // stops early, so both give 0. IsValidDate refuses 0 in each position, which makes it usable as
  // "nothing chosen".
  return ec == std::errc() && end == t.data() + t.size() ? value : 0;
}

// Two blank rows on each side let the first and last values reach the picker's centre.
void FillPicker(QmUILayoutScrollView* picker, const std::vector<std::string>& values, const std::string& focus,
                std::vector<std::shared_ptr<QmUILayoutItem>>& items) {
  // Emptied before the null check, so a missing picker leaves no items from an earlier showing
  // behind.
  items.clear();
  if (!picker) return;
  // Twelve months become 16 rows, two blank, twelve numbered and two blank, so "1" sits at row
  // index 2.
  QmUIWindowPopupEdit::Records rows;
  for (int i = 0; i < kBlankRows; ++i) rows.push_back(std::make_shared<TextRow>(""));
  for (const std::string& v : values) rows.push_back(std::make_shared<TextRow>(v));
  for (int i = 0; i < kBlankRows; ++i) rows.push_back(std::make_shared<TextRow>(""));
  picker->ClearLayout(false);
  picker->AutolayoutItemPrefabNum = 0;
  if (auto laid = picker->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows)) items = *laid;
  picker->RefreshScrollView(true, false);
  for (const auto& item : items) {
    auto* row = item ? dynamic_cast<TextRow*>(item->mDrawData().get()) : nullptr;
    // The first matching row is centred and the search ends. The focus text is made from a number
    // and is never empty, so it cannot match a blank row. When no row matches, no focus is set
    // here.
    if (row && row->Text == focus) {
      picker->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      break;
    }
  }
}

}  // namespace

QmUIWindowPopupEdit::QmUIWindowPopupEdit() { RT_MESSAGE_METHODS(QmUIPopupEditMessages, QM_UI_POPUP_EDIT_METHODS); }

QmUIWindowPopupEdit* QmUIWindowPopupEdit::Get() { return QmUIMode::WindowProfileEdit(); }

// Taken in UTC, the same kind of time the chosen birthday is built with.
int QmUIWindowPopupEdit::CurrentYear() { return QmTimeSystem::UtcNow().Year(); }

bool QmUIWindowPopupEdit::IsValidDate(int year, int month, int day) {
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian leap rule: 2000 is divisible by 400 and takes 29 February, 1900 is divisible by 100
  // but not by 400 and does not. The month was checked above, so the index into kDays stays within
  // 0 to 11.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

void QmUIWindowPopupEdit::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  const int year = CurrentYear();
  YearText.clear();
  // Both ends are included, so there are 151 years in rising order: in 2024 the list would run
  // from 1874 to 2024.
  for (int y = year - YEAR_DEPTH; y <= year; ++y) YearText.push_back(std::to_string(y));
  MonthText.clear();
  for (int m = 1; m <= 12; ++m) MonthText.push_back(std::to_string(m));
  // Every month offers the days of January: an impossible date is refused on saving.
  DayText.clear();
  for (int d = 1; d <= 31; ++d) DayText.push_back(std::to_string(d));
}

// Everything is filled from the profile before the window shows. Without a profile the gender is
// None and the birthday counts as hidden.
void QmUIWindowPopupEdit::ShowProfileEditWindow() {
  CDProfile* me = Me();
  m_CurrentGender = me ? static_cast<eQmGenderTab>(me->Gender()) : eQmGenderTab::None;
  RefreshGender();
  RefreshBirthdayWidgets();
  FillPickers();
  // Kept as the value to go back to, since the switch changes the profile at once and
  // OnButton_Close needs the state from before.
  OrignShowBirthday = me && me->ShowBirthday();
  ShowWindow(this);
}

void QmUIWindowPopupEdit::RefreshGender() {
  // One look per gender, each set on or off on every call, so the previous choice is switched off
  // in the same pass. A value outside these three would switch all of them off.
  const std::pair<rt::ui::UIToggledObjects*, eQmGenderTab> looks[] = {
      {m_maleToggledObject.Get(), eQmGenderTab::Male},
      {m_femaleToggledObject.Get(), eQmGenderTab::FeMale},
      {m_genderToggledObject.Get(), eQmGenderTab::None}};
  for (const auto& [look, gender] : looks)
    if (look) look->SetActive(m_CurrentGender == gender, true);
}

void QmUIWindowPopupEdit::UpdateGenderTabByType(eQmGenderTab gender) {
  // Pressing the tab that is already chosen leaves the looks untouched.
  if (gender == m_CurrentGender) return;
  m_CurrentGender = gender;
  RefreshGender();
}

void QmUIWindowPopupEdit::OnClick_GenderTab() {
  // The handler receives no argument, so the pressed tab is found through the current button.
  // Outside a button event, or on a button without the gender handler component, the choice stays
  // as it is.
  rt::ui::UIButton* button = rt::ui::UIButton::current;
  if (!button) return;
  if (auto* tab = button->GetGameObject()->GetComponent<QmUIEditGenderHandler>()) UpdateGenderTabByType(tab->m_TabType);
}

void QmUIWindowPopupEdit::RefreshBirthdayWidgets() {
  CDProfile* me = Me();
  const bool shown = me && me->ShowBirthday();
  // The two groups are opposites: this widget is active while the birthday is hidden, and the
  // m_SelectBgWidget objects while it is shown.
  QmUtil::SetActive(m_ShowBirthDayWidget.Get(), !shown);
  for (const auto& widget : m_SelectBgWidget) QmUtil::SetActive(widget.Get(), shown);
}

void QmUIWindowPopupEdit::FillPickers() {
  CDProfile* me = Me();
  // Starting date when no birthday is shown: 1 January, 25 years back, so 1999 in 2024. That lies
  // well inside the 150 years listed, so the year picker finds its row.
  std::string year = std::to_string(CurrentYear() - DEFAULT_BEFORE_YEAR), month = "1", day = "1";
  if (me && me->ShowBirthday()) {
    // The texts must be formed exactly as in OnAwakeUI, without leading zeros, because FillPicker
    // compares strings: March is "3", not "03".
    year = std::to_string(me->Birthday.Year());
    month = std::to_string(me->Birthday.Month());
    day = std::to_string(me->Birthday.Day());
  }
  FillPicker(YearLayout.Get(), YearText, year, YearDrawItems);
  FillPicker(MonthLayout.Get(), MonthText, month, MonthDrawItems);
  FillPicker(DayLayout.Get(), DayText, day, DayDrawItems);
}

void QmUIWindowPopupEdit::OnButton_ChangeShowBirthday() {
  // Changes the profile in memory only; the server learns of it through OnButton_Edit. The pickers
  // keep their position, since only the widgets are refreshed.
  if (CDProfile* me = Me()) me->SetShowBirthday(!me->ShowBirthday());
  RefreshBirthdayWidgets();
}

std::optional<rt::DateTime> QmUIWindowPopupEdit::ChosenBirthday() {
  CDProfile* me = Me();
  if (!me) return std::nullopt;
  // A hidden birthday is sent as stored, so hiding it never overwrites it.
  if (!me->ShowBirthday()) return me->Birthday;
  // The reads need no checks of their own, because a missing picker or a blank centre gives 0 and
  // fails the date check. 31 April is selectable and ends here too, as April has 30 days.
  const int year = CentredNumber(YearLayout.Get()), month = CentredNumber(MonthLayout.Get()),
            day = CentredNumber(DayLayout.Get());
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return rt::DateTime(year, month, day, rt::DateTimeKind::Utc);
}

void QmUIWindowPopupEdit::OnButton_Edit() {
  CDProfile* me = Me();
  if (!me) return;
  const std::optional<rt::DateTime> birthday = ChosenBirthday();
  // The profile is known to exist here, so an empty result can only mean that the centred rows
  // make no date. The window stays open for another try.
  if (!birthday) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgBirthdayError);
    return;
  }
  // Gender, birthday and visibility travel together, so a change to one of them also sends the
  // current values of the others.
  QmTask::Get()->Request(
      QmNamedRoutine{"QmRequest._Edit_Info", QmRequestProfile::_Edit_Info(static_cast<int32_t>(m_CurrentGender),
                                                                          *birthday, me->ShowBirthday())},
      false, {}, 100, 0);
}

void QmUIWindowPopupEdit::OnButton_Close() {
  // Undoes the switch in the profile when the player leaves without saving. The gender needs no
  // such step, as it was only changed in the window.
  if (CDProfile* me = Me()) me->SetShowBirthday(OrignShowBirthday);
  CloseWindow();
}

void QmUIWindowPopupEdit::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // Uses the value captured on opening, which gives the same state as RefreshBirthdayWidgets gave
  // before the window showed.
  QmUtil::SetActive(m_ShowBirthDayWidget.Get(), !OrignShowBirthday);
}

void QmUIWindowPopupEdit::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // The window drops its own shared references to the rows before the pickers clear their layouts.
  // ShowProfileEditWindow fills both again.
  YearDrawItems.clear();
  MonthDrawItems.clear();
  DayDrawItems.clear();
  for (QmUILayoutScrollView* picker : {YearLayout.Get(), MonthLayout.Get(), DayLayout.Get()})
    if (picker) picker->ClearLayout(true);
}
