#pragma once
// The window of one message box: a text and one, two or three buttons laid out by the box's
// kind; a press returns its answer through the callback and closes the box. Boxes come from the
// common UI's pool, which registers and stacks them; a box goes back when it has hidden.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/tables/ref_free_bundle_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIBackButtonHandler;
class QmUIGlobalCommon;
namespace rt::ui {
class UIButton;
class UILabel;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_MessageBox;
class DBC_FreeBundleString;
}  // namespace Quenmar::GameData

class QmUIMessageBox : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIMessageBox);
  using Ref_MessageBox = Quenmar::GameData::Ref_MessageBox;
  using Ref_FreeBundleString = Quenmar::GameData::Ref_FreeBundleString;
  using Kind = Quenmar::GameData::Type_MessageBoxKind;
  using Result = Quenmar::GameData::Type_MessageBoxResult;
  using OnDelegateEvenHandler = std::function<void(QmUIMessageBox* box, Result result)>;

  // Template data.
  rt::Ref<rt::ui::UILabel> m_MessageText;
  rt::Ref<rt::ui::UIButton> m_Type1_Button_Ok, m_Type2_Button_Ok, m_Type2_Button_Cancel, m_Type2_Button_Close;
  // The back-key buttons inside the box (inactive ones too), switched off while the box ignores
  // the back key.
  std::vector<rt::Ref<QmUIBackButtonHandler>> BackButtonHandlers;

  int KeyDepth() const { return m_KeyDepth; }
  Ref_MessageBox CurrentMessageBoxID() const { return m_CurrentMessageBoxID; }
  Kind CurrentMessageBoxType() const { return m_CurrentMessageBoxType; }
  const std::string& CurrentOutputString() const { return m_CurrentOutputString; }
  Ref_FreeBundleString CurrentFreeBundleString = static_cast<Ref_FreeBundleString>(0);
  bool IgnoreBackButton() const { return m_IgnoreBackButton; }
  QmUIGlobalCommon* Owner() const { return m_UIProcessCommon; }

  int SetParent(QmUIGlobalCommon* common, int finalDepth);
  // Heard after each hide, once the box's own callback has run: the owner that stacks the box
  // takes it off its stack and back to its pool.
  rt::Sink<void(QmUIMessageBox*)> OnHiddenAfter() { return rt::Sink<void(QmUIMessageBox*)>(m_HiddenAfter); }

  // `formattedText`, when given, is the row's text as the lookup already formatted it.
  bool Show(const Quenmar::GameData::DBC_MessageBox* row, OnDelegateEvenHandler fun,
            const std::vector<std::string>& insertParams, const std::string& addString = {},
            const std::string* formattedText = nullptr);
  bool Show(const Quenmar::GameData::DBC_FreeBundleString* row, OnDelegateEvenHandler fun,
            const std::vector<std::string>& insertParams, const std::string& addString = {},
            const std::string* formattedText = nullptr);
  // The full forms; `formattedText`, when given, is the text already formatted by the lookup.
  bool Show(Ref_MessageBox id, Kind kind, const std::string& outputString, const std::string& addString,
            const std::string& okyesText, const std::string& noText, const std::string& cancelText,
            bool ignoreBackButton, OnDelegateEvenHandler fun, const std::vector<std::string>& insertParams,
            const std::string* formattedText = nullptr);
  bool Show(Ref_FreeBundleString id, Kind kind, const std::string& outputString, const std::string& addString,
            const std::string& okyesText, const std::string& noText, const std::string& cancelText,
            bool ignoreBackButton, OnDelegateEvenHandler fun, const std::vector<std::string>& insertParams,
            const std::string* formattedText = nullptr);
  bool ShowMessageBox(bool ignoreBackButton, const std::string& okyesText, const std::string& noText,
                      const std::string& cancelText, OnDelegateEvenHandler fun);

  void OnButtonOk() { SendResult(Result::OkYes); }
  void OnButtonNo() { SendResult(Result::No); }
  void OnButtonCancel() { SendResult(Result::Cancel); }
  void SendResult(Result result);
  void CloseMsgBox() { QmUIWindow::CloseWindow(this); }
  bool ExecuteBackButton();
  const std::string& MessageText() const;
  // Told once when the box has hidden (answered or not), then forgotten: the seam's box of a
  // box taken down without an answer ends there, so nothing waits on it for good.
  std::function<void()> OnHidden;
  const std::string& DefaultCaption(Result which) const;

 protected:
  void OnAwakeUI() override;
  void OnStartUI() override;
  void OnHideAfter() override;

 private:
  void SetButtonActive(rt::ui::UIButton* button, bool active, void (QmUIMessageBox::*del)(),
                       const std::string& childlabelText);
  void FillText(const std::string& id, const std::string& outputString, const std::string& addString,
                const std::vector<std::string>& insertParams, const std::string* formattedText);

  QmUIGlobalCommon* m_UIProcessCommon = nullptr;
  rt::Signal<void(QmUIMessageBox*)> m_HiddenAfter;
  int m_KeyDepth = 0;
  OnDelegateEvenHandler DelegateFunc;
  uint64_t delegateSerial = 0;
  std::string m_strButtonOk, m_strButtonCancel, m_strButtonNo;
  Ref_MessageBox m_CurrentMessageBoxID = Ref_MessageBox::Max;
  Kind m_CurrentMessageBoxType = Kind::None;
  std::string m_CurrentOutputString;
  bool m_IgnoreBackButton = false;
};
