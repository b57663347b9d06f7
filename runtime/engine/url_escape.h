#pragma once
// The engine's URL escaping of query values: UTF-8 bytes, a space becomes "+", control bytes,
// bytes above 0x7E and the characters @&;:<>=?"'/\!#%+$,{}|^[]` become "%" and two lowercase
// hex digits.

#include <string>
#include <string_view>

namespace rt {

std::string EscapeURL(std::string_view text);
// The reverse: "+" becomes a space, "%hh" (either case) its byte; a "%" without two hex digits
// is kept as it is.
std::string UnEscapeURL(std::string_view text);

}  // namespace rt
