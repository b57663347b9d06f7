#pragma once
// The own profile's gender and birthday, and whether others see the birthday: three date
// pickers, the gender tabs and the publicity switch. Saving sends the profile; the reply stores
// it and hides the window.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/date_time.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIToggledObjects;
}  // namespace rt::ui
class QmUILayoutScrollView;

class QmUIWindowPopupEdit : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupEdit);
  QmUIWindowPopupEdit();

  static constexpr int YEAR_DEPTH = 150;
  static constexpr int DEFAULT_BEFORE_YEAR = 25;
  static constexpr int32_t kMsgBirthdayError = 7106;
  using Records = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;

  eQmGenderTab m_CurrentGender = eQmGenderTab::None;
  rt::Ref<QmUILayoutScrollView> YearLayout, MonthLayout, DayLayout;
  rt::Ref<rt::GameObject> m_ShowBirthDayWidget;
  std::vector<rt::Ref<rt::GameObject>> m_SelectBgWidget;
  rt::Ref<rt::ui::UIToggledObjects> m_maleToggledObject, m_femaleToggledObject, m_genderToggledObject;
  bool OrignShowBirthday = false;
  std::vector<std::string> YearText, MonthText, DayText;
  std::vector<std::shared_ptr<QmUILayoutItem>> YearDrawItems, MonthDrawItems, DayDrawItems;

  // The window, made on first use; none without the window manager.
  static QmUIWindowPopupEdit* Get();

  void ShowProfileEditWindow();
  void UpdateGenderTabByType(eQmGenderTab gender);
  // A gender tab: its QmUIEditGenderHandler names the gender.
  void OnClick_GenderTab();
  void OnButton_ChangeShowBirthday();
  void OnButton_Edit();
  void OnButton_Close();

  // The birthday saving sends: the pickers' centred date while the birthday shows (none when
  // that is no date), the stored one while it is hidden.
  std::optional<rt::DateTime> ChosenBirthday();
  // Whether year, month and day make a date of the Gregorian calendar (from year 1).
  static bool IsValidDate(int year, int month, int day);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void RefreshGender();
  void RefreshBirthdayWidgets();
  void FillPickers();
  static int CurrentYear();
};
