#pragma once
// The few pieces of HTTP/1.1 the loopback server needs: a request head parsed into a record, and
// a complete response with a body and Content-Length.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace loopback {

struct HttpRequest {
  std::string method;
  std::string target;                          // as sent, with the query
  std::map<std::string, std::string> headers;  // names in lower case; repeats joined by ", "
  std::string body;

  std::string Path() const;  // the target without its query
  // The value of a header (name in lower case); empty when absent.
  std::string Header(const std::string& name) const;
};

// The request line and headers up to the blank line. None when the request line is not
// "METHOD TARGET HTTP/1.x" or a header line has no colon.
std::optional<HttpRequest> ParseHttpRequestHead(std::string_view head);

// Whether a header value lists the token, compared without case ("Upgrade: websocket",
// "Connection: keep-alive, Upgrade").
bool HeaderHasToken(std::string_view value, std::string_view token);

const char* HttpReasonPhrase(int status);

// A whole response that ends the connection: status line, Content-Type, Content-Length,
// "Connection: close", then the body.
std::string HttpResponse(int status, std::string_view body,
                         std::string_view contentType = "application/json");

}  // namespace loopback
