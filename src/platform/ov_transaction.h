#pragma once
// One request that waits for its reply: its number, its callback and its time-out timer.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ov_result.h"
#include "platform/ov_session_request.h"
#include "runtime/engine/timers.h"

// The outcome of a session request: the result and the reply's content (null when none).
using OVSessionCallback = std::function<void(const OVResult& result, OVDictionaryPtr content)>;

class OVTransaction {
 public:
  OVTransaction(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback);

  int32_t transactionNo() const { return transactionNo_; }
  // Sets the number and writes it into the request's header.
  void SetTransactionNo(int32_t number);
  const std::shared_ptr<OVSessionRequest>& request() const { return request_; }
  const OVSessionCallback& callback() const { return callback_; }

  // Only with a callback, only once, and never after StopTimeoutTimer.
  void StartTimeoutTimer(rt::Timers& timers, std::chrono::milliseconds after,
                         std::function<void()> onTimeout);
  void StopTimeoutTimer();

  // {"transactionNo":"N","request":{...}} for traces.
  std::string ToString() const;

 private:
  int32_t transactionNo_ = 0;
  std::shared_ptr<OVSessionRequest> request_;
  OVSessionCallback callback_;
  std::mutex timerLock_;
  rt::Timers* timers_ = nullptr;
  rt::TimerId timer_ = 0;
  bool ended_ = false;
};
