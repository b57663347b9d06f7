#pragma once
// Hexadecimal text of bytes: two digits per byte, in order, no separators.

#include <optional>

#include "runtime/base/bytes.h"

namespace rt {

std::string ToHexLower(ByteSpan bytes);
std::string ToHexUpper(ByteSpan bytes);

// Digits of either case. A character that is not a hex digit fails; an odd number of digits
// fails too, unless ignoreOddLastDigit, which drops the unpaired last character.
std::optional<Bytes> FromHex(std::string_view text, std::string* error = nullptr,
                             bool ignoreOddLastDigit = false);

}  // namespace rt
