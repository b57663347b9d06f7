#pragma once
// A text as a JSON string: quoted, with the short escapes and \u00XX (lower-case hex) for the
// other control characters; everything else, UTF-8 included, is copied as it stands. Both JSON
// writers of the client write strings this way.

#include <string>
#include <string_view>

namespace rt {

void AppendJsonQuoted(std::string& out, std::string_view text);

}  // namespace rt
