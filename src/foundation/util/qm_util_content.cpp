#include "foundation/util/qm_util_content.h"

#include <optional>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_state.h"

namespace QmUtil {

namespace {

std::optional<rt::DateTime> KoreaTextToUtc(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto korea = rt::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss");
  if (!korea) return std::nullopt;
  auto utc = korea->TryAddHours(-9);
  if (!utc) return std::nullopt;
  return rt::DateTime::SpecifyKind(*utc, rt::DateTimeKind::Utc);
}

}  // namespace

bool IsDBCShow(bool isShow, bool isTestData) {
  if (!isShow) return false;
  return !isTestData || AllowTestData;
}

bool IsAvailableByDateTime(std::string_view startTime, std::string_view endTime) {
  std::optional<rt::DateTime> start = KoreaTextToUtc(startTime);
  std::optional<rt::DateTime> end = KoreaTextToUtc(endTime);
  return IsAvailableByDateTime(start ? &*start : nullptr, end ? &*end : nullptr);
}

bool IsAvailableByDateTime(const rt::DateTime* startTime, const rt::DateTime* endTime) {
  rt::DateTime now = QmNeighbourServices::CalculateServerUtcNow();
  if (startTime != nullptr && now < *startTime) return false;
  if (endTime != nullptr && *endTime < now) return false;
  return true;
}

bool IsAvailableByDateTime(rt::DateTime startTime, rt::DateTime endTime) {
  return IsAvailableByDateTime(&startTime, &endTime);
}

}  // namespace QmUtil
