/*
 * Converts millisecond stamps for the QmUtil time functions and paces a row's refresh by adding up
 * frame times.
 */
#include "ui/slots/common/qm_slot_time.h"

#include "foundation/util/qm_util_time.h"

namespace QmSlotTime {

std::string RemainText(int64_t endMs) { return QmUtil::GetRemainTime(QmUtil::UnixTimeStampToDateTime(endMs)); }

bool IsRemaining(int64_t endMs) { return QmUtil::IsRemainTime(QmUtil::UnixTimeStampToDateTime(endMs)); }

std::string WriteText(int64_t writeMs) { return QmUtil::GetTimelineWriteTime(writeMs); }

std::string DateText(int64_t ms) { return QmUtil::GetTimeToString(QmUtil::UnixTimeStampToDateTime(ms)); }

}  // namespace QmSlotTime

bool QmSlotCountdown::Tick(float deltaTime) {
  m_Elapsed += deltaTime;
  // With frames of 0.04 s, 0.08 is too little and 0.12 fires; the 0.02 left over is dropped.
  if (m_Elapsed < kInterval) return false;
  // A long frame gives one refresh, not a burst of them.
  m_Elapsed = 0;
  return true;
}
