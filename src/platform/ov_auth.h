#pragma once
// The sign-in facade the platform integration layer calls: device sign-in (a device token over
// the open API, then the device login over the session), sign-in with an account, logout, and
// whether the client is authorised. It acts on the core it is given.

#include <functional>
#include <optional>
#include <string>

#include "platform/ov_auth_data.h"
#include "platform/ov_device_auth.h"
#include "platform/ov_result.h"

class OVCore;

class OVAuth {
 public:
  using Callback = std::function<void(const OVResult& result)>;

  static std::optional<OVAccount> account(const OVCore& core);
  // Never to be logged.
  static std::optional<std::string> accessToken(const OVCore& core);
  static bool isAuthorized(const OVCore& core);

  // Only the device provider "od3": any other gives 9999 on a later frame. A failed device
  // token gives 4010 "Device login fail". `host` runs the HTTP exchange on its frames.
  static void Login(OVCore& core, rt::Component* host, const OVSystemInfo& device,
                    const std::string& idpCode, Callback callback);
  // Opens the session, fetches the info desk over it, signs the account in and fetches the
  // local player; the callback gets the info desk's failure or the last step's result.
  static void Authorize(OVCore& core, const std::optional<OVAccount>& account, Callback callback);
  static void Logout(OVCore& core, Callback callback);
  static void Unauthorize(OVCore& core, Callback callback) { Logout(core, std::move(callback)); }
};
