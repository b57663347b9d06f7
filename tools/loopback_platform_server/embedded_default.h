#pragma once
// The embedded default: the loopback platform server with the sample player's sign-in and game
// replies and the content-delivery folder, started in the calling process on an ephemeral port
// of 127.0.0.1. The client's default run and the flow's tests use it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content_delivery.h"
#include "loopback_server.h"

namespace loopback {

struct EmbeddedDefault {
  std::unique_ptr<Server> server;
  CdnContent content;
  std::string PlatformUrl() const { return server->HttpUrl(); }
  std::string CdnUrl() const { return server->HttpUrl() + "/cdn/"; }
};

// The loop the plaza's resident plays in channel 1, one event (chat push type, its fields) every
// few seconds.
std::vector<std::pair<int32_t, std::string>> SampleResidentLoop();

// A crowd for the plaza's channel 1 (the one the resident is in): `count` more members, each
// walking to and fro along its own row of the plaza's 24 x 24 tiles, a walk every `periodMs`.
// For measuring a busy plaza.
void AddPlazaCrowd(Server& server, int count, int periodMs = 4000);

// `dataFolder` holds loopback/ (reply scripts) and cdn/ (cdn.json); none with the reason.
std::unique_ptr<EmbeddedDefault> StartEmbeddedDefault(const std::string& dataFolder,
                                                      std::string* error);

}  // namespace loopback
