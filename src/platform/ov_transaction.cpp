/*
 * Ties a request to its callback and to at most one time-out. StartTimeoutTimer and
 * StopTimeoutTimer may meet from different threads; timerLock_ and ended_ settle which came first,
 * and a stop that did forbids the start. The number is kept both here and in the request's header,
 * and SetTransactionNo writes the two together.
 */
#include "platform/ov_transaction.h"

OVTransaction::OVTransaction(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback)
    : request_(std::move(request)), callback_(std::move(callback)) {}

void OVTransaction::SetTransactionNo(int32_t number) {
  transactionNo_ = number;
  request_->SetTransactionNo(number);
}

void OVTransaction::StartTimeoutTimer(rt::Timers& timers, std::chrono::milliseconds after,
                                      std::function<void()> onTimeout) {
  std::lock_guard<std::mutex> guard(timerLock_);
  // The reply may already have ended the transaction on the main thread.
  if (!callback_ || timer_ != 0 || ended_) return;
  timers_ = &timers;
  timer_ = timers.ScheduleOnce(after.count(), std::move(onTimeout));
}

void OVTransaction::StopTimeoutTimer() {
  rt::Timers* timers;
  rt::TimerId timer;
  {
    std::lock_guard<std::mutex> guard(timerLock_);
    ended_ = true;
    timers = timers_;
    timer = timer_;
    // A second stop then finds 0 and cancels nothing.
    timer_ = 0;
  }
  if (timers && timer != 0) timers->Cancel(timer);
}

std::string OVTransaction::ToString() const {
  return "{\"transactionNo\":\"" + std::to_string(transactionNo_) +
         "\",\"request\":" + request_->ToString() + "}";
}
