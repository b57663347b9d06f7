#include "ui/slots/ports/qm_slot_lucky_box_port.h"

#include "foundation/util/qm_util_time.h"
#include "network/qm_network.h"

// The cool-down ends by the server's clock, as the server grants a free draw and as the countdown counts.
bool QmLuckyBoxData::IsAvailableFree() const {
  return freeCount > 0 && !(nextFreeTime > QmNetwork::CalculateServerUtcNow());
}

bool QmLuckyBoxData::IsShowRemainTime() const { return QmNetwork::CalculateServerUtcNow() < nextFreeTime; }

std::string QmLuckyBoxData::freeRemainDateString() const { return QmUtil::GetRemainTime(nextFreeTime); }

int32_t QmLuckyBoxData::GetItemMPointValueByGrade(int32_t grade) const {
  if (grade < 0 || grade >= static_cast<int32_t>(mPointValues.size())) return 0;
  return mPointValues[static_cast<size_t>(grade)];
}
