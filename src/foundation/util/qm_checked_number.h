#pragma once
// Whole numbers made from floating-point values of outside data (tables, server replies): the
// one place such a conversion happens, so that NaN or a value outside the target never reaches
// a cast (undefined behaviour) and is seen in the log.

#include <cstdint>
#include <optional>
#include <string_view>

namespace QmUtil {

// Truncated toward zero; NaN, infinities and values outside the target's range give `neutral`
// and a warning naming `what`.
int32_t CheckedToInt32(double value, int32_t neutral, std::string_view what);
int64_t CheckedToInt64(double value, int64_t neutral, std::string_view what);
// The same test without a log: none where the checked forms give the neutral value.
std::optional<int32_t> TryToInt32(double value);
std::optional<int64_t> TryToInt64(double value);

}  // namespace QmUtil
