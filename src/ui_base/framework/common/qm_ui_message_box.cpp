/*
 * Fills, shows and answers one pooled message box. The row forms of Show resolve the text and hand
 * it to the id forms, which record kind and identity, fill the label and call ShowMessageBox. That
 * call reads the recorded kind to wire the buttons, so the kind must be stored first. SendResult
 * delivers the answer to the stored callback, clears the identity and closes the box; OnHideAfter
 * later drops the remaining callbacks and announces that the box is hidden.
 */
#include "ui_base/framework/common/qm_ui_message_box.h"

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "foundation/debug/qm_debug.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/tables/message_box.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"

RT_RECORD(QmUIMessageBox, QmUIWindow, RT_FIELD(m_MessageText), RT_FIELD(m_Type1_Button_Ok), RT_FIELD(m_Type2_Button_Ok),
          RT_FIELD(m_Type2_Button_Cancel), RT_FIELD(m_Type2_Button_Close))
RT_COMPONENT(QmUIMessageBox)

using Quenmar::GameData::QmString;
using Quenmar::GameData::QmStringArgs;
using Kind = QmUIMessageBox::Kind;
using Result = QmUIMessageBox::Result;

namespace {

// The order is kept, so the first insert becomes argument 0; an empty list gives empty arguments.
QmStringArgs Args(const std::vector<std::string>& texts) {
  QmStringArgs args;
  for (const std::string& t : texts) args.emplace_back(t);
  return args;
}

}  // namespace

void QmUIMessageBox::OnAwakeUI() {
  using Quenmar::GameData::Ref_FreeBundleString;
  // Emptied first, so that running this again does not list a handler twice.
  BackButtonHandlers.clear();
  for (QmUIBackButtonHandler* h : GetGameObject()->GetComponentsInChildren<QmUIBackButtonHandler>(true))
    BackButtonHandlers.emplace_back(h);
  // These captions are cached for ShowMessageBox, which falls back on them when a caller gives an
  // empty caption. The English words stand in when the lookup finds no string.
  m_strButtonOk = QmString::Get(Ref_FreeBundleString::Button_Ok).value_or("OK");
  m_strButtonCancel = QmString::Get(Ref_FreeBundleString::Button_Cancel).value_or("Cancel");
  m_strButtonNo = QmString::Get(Ref_FreeBundleString::Button_No).value_or("No");
}

void QmUIMessageBox::OnStartUI() { GetTransform()->SetLocalScale(rt::Vector3::One()); }

void QmUIMessageBox::OnHideAfter() {
  // The callback runs from a local, so it may replace or clear OnHidden without destroying the
  // function being executed. The assignment after it leaves the member empty and also drops a
  // handler set during the call.
  if (auto hidden = std::move(OnHidden)) hidden();
  OnHidden = nullptr;
  // A pooled box must not answer a later caller's box with this caller's callback.
  DelegateFunc = nullptr;
  // Raised last: a listener that takes the box back for reuse finds both callbacks already
  // dropped.
  m_HiddenAfter.Raise(this);
}

// Numbers the panels on the box's own object upwards from finalDepth and returns the next free
// depth. With finalDepth 100 and two panels, they get 100 and 101 and the result is 102.
// m_KeyDepth therefore ends one past the last panel; with no panels it equals finalDepth.
int QmUIMessageBox::SetParent(QmUIGlobalCommon* common, int finalDepth) {
  m_KeyDepth = finalDepth;
  for (rt::ui::UIPanel* panel : GetGameObject()->GetComponents<rt::ui::UIPanel>()) panel->SetDepth(m_KeyDepth++);
  m_UIProcessCommon = common;
  return m_KeyDepth;
}

// The result is a reference, so a static empty string backs it when the template has no label.
const std::string& QmUIMessageBox::MessageText() const {
  static const std::string empty;
  return m_MessageText ? m_MessageText->text() : empty;
}

// Any result other than OkYes and No gets the Cancel caption.
const std::string& QmUIMessageBox::DefaultCaption(Result which) const {
  return which == Result::OkYes ? m_strButtonOk : which == Result::No ? m_strButtonNo : m_strButtonCancel;
}

void QmUIMessageBox::FillText(const std::string& id, const std::string& outputString, const std::string& addString,
                              const std::vector<std::string>& insertParams, const std::string* formattedText) {
  (void)id;
  // A template without a text label is accepted: the box can still open, just without text.
  if (!m_MessageText) return;
  std::string text;
  // Ready-made text wins over inserts. With neither, outputString is shown as it is, without a
  // formatting pass.
  if (formattedText) {
    text = *formattedText;
  } else if (!insertParams.empty()) {
    QmStringArgs args = Args(insertParams);
    text = QmString::GetWithFormat(this, outputString, &args);
  } else {
    text = outputString;
  }
  // Appended after the inserts are applied, so they do not fill placeholders inside addString.
  // "Done" with "!" becomes "Done!".
  if (!addString.empty()) text = rt::Format("{0}{1}", {text, addString});
  m_MessageText->SetText(text);
}

