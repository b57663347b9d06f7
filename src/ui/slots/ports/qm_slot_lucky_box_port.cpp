#include "ui/slots/ports/qm_slot_lucky_box_port.h"

#include "foundation/util/qm_util_time.h"
#include "network/qm_time_system.h"

bool QmLuckyBoxData::IsAvailableFree() const { return freeCount > 0 && !(nextFreeTime > QmTimeSystem::UtcNow()); }

bool QmLuckyBoxData::IsShowRemainTime() const { return QmTimeSystem::UtcNow() < nextFreeTime; }

std::string QmLuckyBoxData::freeRemainDateString() const { return QmUtil::GetRemainTime(nextFreeTime); }

int32_t QmLuckyBoxData::GetItemMPointValueByGrade(int32_t grade) const {
  if (grade < 0 || grade >= static_cast<int32_t>(mPointValues.size())) return 0;
  return mPointValues[static_cast<size_t>(grade)];
}
