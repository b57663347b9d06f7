/*
 * Turns a server address into the platform configuration, then runs the sign-in as a chain of
 * callbacks. The configuration is published only once the address has passed its checks. Sign-in
 * goes from start-up, through a device login if start-up signed no one in, to the game-server
 * connect, and a failed step ends the chain there. The steps share the OVCore instance, from which
 * the connect reads the player id and token.
 */
#include "platform_start.h"

#include <memory>

#include "platform/ov_application.h"
#include "platform/ov_auth.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_host.h"

namespace {

std::string Outcome(const OVResult& result) {
  return std::to_string(result.code()) + " " + result.description().value_or("");
}

using Ended = std::function<void(bool connected)>;

// Both sign-in paths finish here. A missing player id or token becomes an empty string and the
// connect is still attempted, so its result decides what `ended` hears.
void ConnectGameServer(const std::function<void(const std::string&)>& report, Ended ended) {
  OVCore& core = OVCore::instance();
  const std::string playerId = core.authData() ? core.authData()->playerId().value_or("") : "";
  const std::string token = OVAuth::accessToken(core).value_or("");
  OVApplication::ConnectGameServer(playerId, token, [report, ended](const OVResult& result) {
    report("platform game server: " + Outcome(result));
    if (ended) ended(result.isSuccess());
  });
}

}  // namespace

bool UsePlatformServer(const std::string& serverUrl, std::string* error) {
  std::string url = serverUrl;
  while (!url.empty() && url.back() == '/') url.pop_back();
  const bool plain = url.rfind("http://", 0) == 0;
  const bool secure = url.rfind("https://", 0) == 0;
  const size_t hostStart = plain ? 7 : 8;
  if ((!plain && !secure) || url.size() <= hostStart ||
      url.find_first_of("/?#", hostStart) != std::string::npos) {
    if (error) *error = "expected http://HOST:PORT or https://HOST:PORT, got " + serverUrl;
    return false;
  }
  auto config = std::make_shared<OVConfiguration>();
  config->Set(OVConfiguration::keyInfodeskUrl, OVValue(url + "/infodesk"));
  config->Set(OVConfiguration::keyOpenApiUrl, OVValue(url));
  config->Set(OVConfiguration::keySessionUrl,
              OVValue((plain ? "ws://" : "wss://") + url.substr(hostStart) + "/session"));
  config->Set(OVConfiguration::keyAllowPlainTransport, OVValue(plain));
  OVTransportPolicy::SetAllowPlainTransport(plain);
  // Plain addresses carry the secret and the tokens in clear: loopback or named hosts only.
  if (std::string reason = OVTransportPolicy::RefusalReason(url); !reason.empty()) {
    OVTransportPolicy::SetAllowPlainTransport(false);
    if (error) *error = "refused " + serverUrl + ": " + reason;
    return false;
  }
  OVConfiguration::SetCurrent(config);
  return true;
}

// `report` is called unchecked, so it must not be empty; `ended` may be. The callbacks hold copies
// of both, so neither depends on this call's stack frame.
void StartPlatformSignIn(std::function<void(const std::string&)> report,
                         std::function<void(bool connected)> ended) {
  OVApplication::Start([report, ended](const OVResultOf<bool>& started) {
    report("platform start: " + Outcome(started) + (started.content() ? " signed-in" : ""));
    if (!started.isSuccess()) {
      if (ended) ended(false);
      return;
    }
    if (started.content()) {
      ConnectGameServer(report, ended);
      return;
    }
    OVCore& core = OVCore::instance();
    OVAuth::Login(core, core.Host(), core.environment().device, OVAccount::OVIdpCode::Device,
                  [report, ended](const OVResult& signedIn) {
                    report("platform sign-in: " + Outcome(signedIn));
                    if (signedIn.isSuccess()) {
                      ConnectGameServer(report, ended);
                    } else if (ended) {
                      ended(false);
                    }
                  });
  });
}
