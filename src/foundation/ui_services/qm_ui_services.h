#pragma once
// What code below the window framework asks of the screen: message boxes (by a text-table key
// or a literal text, with "{0}" inserts and an answer callback), packet-wait holds that show the
// wait window and lock touches, and the input-lock state. The presenter is a seam
// (UiPresenterSeam): the client's wiring installs the window framework's; a program or test
// that has nobody to answer boxes installs a headless one over it, and without any install the
// headless presenter logs and answers boxes as it is told.
//
// Input locks and packet waits are holds, not set members: each raise gives its own hold, a key
// stays held while any of its holds lives, and a hold ends when it is released or destroyed, so
// every exit path of a routine (success, failure, time-out, a stopped routine) lets go of it.
// Touches are locked while any hold lives; the game-server wait window shows while a
// game-server wait hold lives, the platform wait window while a platform wait hold lives.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/base/seam.h"

namespace rt {
class Component;
}

// Where a message box takes its text from.
enum class QmMsgBoxSource {
  MessageBox,        // a row of the MessageBox table (textId is its Ref_MessageBox key)
  FreeBundleString,  // a row of the free-bundle text table (Ref_FreeBundleString)
  UIString,          // a row of the UIString table (Ref_UIString), shown as a notice
  Literal,           // `text` as it stands
  GameString,        // a row of the GameString table (Ref_GameString), a one-button box
  CmdResult,         // a row of the CmdResult table (Ref_CmdResult), a one-button box
};

// The player's answer; the numbers are those of Type_MessageBoxResult.
enum class QmMsgBoxAnswer : int32_t { OkYes = 0, Cancel = 1, No = 2 };

struct QmMsgBoxSpec {
  QmMsgBoxSource source = QmMsgBoxSource::MessageBox;
  int32_t textId = 0;
  std::string text;                  // Literal only
  std::vector<std::string> inserts;  // the "{0}", "{1}"... values
  int32_t kind = 1;                  // Literal only: a Type_MessageBoxKind (None 0 is a notice)
  bool ignoreBackButton = false;     // Literal only
  std::string addString;             // appended right after the formatted text
  // The message text already formatted by the text lookup (number formats and "_" tags
  // applied), when the caller had it; the presenter shows it instead of formatting `inserts`.
  std::optional<std::string> formattedText;
};

class QmMsgBox;
using QmMsgBoxCallback = std::function<void(QmMsgBox& box, QmMsgBoxAnswer answer)>;

// One open box. The presenter closes it with the player's answer; the callback runs once.
class QmMsgBox {
 public:
  QmMsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback);
  const QmMsgBoxSpec& Spec() const { return spec_; }
  bool IsClosed() const { return answer_.has_value() || dismissed_; }
  std::optional<QmMsgBoxAnswer> Answer() const { return answer_; }
  // A second close changes nothing.
  void Close(QmMsgBoxAnswer answer);
  // Taken down without an answer (the callback never runs); the presenter's closer, when it
  // set one, takes its window down.
  void Dismiss();
  void SetCloser(std::function<void()> closer) { closer_ = std::move(closer); }
  // The presenter did not open it (the same box is open, asked too early, no row, a notice):
  // the callback never runs and callers that return the open box return none.
  void Refuse() {
    refused_ = true;
    callback_ = nullptr;
  }
  bool IsRefused() const { return refused_; }

 private:
  QmMsgBoxSpec spec_;
  QmMsgBoxCallback callback_;
  std::optional<QmMsgBoxAnswer> answer_;
  std::function<void()> closer_;
  bool refused_ = false;
  bool dismissed_ = false;
};

// What a hold stands for: the input lock alone, or the lock and one of the two wait windows.
enum class QmUiHoldKind : int32_t { InputLock = 0, PacketWait = 1, PacketWaitPlatform = 2 };

