/*
 * Parses the head of an HTTP/1.x request and builds complete responses as text. Parsing works on
 * views into the caller's buffer and copies out what it keeps, so the request does not depend on
 * that buffer afterwards. Malformed input gives an empty optional instead of a partly filled
 * request. Header names are stored in lower case, and comma-separated values can then be searched
 * for a single token.
 */
#include "http_message.h"

#include <cctype>

namespace loopback {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trim(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
      return false;
  }
  return true;
}

}  // namespace

// Without a '?' the search gives npos and substr returns the whole target.
std::string HttpRequest::Path() const { return target.substr(0, target.find('?')); }

// The name is looked up as given, with no lowering here, so pass it in lower case. A missing
// header and an empty one both give an empty string.
std::string HttpRequest::Header(const std::string& name) const {
  auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

std::optional<HttpRequest> ParseHttpRequestHead(std::string_view head) {
  size_t lineEnd = head.find("\r\n");
  std::string_view requestLine = head.substr(0, lineEnd);
  size_t first = requestLine.find(' ');
  // When there is no first space, npos is carried on, so the one check below covers both missing
  // spaces.
  size_t second = first == std::string_view::npos ? first : requestLine.find(' ', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  HttpRequest request;
  request.method = std::string(requestLine.substr(0, first));
  request.target = std::string(requestLine.substr(first + 1, second - first - 1));
  std::string_view version = requestLine.substr(second + 1);
  // The version must be "HTTP/1." and exactly one more character. An extra space in the line ends
  // up in the version part and fails here: "GET /a b HTTP/1.1" leaves "b HTTP/1.1".
  if (!IsToken(request.method) || !IsToken(request.target) ||
      version.substr(0, 7) != "HTTP/1." || version.size() != 8) {
    return std::nullopt;
  }
  size_t at = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
  while (at < head.size()) {
    size_t end = head.find("\r\n", at);
    if (end == std::string_view::npos) end = head.size();
    std::string_view line = head.substr(at, end - at);
    // For a last line without CRLF this steps past the end of the head, which simply ends the
    // loop.
    at = end + 2;
    if (line.empty()) break;  // the blank line ends the head
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string name = Lower(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    // A repeated header is joined to the first in order of arrival: "a" followed by "b" is kept as
    // "a, b".
    auto [entry, added] = request.headers.emplace(name, value);
    if (!added) entry->second += ", " + value;
  }
  return request;
}

// Compares whole list elements and ignores case: "keep-alive, Upgrade" has the token "upgrade",
// but "upgrade2" would not match it. An empty value has no tokens.
bool HeaderHasToken(std::string_view value, std::string_view token) {
  std::string wanted = Lower(token);
  while (!value.empty()) {
    size_t comma = value.find(',');
    if (Lower(Trim(value.substr(0, comma))) == wanted) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

const char* HttpReasonPhrase(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    // Unlisted codes get a generic phrase, so 302 reads "OK" and 418 reads "Error".
    default: return status < 400 ? "OK" : "Error";
  }
}

std::string HttpResponse(int status, std::string_view body, std::string_view contentType) {
  // Content-Length counts the bytes of the body, not its characters, and each response announces
  // that the connection closes after it.
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " + HttpReasonPhrase(status) +
                     "\r\nContent-Type: " + std::string(contentType) +
                     "\r\nContent-Length: " + std::to_string(body.size()) +
                     "\r\nConnection: close\r\n\r\n";
  text.append(body);
  return text;
}

}  // namespace loopback
