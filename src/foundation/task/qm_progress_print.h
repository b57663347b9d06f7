#pragma once
// A progress range with its output function. Task groups divide a range over their steps by
// the steps' amounts; the loading screen and the prologue's bar are output functions.

#include <functional>
#include <memory>

// Base of the optional custom data carried along to sub-ranges.
class QmProgressCustomData {
 public:
  virtual ~QmProgressCustomData() = default;
};

class QmProgressPrint {
 public:
  // The absolute value inside the range, and whether the loading tip should stay as it is.
  using _Func = std::function<void(float value, bool IgnoreTip)>;

  explicit QmProgressPrint(_Func func, bool bWeak = false,
                           std::shared_ptr<QmProgressCustomData> data = nullptr);
  QmProgressPrint(_Func func, float min, float max, bool bWeak = false,
                  std::shared_ptr<QmProgressCustomData> data = nullptr);

  float Min() const { return m_Min; }
  float Max() const { return m_Max; }

  void SetCustomData(bool bWeak, std::shared_ptr<QmProgressCustomData> data);
  // The weak target while it lives, else the strong data; none when it is not a T.
  template <class T>
  std::shared_ptr<T> GetCustomData() const {
    return std::dynamic_pointer_cast<T>(CustomData());
  }

  // The part from `start` to `end` of `splitMax` equal units of this range, with the same output
  // function; none when splitMax <= 0.
  std::shared_ptr<QmProgressPrint> Split(float start, float end, float splitMax) const;
  // Reports Min + clamp(factor, 0, 1) * (Max - Min).
  void Output(float factor, bool IgnoreTip = false) const;

 private:
  std::shared_ptr<QmProgressCustomData> CustomData() const;

  float m_Min = 0;
  float m_Max = 1;
  _Func m_Func;
  std::weak_ptr<QmProgressCustomData> m_WeakData;
  std::shared_ptr<QmProgressCustomData> m_StrongData;
};