// A raised key; move-only. Released on destruction.
class QmPacketWaitHold {
 public:
  QmPacketWaitHold() = default;
  ~QmPacketWaitHold() { Release(); }
  QmPacketWaitHold(QmPacketWaitHold&& other) noexcept;
  QmPacketWaitHold& operator=(QmPacketWaitHold&& other) noexcept;
  QmPacketWaitHold(const QmPacketWaitHold&) = delete;
  QmPacketWaitHold& operator=(const QmPacketWaitHold&) = delete;

  // Still counted (false once released, or after ClearPacketWaitWindow).
  bool IsHeld() const;
  eQmLock Key() const { return key_; }
  void Release();

 private:
  friend class QmUiServices;
  QmPacketWaitHold(eQmLock key, uint64_t id) : key_(key), id_(id) {}
  eQmLock key_ = eQmLock::_Etc_All;
  uint64_t id_ = 0;
};

// What the window framework implements.
class IQmUiPresenter {
 public:
  virtual ~IQmUiPresenter() = default;
  // Show the box; close it through QmMsgBox::Close when the player answers (now or later).
  virtual void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) = 0;
  // The packet-wait window is to show (some key held) or hide (none).
  virtual void SetPacketWaitShown(bool shown) = 0;
  // Touches are to be blocked (some lock held) or free.
  virtual void SetInputLocked(bool locked) = 0;
  // The platform wait window is to show or hide.
  virtual void SetPacketWaitPlatformShown(bool) {}
  // A hold was raised: touches in progress are to be cancelled.
  virtual void OnHoldRaised() {}

  // Windows, UI modes and the loading screen. The defaults are those of a client without
  // windows: nothing is made or shown, the mode stack stays empty, no batch ever completes.
  // Windows are the window framework's window components.
  virtual void MakeWindow(eQmWindowType) {}
  // Made hidden when it does not exist yet; none when it cannot be made.
  virtual rt::Component* GetWindow(eQmWindowType) { return nullptr; }
  virtual bool IsHaveWindow(eQmWindowType) { return false; }
  virtual std::vector<eQmWindowType> GetWindowTypeList(eQmWindowGroup) { return {}; }
  virtual void ShowWindow(rt::Component*) {}
  // Leaves a close-locked window open.
  virtual void CloseWindow(rt::Component*) {}
  // Showing or shown.
  virtual bool IsShowWindow(const rt::Component*) { return false; }
  virtual float WidgetShowActionTotalDuration(const rt::Component*) { return 0; }
  virtual float WidgetHideActionTotalDuration(const rt::Component*) { return 0; }
  virtual int64_t UICompleteBatchingNumber() { return 0; }
  // option: useModeTask 1, useWindowTask 2.
  virtual bool UIModeBegin(eQmUIMode, int32_t /*option*/) { return false; }
  virtual eQmUIMode UIModeCurrent() { return eQmUIMode::None; }
  // The mode stack, top first.
  virtual std::vector<eQmUIMode> UIModeArray() { return {}; }
  virtual void UIModeEnd(eQmUIMode, int32_t /*option*/) {}
  virtual bool HasPacketWaitWindow() { return true; }
  // The loading screen of a scene type with eQmLoadingOption flags.
  virtual void Loading(int32_t /*sceneType*/, int32_t /*loadingOption*/) {}
  // Removes the start-up splash screen when one is up.
  virtual void DestroySplash() {}
  // Enumeration names of the window framework's lists (the number as text until it names them).
  virtual std::string WindowTypeName(eQmWindowType type) {
    return std::to_string(static_cast<int32_t>(type));
  }
  virtual eQmWindowType WindowTypeValue(const std::string&) { return eQmWindowType::None; }
  virtual std::string WindowGroupName(eQmWindowGroup group) {
    return std::to_string(static_cast<int32_t>(group));
  }
  virtual std::string UIModeName(eQmUIMode mode) {
    return std::to_string(static_cast<int32_t>(mode));
  }
};

rt::Seam<IQmUiPresenter>& UiPresenterSeam();

class QmUiServices {
 public:
  // The presenter in use (UiPresenterSeam's).
  static IQmUiPresenter& Presenter();
  static void DestroySplash() { Presenter().DestroySplash(); }

