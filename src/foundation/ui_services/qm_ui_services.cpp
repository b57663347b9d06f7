/*
 * Keeps the live holds that lock touches or show a wait window, and hands message boxes to the
 * presenter in use. Holds sit in one shared map keyed by id, while the caller's object carries
 * just the key and id. Raising, releasing or clearing takes a snapshot first, changes the map,
 * then tells the presenter which states flipped. A box travels from MsgBox to the presenter and
 * ends either in Close, which hands the answer to its callback, or in Dismiss, which drops the
 * callback.
 */
#include "foundation/ui_services/qm_ui_services.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "foundation/ui_services/qm_msg_box_names.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace {

struct Hold {
  eQmLock key;
  QmUiHoldKind kind;
};

struct UiState {
  // Starts at 1 because id 0 marks an empty QmPacketWaitHold.
  uint64_t nextId = 1;
  std::map<uint64_t, Hold> holds;  // live hold id -> key and kind
};

UiState& S() {
  static UiState state;
  return state;
}

struct Shown {
  bool locked = false, wait = false, platform = false;
};

// Worked out afresh from the map, so there are no counters to keep in step. One InputLock and one
// PacketWait hold give locked and wait, but not platform.
Shown Now() {
  Shown s;
  for (const auto& [id, h] : S().holds) {
    s.locked = true;
    if (h.kind == QmUiHoldKind::PacketWait) s.wait = true;
    if (h.kind == QmUiHoldKind::PacketWaitPlatform) s.platform = true;
  }
  return s;
}

// Tells the presenter the windows and the lock after a change of the live holds.
void Publish(const Shown& was) {
  // The caller must take `was` before touching the map. A second PacketWait hold beside a live one
  // changes none of the three flags, so nothing is sent.
  const Shown now = Now();
  IQmUiPresenter& p = QmUiServices::Presenter();
  if (now.wait != was.wait) p.SetPacketWaitShown(now.wait);
  if (now.platform != was.platform) p.SetPacketWaitPlatformShown(now.platform);
  if (now.locked != was.locked) p.SetInputLocked(now.locked);
}

// An empty kind matches holds of every kind.
bool AnyHeld(eQmLock key, std::optional<QmUiHoldKind> kind) {
  for (const auto& [id, h] : S().holds)
    if (h.key == key && (!kind || h.kind == *kind)) return true;
  return false;
}

}  // namespace

const char* QmMsgBoxSourceName(QmMsgBoxSource source) {
  switch (source) {
    case QmMsgBoxSource::MessageBox: return "MessageBox";
    case QmMsgBoxSource::FreeBundleString: return "FreeBundleString";
    case QmMsgBoxSource::UIString: return "UIString";
    case QmMsgBoxSource::Literal: return "Literal";
    case QmMsgBoxSource::GameString: return "GameString";
    case QmMsgBoxSource::CmdResult: return "CmdResult";
  }
  // Reached when a number outside the enumeration was cast to it.
  return "?";
}

const char* QmMsgBoxAnswerName(QmMsgBoxAnswer answer) {
  switch (answer) {
    case QmMsgBoxAnswer::OkYes: return "OkYes";
    case QmMsgBoxAnswer::Cancel: return "Cancel";
    case QmMsgBoxAnswer::No: return "No";
  }
  return "?";
}

QmMsgBox::QmMsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback)
    : spec_(std::move(spec)), callback_(std::move(callback)) {}

void QmMsgBox::Dismiss() {
  if (IsClosed()) return;
  // Marked closed before the closer runs, so a closer that calls Dismiss or Close on this box
  // returns at once.
  dismissed_ = true;
  callback_ = nullptr;
  if (auto closer = std::move(closer_)) closer();
}

void QmMsgBox::Close(QmMsgBoxAnswer answer) {
  if (IsClosed()) return;
  // An answer does not run the closer; dropping it also frees whatever it captured.
  closer_ = nullptr;
  // Set before the callback, which therefore sees a closed box and cannot answer it a second time.
  answer_ = answer;
  if (auto callback = std::move(callback_)) callback(*this, answer);
}

// Zeroing the source's id leaves a single owner, so the source's destructor releases nothing.
QmPacketWaitHold::QmPacketWaitHold(QmPacketWaitHold&& other) noexcept
    : key_(other.key_), id_(std::exchange(other.id_, 0)) {}

