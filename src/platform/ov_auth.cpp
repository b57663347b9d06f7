/*
 * Runs sign-in against the core passed in and keeps no state of its own. Login checks the provider
 * and the configuration, gets a user id and token over HTTP, wraps them in a device account and
 * continues in Authorize, which leaves the session work to the core. A failure in Login goes to
 * the callback and ends the chain there.
 */
#include "platform/ov_auth.h"

#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_debug.h"

std::optional<OVAccount> OVAuth::account(const OVCore& core) { return core.account(); }

std::optional<std::string> OVAuth::accessToken(const OVCore& core) {
  return core.authData() ? core.authData()->orvikAccessToken() : std::nullopt;
}

bool OVAuth::isAuthorized(const OVCore& core) { return core.isAuthorized(); }

void OVAuth::Login(OVCore& core, rt::Component* host, const OVSystemInfo& device,
                   const std::string& idpCode, Callback callback) {
  if (core.AssertCallback(idpCode == OVAccount::OVIdpCode::Device,
                          OVResult(9999, std::string("Not supported idp code")), callback)) {
    return;
  }
  std::shared_ptr<const OVConfiguration> config = core.environment().configuration;
  if (core.AssertCallback(config != nullptr, OVResult(3001), callback)) return;
  // Captured by pointer: the core must outlive the HTTP exchange.
  OVCore* corePtr = &core;
  OVDeviceAuth::DeviceLoginViaHTTP(
      host, *config, device,
      [corePtr, callback](bool ok, const std::string& userId, const std::string& token) {
        if (!ok) {
          OVDebug::Error("Device Login Fail.");
          if (callback) callback(OVResult(4010, std::string("Device login fail")));
          return;
        }
        // An empty id or token makes no account, and Authorize is then given none.
        Authorize(*corePtr, OVAccount::CreateDeviceAccount(userId, token), callback);
      });
}

void OVAuth::Authorize(OVCore& core, const std::optional<OVAccount>& account,
                       Callback callback) {
  core.ConnectAndUpdateInfodeskAndLogin(
      account, std::nullopt,
      [callback](const OVResult& infodesk, const std::optional<OVResult>& last) {
        // The last step's result, when there is one, takes precedence over the info desk's.
        if (callback) callback(last ? *last : infodesk);
      });
}

void OVAuth::Logout(OVCore& core, Callback callback) { core.Logout(std::move(callback)); }
