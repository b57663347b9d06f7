#pragma once
// What code below the window framework asks of the screen: message boxes (by a text-table key
// or a literal text, with "{0}" inserts and an answer callback), packet-wait holds that show the
// wait window and lock touches, and the input-lock state. The window framework installs its
// presenter at start; until then (and in tests) a headless presenter logs and answers boxes as
// it is told.
//
// Packet-wait holds are tokens, not set members: each raise gives its own hold, the key stays
// held while any of its holds lives, and a hold ends when it is released or destroyed, so every
// exit path of a routine (success, failure, time-out, a stopped routine) lets go of it.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Keys of the global input lock and the packet-wait window. The window framework owns the full
// list; the ones named here are those code below it raises.
enum class eQmLock : int32_t {
  PostDelete = 20,
  PostLoadMessages = 21,
  _Etc_All = 73,
};

// Where a message box takes its text from.
enum class QmMsgBoxSource {
  MessageBox,        // a row of the MessageBox table (textId is its Ref_MessageBox key)
  FreeBundleString,  // a row of the free-bundle text table (Ref_FreeBundleString)
  UIString,          // a row of the UIString table (Ref_UIString), shown as a notice
  Literal,           // `text` as it stands
};

// The player's answer; the numbers are those of Type_MessageBoxResult.
enum class QmMsgBoxAnswer : int32_t { OkYes = 0, Cancel = 1, No = 2 };

struct QmMsgBoxSpec {
  QmMsgBoxSource source = QmMsgBoxSource::MessageBox;
  int32_t textId = 0;
  std::string text;                  // Literal only
  std::vector<std::string> inserts;  // the "{0}", "{1}"... values
};

class QmMsgBox;
using QmMsgBoxCallback = std::function<void(QmMsgBox& box, QmMsgBoxAnswer answer)>;

// One open box. The presenter closes it with the player's answer; the callback runs once.
class QmMsgBox {
 public:
  QmMsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback);
  const QmMsgBoxSpec& Spec() const { return spec_; }
  bool IsClosed() const { return answer_.has_value(); }
  std::optional<QmMsgBoxAnswer> Answer() const { return answer_; }
  // A second close changes nothing.
  void Close(QmMsgBoxAnswer answer);

 private:
  QmMsgBoxSpec spec_;
  QmMsgBoxCallback callback_;
  std::optional<QmMsgBoxAnswer> answer_;
};

// A raised packet-wait key; move-only. Released on destruction.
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
};

class QmUiServices {
 public:
  // The window framework's presenter; none puts the headless one back.
  static void Install(std::shared_ptr<IQmUiPresenter> presenter);
  static IQmUiPresenter& Presenter();

  static std::shared_ptr<QmMsgBox> MsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback = {});
  static std::shared_ptr<QmMsgBox> MsgBox(QmMsgBoxSource source, int32_t textId,
                                          QmMsgBoxCallback callback = {},
                                          std::vector<std::string> inserts = {});
  // A plain notice with a literal text.
  static std::shared_ptr<QmMsgBox> Notice(std::string text);

  static QmPacketWaitHold RaisePacketWait(eQmLock key);
  static bool IsPacketWaitHeld(eQmLock key);
  static int HoldCount();
  static bool IsInputLocked();
  // Every key and hold dropped at once (the holds still alive turn into no-ops).
  static void ClearPacketWaitWindow();
  static void ClearGlobalInputLock() { ClearPacketWaitWindow(); }

  // Holds dropped and the headless presenter back, for test isolation.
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
