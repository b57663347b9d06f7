#pragma once
// An amount of money written the way a locale writes its currency ("ja-JP" with "JPY" gives
// "￥1,200", with "USD" "$1.99"), through ICU.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// locale as "ll-CC" or "ll_CC"; currencyCode an ISO 4217 code of three letters. None when the
// code is not three letters or ICU refuses the locale or the code.
std::optional<std::string> FormatCurrency(double amount, std::string_view currencyCode,
                                          std::string_view locale);

}  // namespace rt
