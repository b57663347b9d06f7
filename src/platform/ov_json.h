#pragma once
// JSON text to platform value trees and back. Reading: objects become dictionaries (members in
// text order, a repeated name keeps its first place and its last value), arrays lists, numbers
// without a "." 64-bit integers and numbers with one doubles; an exponent without a ".", or a
// whole number beyond 64 bits, is an unreadable number. Writing: compact, members in dictionary
// order, only the quote, the backslash and control characters escaped.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ov_value.h"

struct OVJsonParseResult {
  std::optional<OVValue> value;  // none when the text is not well-formed JSON
  std::string error;             // why not, with the offset
};

class OVJson {
 public:
  // The reader itself: no log.
  static OVJsonParseResult Parse(std::string_view json);
  // The writer itself: none for a value it cannot write (a non-finite number, nesting too deep).
  static std::optional<std::string> Write(const OVValue& value);

  // The parsed value; none after logging the failure through OVDebug::Exception.
  static std::optional<OVValue> JsonToObject(std::string_view json);
  // The parsed value when it is of that kind, else null (a failed parse is logged, a value of
  // another kind is not).
  static OVDictionaryPtr JsonToDictionary(std::string_view json);
  static OVListPtr JsonToList(std::string_view json);

  // The compact text; none after logging when the value cannot be written.
  static std::optional<std::string> ObjectToJson(const OVValue& value);
};