QmPacketWaitHold& QmPacketWaitHold::operator=(QmPacketWaitHold&& other) noexcept {
  if (this != &other) {
    // Let go of the current hold first; overwriting its id would leave that key held with no
    // object to release it.
    Release();
    key_ = other.key_;
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

// The id alone is not enough: a clear empties the map without touching the hold objects.
bool QmPacketWaitHold::IsHeld() const { return id_ != 0 && QmUiServices::IsHoldAlive(id_); }

void QmPacketWaitHold::Release() {
  if (id_ == 0) return;
  QmUiServices::ReleaseHold(std::exchange(id_, 0));
}

rt::Seam<IQmUiPresenter>& UiPresenterSeam() {
  static rt::Seam<IQmUiPresenter> seam("IQmUiPresenter", "", [] {
    return std::shared_ptr<IQmUiPresenter>(std::make_shared<QmHeadlessUiPresenter>());
  });
  return seam;
}
RT_SEAM_AT_START(UiPresenterSeam);

IQmUiPresenter& QmUiServices::Presenter() { return UiPresenterSeam().Get(); }

std::shared_ptr<QmMsgBox> QmUiServices::MsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback) {
  auto box = std::make_shared<QmMsgBox>(std::move(spec), std::move(callback));
  // Keep an installed presenter alive while it shows: a callback may install another one.
  std::shared_ptr<IQmUiPresenter> keep = UiPresenterSeam().Installed();
  IQmUiPresenter& presenter = keep ? *keep : Presenter();
  presenter.ShowMsgBox(box);
  // The box may already be closed or refused here, since a presenter can settle it inside
  // ShowMsgBox.
  return box;
}

std::shared_ptr<QmMsgBox> QmUiServices::MsgBox(QmMsgBoxSource source, int32_t textId,
                                               QmMsgBoxCallback callback,
                                               std::vector<std::string> inserts) {
  QmMsgBoxSpec spec;
  spec.source = source;
  spec.textId = textId;
  spec.inserts = std::move(inserts);
  return MsgBox(std::move(spec), std::move(callback));
}

std::shared_ptr<QmMsgBox> QmUiServices::Notice(std::string text) {
  QmMsgBoxSpec spec;
  spec.source = QmMsgBoxSource::Literal;
  spec.text = std::move(text);
  return MsgBox(std::move(spec));
}

QmPacketWaitHold QmUiServices::RaiseHold(QmUiHoldKind kind, eQmLock key) {
  const Shown was = Now();
  const uint64_t id = S().nextId++;
  S().holds.emplace(id, Hold{key, kind});
  // Sent for each raise, even when Publish finds nothing changed. The hold is already in the map,
  // so a presenter that asks now sees the input locked.
  Presenter().OnHoldRaised();
  Publish(was);
  return QmPacketWaitHold(key, id);
}

bool QmUiServices::IsPacketWaitHeld(eQmLock key) { return AnyHeld(key, QmUiHoldKind::PacketWait); }
bool QmUiServices::IsPacketWaitPlatformHeld(eQmLock key) {
  return AnyHeld(key, QmUiHoldKind::PacketWaitPlatform);
}
bool QmUiServices::IsInputLockHeld(eQmLock key) { return AnyHeld(key, std::nullopt); }

int QmUiServices::HoldCount() { return static_cast<int>(S().holds.size()); }

bool QmUiServices::IsInputLocked() { return !S().holds.empty(); }
bool QmUiServices::IsPacketWaitShown() { return Now().wait; }
bool QmUiServices::IsPacketWaitPlatformShown() { return Now().platform; }

void QmUiServices::ClearHolds(QmUiHoldKind kind) {
  const Shown was = Now();
  // Other kinds stay: with a PacketWait and an InputLock hold alive, clearing PacketWait hides the
  // wait window but leaves touches locked.
  std::erase_if(S().holds, [kind](const auto& entry) { return entry.second.kind == kind; });
  Publish(was);
}

void QmUiServices::ClearGlobalInputLock() {
  const Shown was = Now();
  S().holds.clear();
  Publish(was);
}

void QmUiServices::ReleaseHold(uint64_t id) {
  const Shown was = Now();
  // An id already cleared erases nothing, and Publish then sees no difference.
  S().holds.erase(id);
  Publish(was);
}

bool QmUiServices::IsHoldAlive(uint64_t id) { return S().holds.count(id) != 0; }

// The presenter gets no Publish here. The id counter runs on, so a hold object that outlives the
// reset cannot release a newer hold.
void QmUiServices::Reset() {
  S().holds.clear();
  UiPresenterSeam().Reset();
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmUiServices::Reset", &QmUiServices::Reset)

void QmHeadlessUiPresenter::ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) {
  // Recorded before answering, so boxes opened by the callback are listed after this one.
  shown_.push_back(box);
  const auto& spec = box->Spec();
  // The inserts may carry player text: only their count is written.
  rt::Debug::Log(rt::Format("QmUiServices MsgBox source={0} id={1} inserts={2}",
                            {QmMsgBoxSourceName(spec.source), spec.textId,
                             static_cast<int>(spec.inserts.size())}));
  if (!queued_.empty()) {
    const auto answer = queued_.front();
    // Taken off the queue before Close, because the callback may open another box, which must get
    // the next answer and not this one again.
    queued_.erase(queued_.begin());
    box->Close(answer);
  } else if (standing_) {
    box->Close(*standing_);
  }
}

void QmHeadlessUiPresenter::AnswerOpen(QmMsgBoxAnswer answer) {
  // Copy: a callback may open another box.
  auto shown = shown_;
  // Boxes opened by these callbacks are not in the copy, so this call leaves them alone. The
  // closed test is made per box, as an earlier callback may have closed a later one.
  for (auto& box : shown)
    if (!box->IsClosed()) box->Close(answer);
}

QmHeadlessUiPresenter* QmHeadlessUi() {
  return dynamic_cast<QmHeadlessUiPresenter*>(&QmUiServices::Presenter());
}

RT_ENUM_NAMES(eQmWindowType, QM_WINDOW_TYPE_MEMBERS)
RT_ENUM_NAMES(eQmWindowGroup, QM_WINDOW_GROUP_MEMBERS)
RT_ENUM_NAMES(eQmUIMode, QM_UI_MODE_MEMBERS)
RT_ENUM_NAMES(eQmLock, QM_LOCK_MEMBERS)

bool QmUtil::IsExistModeNow(const std::vector<eQmUIMode>& modes) {
  // Read once, so all the modes are compared with the same stack. An empty list or an empty stack
  // gives false.
  const std::vector<eQmUIMode> stack = QmUiServices::Presenter().UIModeArray();
  for (eQmUIMode m : modes)
    if (std::find(stack.begin(), stack.end(), m) != stack.end()) return true;
  return false;
}
