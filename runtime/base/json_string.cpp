/*
 * Appends text to a string as a quoted JSON string, copying unescaped runs whole between the
 * escapes.
 */
#include "runtime/base/json_string.h"

namespace rt {

void AppendJsonQuoted(std::string& out, std::string_view text) {
  out += '"';
  // Runs that need no escape are copied whole: most strings are one run.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); i++) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped as
    // control characters.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + start, i - start);
    // The next run begins after the escaped character.
    start = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: {
        static const char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
  }
  out.append(text.data() + start, text.size() - start);
  out += '"';
}

}  // namespace rt
