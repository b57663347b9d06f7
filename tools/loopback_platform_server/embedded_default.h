#pragma once
// The embedded default: the loopback platform server with the sample player's sign-in and game
// replies and the content-delivery folder, started in the calling process on an ephemeral port
// of 127.0.0.1. The client's default run and the flow's tests use it.

#include <memory>
#include <string>

#include "content_delivery.h"
#include "loopback_server.h"

namespace loopback {

struct EmbeddedDefault {
  std::unique_ptr<Server> server;
  CdnContent content;
  std::string PlatformUrl() const { return server->HttpUrl(); }
  std::string CdnUrl() const { return server->HttpUrl() + "/cdn/"; }
};

// `dataFolder` holds loopback/ (reply scripts) and cdn/ (cdn.json); none with the reason.
std::unique_ptr<EmbeddedDefault> StartEmbeddedDefault(const std::string& dataFolder,
                                                      std::string* error);

}  // namespace loopback