bool QmUIMessageBox::Show(const Quenmar::GameData::DBC_MessageBox* row, OnDelegateEvenHandler fun,
                          const std::vector<std::string>& insertParams, const std::string& addString,
                          const std::string* formattedText) {
  // A missing row is refused before any state of the box changes.
  if (!row) return false;
  const std::string text =
      formattedText ? *formattedText
                    : QmString::Get(static_cast<Ref_MessageBox>(row->String_ID()), Args(insertParams)).value_or("");
  // The text is final here, so no inserts or formatted text are passed on; otherwise it would be
  // formatted twice. m_CurrentOutputString thus holds the resolved text, without addString.
  return Show(static_cast<Ref_MessageBox>(row->String_ID()), row->MessageBoxKind(), text, addString, row->TextOkYes(),
              row->TextNo(), row->TextCancel(), row->IgnoreBackButton(), std::move(fun), {}, nullptr);
}

bool QmUIMessageBox::Show(const Quenmar::GameData::DBC_FreeBundleString* row, OnDelegateEvenHandler fun,
                          const std::vector<std::string>& insertParams, const std::string& addString,
                          const std::string* formattedText) {
  if (!row) return false;
  // The type of this id selects the Show overload that records CurrentFreeBundleString instead of
  // m_CurrentMessageBoxID.
  const auto id = static_cast<Ref_FreeBundleString>(row->String_ID());
  const std::string text = formattedText ? *formattedText : QmString::Get(id, Args(insertParams)).value_or("");
  return Show(id, static_cast<Kind>(row->MessageBoxType()), text, addString, row->TextOkYes(), row->TextNo(),
              row->TextCancel(), row->IgnoreBackButton(), std::move(fun), {}, nullptr);
}

bool QmUIMessageBox::Show(Ref_MessageBox id, Kind kind, const std::string& outputString, const std::string& addString,
                          const std::string& okyesText, const std::string& noText, const std::string& cancelText,
                          bool ignoreBackButton, OnDelegateEvenHandler fun, const std::vector<std::string>& insertParams,
                          const std::string* formattedText) {
  m_IgnoreBackButton = ignoreBackButton;
  m_CurrentOutputString = outputString;
  m_CurrentMessageBoxType = kind;
  m_CurrentMessageBoxID = id;
  // Max means no id of this sort. Setting it keeps an id from an earlier use of the pooled box
  // from lingering beside the new one.
  CurrentFreeBundleString = Ref_FreeBundleString::Max;
  FillText({}, outputString, addString, insertParams, formattedText);
  return ShowMessageBox(ignoreBackButton, okyesText, noText, cancelText, std::move(fun));
}

bool QmUIMessageBox::Show(Ref_FreeBundleString id, Kind kind, const std::string& outputString,
                          const std::string& addString, const std::string& okyesText, const std::string& noText,
                          const std::string& cancelText, bool ignoreBackButton, OnDelegateEvenHandler fun,
                          const std::vector<std::string>& insertParams, const std::string* formattedText) {
  m_IgnoreBackButton = ignoreBackButton;
  m_CurrentOutputString = outputString;
  m_CurrentMessageBoxType = kind;
  CurrentFreeBundleString = id;
  // The counterpart of the other overload: just one of the two ids is set at a time.
  m_CurrentMessageBoxID = Ref_MessageBox::Max;
  FillText({}, outputString, addString, insertParams, formattedText);
  return ShowMessageBox(ignoreBackButton, okyesText, noText, cancelText, std::move(fun));
}

void QmUIMessageBox::SetButtonActive(rt::ui::UIButton* button, bool active, void (QmUIMessageBox::*del)(),
                                     const std::string& childlabelText) {
  if (!button) return;
  button->GetGameObject()->SetActive(active);
  // A button switched off keeps its old click handler and caption; both are replaced when it is
  // next switched on.
  if (!active) return;
  // Boxes are reused, so without this one press would also run the handlers added by earlier
  // shows.
  button->onClick.clear();
  if (del) button->onClick.emplace_back([this, del] { (this->*del)(); });
  if (auto* label = button->GetGameObject()->GetComponentInChildren<rt::ui::UILabel>(true))
    label->SetText(childlabelText);
}

