#include "foundation/ui_services/qm_ui_services.h"

#include <map>
#include <utility>

#include "runtime/base/format.h"
#include "runtime/engine/log.h"

namespace {

struct UiState {
  std::shared_ptr<IQmUiPresenter> presenter;
  uint64_t nextId = 1;
  std::map<uint64_t, eQmLock> holds;  // live hold id -> key
};

UiState& S() {
  static UiState state;
  return state;
}

const char* SourceName(QmMsgBoxSource source) {
  switch (source) {
    case QmMsgBoxSource::MessageBox: return "MessageBox";
    case QmMsgBoxSource::FreeBundleString: return "FreeBundleString";
    case QmMsgBoxSource::UIString: return "UIString";
    case QmMsgBoxSource::Literal: return "Literal";
    case QmMsgBoxSource::GameString: return "GameString";
    case QmMsgBoxSource::CmdResult: return "CmdResult";
  }
  return "?";
}

// Tells the presenter the window and lock state after a change of the live holds.
void Publish(bool wasHeld) {
  const bool held = !S().holds.empty();
  if (held == wasHeld) return;
  QmUiServices::Presenter().SetPacketWaitShown(held);
  QmUiServices::Presenter().SetInputLocked(held);
}

}  // namespace

QmMsgBox::QmMsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback)
    : spec_(std::move(spec)), callback_(std::move(callback)) {}

void QmMsgBox::Close(QmMsgBoxAnswer answer) {
  if (answer_) return;
  answer_ = answer;
  if (auto callback = std::move(callback_)) callback(*this, answer);
}

QmPacketWaitHold::QmPacketWaitHold(QmPacketWaitHold&& other) noexcept
    : key_(other.key_), id_(std::exchange(other.id_, 0)) {}

QmPacketWaitHold& QmPacketWaitHold::operator=(QmPacketWaitHold&& other) noexcept {
  if (this != &other) {
    Release();
    key_ = other.key_;
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

bool QmPacketWaitHold::IsHeld() const { return id_ != 0 && QmUiServices::IsHoldAlive(id_); }

void QmPacketWaitHold::Release() {
  if (id_ == 0) return;
  QmUiServices::ReleaseHold(std::exchange(id_, 0));
}

void QmUiServices::Install(std::shared_ptr<IQmUiPresenter> presenter) {
  S().presenter = std::move(presenter);
}

IQmUiPresenter& QmUiServices::Presenter() {
  if (!S().presenter) S().presenter = std::make_shared<QmHeadlessUiPresenter>();
  return *S().presenter;
}

std::shared_ptr<QmMsgBox> QmUiServices::MsgBox(QmMsgBoxSpec spec, QmMsgBoxCallback callback) {
  auto box = std::make_shared<QmMsgBox>(std::move(spec), std::move(callback));
  // Keep the presenter alive while it shows: a callback may install another one.
  Presenter();
  auto presenter = S().presenter;
  presenter->ShowMsgBox(box);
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

QmPacketWaitHold QmUiServices::RaisePacketWait(eQmLock key) {
  const bool wasHeld = !S().holds.empty();
  const uint64_t id = S().nextId++;
  S().holds.emplace(id, key);
  Publish(wasHeld);
  return QmPacketWaitHold(key, id);
}

bool QmUiServices::IsPacketWaitHeld(eQmLock key) {
  for (const auto& [id, held] : S().holds)
    if (held == key) return true;
  return false;
}

int QmUiServices::HoldCount() { return static_cast<int>(S().holds.size()); }

bool QmUiServices::IsInputLocked() { return !S().holds.empty(); }

void QmUiServices::ClearPacketWaitWindow() {
  const bool wasHeld = !S().holds.empty();
  S().holds.clear();
  Publish(wasHeld);
}

void QmUiServices::ReleaseHold(uint64_t id) {
  const bool wasHeld = !S().holds.empty();
  S().holds.erase(id);
  Publish(wasHeld);
}

bool QmUiServices::IsHoldAlive(uint64_t id) { return S().holds.count(id) != 0; }

void QmUiServices::Reset() {
  S().holds.clear();
  S().presenter = std::make_shared<QmHeadlessUiPresenter>();
}

void QmHeadlessUiPresenter::ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) {
  shown_.push_back(box);
  const auto& spec = box->Spec();
  // The inserts may carry player text: only their count is written.
  rt::Debug::Log(rt::Format("QmUiServices MsgBox source={0} id={1} inserts={2}",
                            {SourceName(spec.source), spec.textId,
                             static_cast<int>(spec.inserts.size())}));
  if (!queued_.empty()) {
    const auto answer = queued_.front();
    queued_.erase(queued_.begin());
    box->Close(answer);
  } else if (standing_) {
    box->Close(*standing_);
  }
}

void QmHeadlessUiPresenter::AnswerOpen(QmMsgBoxAnswer answer) {
  // Copy: a callback may open another box.
  auto shown = shown_;
  for (auto& box : shown)
    if (!box->IsClosed()) box->Close(answer);
}

QmHeadlessUiPresenter* QmHeadlessUi() {
  return dynamic_cast<QmHeadlessUiPresenter*>(&QmUiServices::Presenter());
}
