#include "platform/ov_transaction.h"

OVTransaction::OVTransaction(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback)
    : request_(std::move(request)), callback_(std::move(callback)) {}

void OVTransaction::SetTransactionNo(int32_t number) {
  transactionNo_ = number;
  request_->SetTransactionNo(number);
}

void OVTransaction::StartTimeoutTimer(OVTimerService& timers, std::chrono::milliseconds after,
                                      std::function<void()> onTimeout) {
  std::lock_guard<std::mutex> guard(timerLock_);
  // The reply may already have ended the transaction on the main thread.
  if (!callback_ || timer_ || ended_) return;
  timer_ = timers.StartOneShot(after, std::move(onTimeout));
}

void OVTransaction::StopTimeoutTimer() {
  std::unique_ptr<OVOneShotTimer> timer;
  {
    std::lock_guard<std::mutex> guard(timerLock_);
    ended_ = true;
    timer = std::move(timer_);
  }
  if (timer) timer->Stop();
}

std::string OVTransaction::ToString() const {
  return "{\"transactionNo\":\"" + std::to_string(transactionNo_) +
         "\",\"request\":" + request_->ToString() + "}";
}
