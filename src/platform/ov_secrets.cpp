#include "platform/ov_secrets.h"

#include <array>
#include <cctype>
#include <string>

namespace {

constexpr std::array<std::string_view, 8> kSecretKeys = {
    "appSecret", "gspAppSecret", "ovt", "accessToken", "orvikAccessToken", "signature", "salt",
    "receipt"};
// Any key ending so (ignoring case and "_") is a secret too: every token of an identity
// provider ("fbToken", "idToken", "access_token", "refreshToken"...), every secret, every
// password (including the food password the game server carries).
constexpr std::array<std::string_view, 4> kSecretSuffixes = {"token", "secret", "password",
                                                             "passwd"};
constexpr std::string_view kMask = "***";

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

size_t SkipSpaces(std::string_view text, size_t pos) {
  while (pos < text.size() &&
         (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
    ++pos;
  return pos;
}

// End (one past) of a string value that opens at `pos` with `quote` ("\"" or "\\\"").
size_t StringEnd(std::string_view text, size_t pos, std::string_view quote) {
  size_t i = pos + quote.size();
  if (quote.size() == 1) {
    while (i < text.size()) {
      if (text[i] == '\\') {
        i += 2;
        continue;
      }
      if (text[i] == '"') return i + 1;
      ++i;
    }
    return text.size();
  }
  // One level of escaping: the string ends at a backslash-quote whose backslash is not itself
  // escaped (an inner quote is written \\\").
  while (i < text.size()) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      if (text[i + 1] == '"') return i + 2;
      if (text[i + 1] == '\\') {
        i += 2;
        if (i < text.size() && text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
          i += 2;  // \\\" is a quote inside the inner string
        }
        continue;
      }
    }
    ++i;
  }
  return text.size();
}

// End of a value starting at `pos`: a string, a bracketed object or array, or a bare token.
size_t ValueEnd(std::string_view text, size_t pos, std::string_view quote) {
  if (pos >= text.size()) return pos;
  if (text.substr(pos, quote.size()) == quote) return StringEnd(text, pos, quote);
  if (text[pos] == '"') return StringEnd(text, pos, "\"");
  if (text[pos] == '{' || text[pos] == '[') {
    int depth = 0;
    size_t i = pos;
    while (i < text.size()) {
      char c = text[i];
      if (c == '"' || (c == '\\' && i + 1 < text.size() && text[i + 1] == '"')) {
        std::string_view q = c == '"' ? std::string_view("\"") : std::string_view("\\\"");
        i = StringEnd(text, i, q);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        if (--depth == 0) return i + 1;
      }
      ++i;
    }
    return text.size();
  }
  size_t i = pos;
  while (i < text.size()) {
    char c = text[i];
    if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '&' || c == ';' || c == '\n' ||
        c == '\r' || c == '\t' || c == '"' || c == '\\')
      break;
    ++i;
  }
  return i;
}

}  // namespace

bool OVIsSecretKey(std::string_view key) {
  for (std::string_view secret : kSecretKeys) {
    if (EqualsNoCase(key, secret)) return true;
  }
  std::string folded;
  for (char c : key) {
    if (c != '_') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (std::string_view suffix : kSecretSuffixes) {
    if (folded.size() >= suffix.size() &&
        std::string_view(folded).substr(folded.size() - suffix.size()) == suffix) {
      return true;
    }
  }
  return false;
}

std::string OVMaskSecrets(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // A key is a word, optionally between quotes (plain or escaped), not glued to another word.
    std::string_view quote;
    size_t keyStart = i;
    if (text[i] == '"') {
      quote = "\"";
    } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
      quote = "\\\"";
    } else if (!IsWordChar(text[i]) || (i > 0 && IsWordChar(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    keyStart += quote.size();
    size_t keyEnd = keyStart;
    while (keyEnd < text.size() && IsWordChar(text[keyEnd])) ++keyEnd;
    std::string_view key = text.substr(keyStart, keyEnd - keyStart);
    size_t after = keyEnd;
    bool closed = quote.empty() || text.substr(after, quote.size()) == quote;
    if (!quote.empty() && closed) after += quote.size();
    size_t sep = SkipSpaces(text, after);
    bool hasSep = sep < text.size() && (text[sep] == ':' || (quote.empty() && text[sep] == '='));
    if (key.empty() || !closed || !hasSep || !OVIsSecretKey(key)) {
      // Not a secret member: copy the key (or the lone quote) and go on scanning after it.
      size_t next = key.empty() ? i + (quote.empty() ? 1 : quote.size()) : keyEnd;
      out.append(text.substr(i, next - i));
      i = next;
      continue;
    }
    size_t valueStart = SkipSpaces(text, sep + 1);
    size_t valueEnd = ValueEnd(text, valueStart, quote.empty() ? std::string_view("\"") : quote);
    out.append(text.substr(i, valueStart - i));
    // Strings keep their quotes, and an object or array becomes a masked string.
    std::string_view valueQuote;
    if (valueStart < text.size()) {
      char first = text[valueStart];
      if (first == '"') {
        valueQuote = "\"";
      } else if (text.substr(valueStart, 2) == "\\\"") {
        valueQuote = "\\\"";
      } else if (first == '{' || first == '[') {
        valueQuote = quote.empty() ? std::string_view("\"") : quote;
      }
    }
    out += valueQuote;
    out += kMask;
    out += valueQuote;
    i = valueEnd;
  }
  return out;
}
