#pragma once
// Searching and replacing the placeholder texts of the reply scripts. The C library's search is
// used: the string's own stops at every quote, the first character of the placeholders, and a
// reply is mostly quotes.

#include <cstring>
#include <string>

namespace loopback {

// Where `needle` first stands in `text` from `from` on, as std::string::find answers.
inline size_t FindText(const std::string& text, const std::string& needle, size_t from) {
  if (from > text.size()) return std::string::npos;
  const void* at = memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
  return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : std::string::npos;
}

// Every `from` in `text` replaced by `to`; a replacement is not searched again.
inline std::string ReplaceText(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = FindText(text, from, 0); at != std::string::npos; at = FindText(text, from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace loopback
