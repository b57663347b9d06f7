#pragma once
// The HTTP side of the loopback platform server for the HTTP transport tests: each path answered
// with a scripted status and body whatever the method (404 otherwise), every request recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../tools/loopback_platform_server/loopback_server.h"

class HttpLoopbackServer {
 public:
  using Recorded = loopback::HttpRequest;
  struct Answer {
    int status = 200;
    std::string body;
    int delayMs = 0;  // a server that stalls before answering
  };

  HttpLoopbackServer() { EXPECT_TRUE(server_.Start()); }

  std::string Url(const std::string& path) const { return server_.HttpUrl() + path; }
  void Script(const std::string& path, Answer answer) {
    for (const char* method : {"GET ", "POST "}) {
      loopback::HttpAnswer scripted;
      scripted.status = answer.status;
      scripted.body = answer.body;
      scripted.delayMs = answer.delayMs;
      server_.SetHttpAnswer(method + path, scripted);
    }
  }
  std::vector<Recorded> Requests() const { return server_.HttpRequests(); }

 private:
  loopback::Server server_;
};
