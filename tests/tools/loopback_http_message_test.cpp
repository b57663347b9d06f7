// The loopback server's HTTP head reader and answer writer.
#include <gtest/gtest.h>

#include "../../tools/loopback_platform_server/http_message.h"

namespace {

using loopback::HeaderHasToken;
using loopback::HttpResponse;
using loopback::ParseHttpRequestHead;

TEST(LoopbackHttpMessage, ReadsTheRequestLineAndHeaders) {
  auto request = ParseHttpRequestHead(
      "POST /client/getPlayer?x=1 HTTP/1.1\r\nHost: 127.0.0.1:80\r\nappSecret:  s e \t\r\n"
      "X-Twice: a\r\nx-twice: b\r\n\r\n");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->target, "/client/getPlayer?x=1");
  EXPECT_EQ(request->Path(), "/client/getPlayer");
  EXPECT_EQ(request->Header("host"), "127.0.0.1:80");
  EXPECT_EQ(request->Header("appsecret"), "s e");  // names lower case, values trimmed
  EXPECT_EQ(request->Header("x-twice"), "a, b");
  EXPECT_EQ(request->Header("missing"), "");
  EXPECT_EQ(request->headers.size(), 3u);
}

TEST(LoopbackHttpMessage, RefusesWhatIsNotAnHttpHead) {
  const char* heads[] = {
      "",
      "GET\r\n\r\n",
      "GET /x\r\n\r\n",
      "GET /x HTTP/2.0\r\n\r\n",
      "GET /x FTP/1.1\r\n\r\n",
      "GET  /x HTTP/1.1\r\n\r\n",
      "GET /x HTTP/1.1\r\nno colon here\r\n\r\n",
      "GET /x HTTP/1.1\r\n: empty name\r\n\r\n",
  };
  for (const char* head : heads) {
    SCOPED_TRACE(head);
    EXPECT_FALSE(ParseHttpRequestHead(head));
  }
  EXPECT_TRUE(ParseHttpRequestHead("GET /x HTTP/1.0\r\n\r\n"));
}

TEST(LoopbackHttpMessage, HeaderTokens) {
  EXPECT_TRUE(HeaderHasToken("websocket", "websocket"));
  EXPECT_TRUE(HeaderHasToken("WebSocket", "websocket"));
  EXPECT_TRUE(HeaderHasToken("keep-alive, Upgrade", "upgrade"));
  EXPECT_FALSE(HeaderHasToken("websockets", "websocket"));
  EXPECT_FALSE(HeaderHasToken("", "websocket"));
  EXPECT_FALSE(HeaderHasToken("h2c", "websocket"));
}

TEST(LoopbackHttpMessage, ResponseIsCompleteAndEndsTheConnection) {
  EXPECT_EQ(HttpResponse(404, "{}"),
            "HTTP/1.1 404 Not Found\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
            "Connection: close\r\n\r\n{}");
  EXPECT_EQ(HttpResponse(200, "", "text/plain"),
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n"
            "Connection: close\r\n\r\n");
}

}  // namespace
