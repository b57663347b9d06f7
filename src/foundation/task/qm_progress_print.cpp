/*
 * Maps a step's own progress from 0 to 1 onto its slice of a larger range and passes the result to
 * an output function. Split cuts a smaller slice with the same function and custom data, so nested
 * steps report on the outermost scale without knowing their parents.
 */
#include "foundation/task/qm_progress_print.h"

#include <algorithm>
#include <utility>

QmProgressPrint::QmProgressPrint(_Func func, bool bWeak, std::shared_ptr<QmProgressCustomData> data)
    : m_Func(std::move(func)) {
  SetCustomData(bWeak, std::move(data));
}

QmProgressPrint::QmProgressPrint(_Func func, float min, float max, bool bWeak,
                                 std::shared_ptr<QmProgressCustomData> data)
    : m_Min(min), m_Max(max), m_Func(std::move(func)) {
  SetCustomData(bWeak, std::move(data));
}

void QmProgressPrint::SetCustomData(bool bWeak, std::shared_ptr<QmProgressCustomData> data) {
  // Fills one slot and leaves the other, so strong data set earlier stays behind a weak target.
  if (bWeak) {
    m_WeakData = data;
  } else {
    m_StrongData = std::move(data);
  }
}

std::shared_ptr<QmProgressCustomData> QmProgressPrint::CustomData() const {
  if (auto weak = m_WeakData.lock()) return weak;
  return m_StrongData;
}

std::shared_ptr<QmProgressPrint> QmProgressPrint::Split(float start, float end,
                                                        float splitMax) const {
  if (splitMax <= 0) return nullptr;
  // For a range of 0.2 to 0.6 and splitMax 4 the unit is 0.1; Split(1, 3) covers 0.3 to 0.5, and
  // Output(0.5) on that part reports 0.4.
  const float unit = (m_Max - m_Min) / splitMax;
  auto part = std::make_shared<QmProgressPrint>(m_Func, m_Min + unit * start, m_Min + unit * end);
  if (auto weak = m_WeakData.lock()) {
    part->SetCustomData(true, weak);
  } else {
    part->SetCustomData(false, m_StrongData);
  }
  return part;
}

void QmProgressPrint::Output(float factor, bool IgnoreTip) const {
  if (m_Func) m_Func(m_Min + std::clamp(factor, 0.0f, 1.0f) * (m_Max - m_Min), IgnoreTip);
}