  // The generic window service below the windows (docs/architecture/model-and-windows.md): a
  // question makes no window; a show makes the window when it does not exist yet, and the
  // window reads its context when it shows.
  static bool IsWindowShown(eQmWindowType type);
  static void ShowWindow(eQmWindowType type);
  // Closes the window when it exists and shows; makes none.
  static void CloseWindow(eQmWindowType type);

  static std::shared_ptr<QmMsgBox> MsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback = {});
  static std::shared_ptr<QmMsgBox> MsgBox(QmMsgBoxSource source, int32_t textId,
                                          QmMsgBoxCallback callback = {},
                                          std::vector<std::string> inserts = {});
  // A plain notice with a literal text.
  static std::shared_ptr<QmMsgBox> Notice(std::string text);

  static QmPacketWaitHold RaiseHold(QmUiHoldKind kind, eQmLock key);
  // The game-server wait window and the input lock.
  static QmPacketWaitHold RaisePacketWait(eQmLock key) { return RaiseHold(QmUiHoldKind::PacketWait, key); }
  static QmPacketWaitHold RaisePacketWaitPlatform(eQmLock key) {
    return RaiseHold(QmUiHoldKind::PacketWaitPlatform, key);
  }
  static QmPacketWaitHold RaiseInputLock(eQmLock key) { return RaiseHold(QmUiHoldKind::InputLock, key); }
  // A game-server wait hold of the key lives.
  static bool IsPacketWaitHeld(eQmLock key);
  static bool IsPacketWaitPlatformHeld(eQmLock key);
  // Some hold of the key, of any kind, lives.
  static bool IsInputLockHeld(eQmLock key);
  static int HoldCount();
  static bool IsInputLocked();
  static bool IsPacketWaitShown();
  static bool IsPacketWaitPlatformShown();
  // The holds of one kind dropped at once (the holds still alive turn into no-ops).
  static void ClearPacketWaitWindow() { ClearHolds(QmUiHoldKind::PacketWait); }
  static void ClearPacketWaitPlatform() { ClearHolds(QmUiHoldKind::PacketWaitPlatform); }
  // Every hold of every kind (the re-login reset).
  static void ClearGlobalInputLock();
  static void ClearHolds(QmUiHoldKind kind);

  // Holds dropped and the presenter's seam emptied (the headless one answers), for test isolation.
  static void Reset();

 private:
  friend class QmPacketWaitHold;
  static void ReleaseHold(uint64_t id);
  static bool IsHoldAlive(uint64_t id);
};

// The default presenter: writes one log line per box ("QmUiServices MsgBox source=... id=...",
// inserts counted, never shown) and answers with the queued answers, oldest first; with none
// queued it answers with the standing answer, or leaves the box open when there is none.
class QmHeadlessUiPresenter : public IQmUiPresenter {
 public:
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override;
  void SetPacketWaitShown(bool shown) override { waitShown_ = shown; }
  void SetInputLocked(bool locked) override { inputLocked_ = locked; }

  void QueueAnswer(QmMsgBoxAnswer answer) { queued_.push_back(answer); }
  void SetStandingAnswer(std::optional<QmMsgBoxAnswer> answer) { standing_ = answer; }
  // Answers every box still open.
  void AnswerOpen(QmMsgBoxAnswer answer);

  const std::vector<std::shared_ptr<QmMsgBox>>& Shown() const { return shown_; }
  bool WaitShown() const { return waitShown_; }
  bool InputLocked() const { return inputLocked_; }

 private:
  std::vector<std::shared_ptr<QmMsgBox>> shown_;
  std::vector<QmMsgBoxAnswer> queued_;
  std::optional<QmMsgBoxAnswer> standing_;
  bool waitShown_ = false;
  bool inputLocked_ = false;
};

// The headless presenter in use, or none when another is installed.
QmHeadlessUiPresenter* QmHeadlessUi();