bool QmUIMessageBox::ShowMessageBox(bool ignoreBackButton, const std::string& okyesText, const std::string& noText,
                                    const std::string& cancelText, OnDelegateEvenHandler fun) {
  m_IgnoreBackButton = ignoreBackButton;
  for (const rt::Ref<QmUIBackButtonHandler>& h : BackButtonHandlers)
    if (h) h->SetEnabled(!ignoreBackButton);
  const Kind kind = m_CurrentMessageBoxType;
  // A refused kind returns before the window is shown and before fun is stored, so its callback is
  // not called.
  if (kind == Kind::None) return false;
  if (kind == Kind::InputOkCancel) {
    QmDebug::Fabric_Critical_Exception("QmUIMessageBox.Type is {0}. Disabled Type.", std::string(rt::EnumName(kind)));
    return false;
  }
  HideForAccess();
  QmUIWindow::ShowWindow(this);
  const std::string ok = okyesText.empty() ? m_strButtonOk : okyesText;
  const std::string no = noText.empty() ? m_strButtonNo : noText;
  const std::string cancel = cancelText.empty() ? m_strButtonCancel : cancelText;
  rt::ui::UIButton* one = m_Type1_Button_Ok.Get();
  rt::ui::UIButton* first = m_Type2_Button_Ok.Get();
  rt::ui::UIButton* second = m_Type2_Button_Cancel.Get();
  rt::ui::UIButton* third = m_Type2_Button_Close.Get();
  // Single-button kinds share the Type1 button, which reports Ok or Cancel by kind; the others use
  // the Type2 buttons. Each handled kind sets all four, because a reused box still has its
  // previous layout: OkCancel after YesNoCancel must switch the third button off.
  switch (kind) {
    case Kind::Ok:
      SetButtonActive(one, true, &QmUIMessageBox::OnButtonOk, ok);
      SetButtonActive(first, false, nullptr, {});
      SetButtonActive(second, false, nullptr, {});
      SetButtonActive(third, false, nullptr, {});
      break;
    case Kind::Cancel:
      SetButtonActive(one, true, &QmUIMessageBox::OnButtonCancel, cancel);
      SetButtonActive(first, false, nullptr, {});
      SetButtonActive(second, false, nullptr, {});
      SetButtonActive(third, false, nullptr, {});
      break;
    case Kind::OkCancel:
      SetButtonActive(one, false, nullptr, {});
      SetButtonActive(first, true, &QmUIMessageBox::OnButtonOk, ok);
      SetButtonActive(second, true, &QmUIMessageBox::OnButtonCancel, cancel);
      SetButtonActive(third, false, nullptr, {});
      break;
    case Kind::YesNoCancel:
      SetButtonActive(one, false, nullptr, {});
      SetButtonActive(first, true, &QmUIMessageBox::OnButtonOk, ok);
      // With three choices, m_Type2_Button_Cancel answers No and m_Type2_Button_Close answers
      // Cancel.
      SetButtonActive(second, true, &QmUIMessageBox::OnButtonNo, no);
      SetButtonActive(third, true, &QmUIMessageBox::OnButtonCancel, cancel);
      break;
    default:
      break;
  }
  // The serial counts stored callbacks, which lets SendResult notice one set while it is calling
  // the old one. A show without a callback leaves it unchanged.
  if (fun) {
    DelegateFunc = std::move(fun);
    ++delegateSerial;
  }
  EventExecuteUpdateInfo();
  return true;
}

void QmUIMessageBox::SendResult(Result result) {
  // Answered, the box takes no more keys while it fades out; a new Show sets them again.
  for (const rt::Ref<QmUIBackButtonHandler>& h : BackButtonHandlers)
    if (h) h->SetEnabled(false);
  const uint64_t serial = delegateSerial;
  if (DelegateFunc) {
    // A copy: the callback may show this box again and store a new one.
    OnDelegateEvenHandler call = DelegateFunc;
    call(this, result);
  }
  // If the serial was 4 and the callback stored a new one, it is now 5 and the new callback is not
  // cleared here.
  if (serial == delegateSerial) DelegateFunc = nullptr;
  // Cleared after the callback, which can still read what was answered, and before closing, so the
  // fading box no longer carries the old message's identity.
  m_CurrentMessageBoxID = Ref_MessageBox::Max;
  m_CurrentMessageBoxType = Kind::Max;
  CurrentFreeBundleString = Ref_FreeBundleString::Max;
  m_CurrentOutputString.clear();
  CloseMsgBox();
}

bool QmUIMessageBox::ExecuteBackButton() {
  // True means the key is used up, so a box that ignores the back key also keeps it from going
  // further.
  if (m_IgnoreBackButton) return true;
  switch (m_CurrentMessageBoxType) {
    case Kind::Ok:
      // The key is consumed without an answer: an Ok box stays open until its button is pressed.
      return true;
    case Kind::Cancel:
    case Kind::OkCancel:
    case Kind::YesNoCancel:
    case Kind::InputOkCancel:
      // Back means Cancel even in a YesNoCancel box, not No.
      SendResult(Result::Cancel);
      return true;
    default:
      // Reached with None, or with the Max that SendResult leaves behind, so an answered box does
      // not claim the key here.
      return false;
  }
}
