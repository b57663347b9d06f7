#pragma once
// Where the frame loop takes its time from: the steady clock in the app, a virtual clock in
// tests (advanced by hand, so thousands of frames or an hour's pause cost no waiting).

namespace rt {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds on a monotonic scale; only differences matter.
  virtual double Now() const = 0;
};

class SteadyClock final : public FrameClock {
 public:
  double Now() const override;
};

class VirtualClock final : public FrameClock {
 public:
  explicit VirtualClock(double start = 0) : now_(start) {}
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds > 0 ? seconds : 0; }

 private:
  double now_;
};

}  // namespace rt
