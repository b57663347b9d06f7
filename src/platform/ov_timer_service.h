#pragma once
// One-shot timers whose expiry runs on a timer thread (the session's request time-outs).

#include <chrono>
#include <functional>
#include <memory>

class OVOneShotTimer {
 public:
  virtual ~OVOneShotTimer() = default;
  // After Stop the timer does not fire (an expiry already running finishes).
  virtual void Stop() = 0;
};

class OVTimerService {
 public:
  virtual ~OVTimerService() = default;
  virtual std::unique_ptr<OVOneShotTimer> StartOneShot(std::chrono::milliseconds after,
                                                       std::function<void()> onExpiry) = 0;
};

// Timers on one thread of their own, on the steady clock.
std::shared_ptr<OVTimerService> MakeThreadTimerService();
