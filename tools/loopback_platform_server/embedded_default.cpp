#include "embedded_default.h"

#include "runtime/base/file_io.h"
#include "runtime/sdk/mobile_backend.h"

namespace loopback {

std::unique_ptr<EmbeddedDefault> StartEmbeddedDefault(const std::string& dataFolder,
                                                      std::string* error) {
  auto made = std::make_unique<EmbeddedDefault>();
  made->server = std::make_unique<Server>();
  if (!made->server->Start(error)) return nullptr;
  made->server->AddSignInAnswers();
  // The game-server connect offers the mobile back-end's ID token, which the server checks.
  made->server->SetIdTokenKey(rt::sdk::MobileBackend::TokenKey());
  for (const char* script : {"/loopback/login_chain.json", "/loopback/flow_replies.json"}) {
    auto text = rt::ReadAllText(dataFolder + script);
    if (!text) {
      if (error) *error = "cannot read " + dataFolder + script;
      return nullptr;
    }
    if (!made->server->LoadGameReplies(*text, error)) return nullptr;
  }
  if (!LoadCdnContent(dataFolder + "/cdn/cdn.json", &made->content, error)) return nullptr;
  ServeCdnContent(*made->server, made->content);
  return made;
}

}  // namespace loopback
