#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding.

#include <optional>

#include "runtime/base/bytes.h"

namespace rt {

std::string Base64Encode(ByteSpan bytes);

// Spaces, tabs and line ends are skipped anywhere, as the class library's decoder does. The rest
// must be whole groups of four alphabet characters, the last with at most two '=' at its end;
// anything else fails. Unused low bits of the last character are not checked.
std::optional<Bytes> Base64Decode(std::string_view text, std::string* error = nullptr);

}  // namespace rt
