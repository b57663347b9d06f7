#pragma once
// The JSON reader as the tests see it (not for other users).

#include <string_view>

#include "platform/ov_json.h"

// OVJson::Parse with every character of a string appended alone, the reading its whole-run
// strings replace: what the tests hold it against.
OVJsonParseResult OVJsonParseCharByChar(std::string_view json);
