/*
 * Turns the game's static calls into calls on the one OVCore and on the native permission helper.
 * Session calls pass straight through, while Start folds the core's two reply values into one
 * result. The four permission entry points narrow down to AskPermissions, which numbers the
 * question, leaves the callback with the host controller under that number and sends the names to
 * native code as JSON.
 */
#include "platform/ov_application.h"

#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_host.h"
#include "platform/ov_json.h"
#include "runtime/sdk/activity.h"
#include "runtime/sdk/permission_helper.h"

namespace {
int64_t g_callbackId = 0;  // main thread only
}  // namespace

void OVApplication::Start(StartCallback callback) {
  OVCore::instance().Start(nullptr, [callback](const OVResult& infodesk, bool authorised) {
    // The content is set whatever the code says, so a caller reads the code for the fetch and the
    // content for the authorisation.
    OVResultOf<bool> result(infodesk.code(), infodesk.description());
    result.SetContent(authorised);
    if (callback) callback(result);
  });
}

void OVApplication::Resume(ResultCallback callback) { OVCore::instance().Resume(callback); }

void OVApplication::Pause() { OVCore::instance().CloseSession(); }

void OVApplication::PauseGameServer() { OVCore::instance().CloseSession(); }

void OVApplication::ConnectGameServer(const std::string& idpId, const std::string& accessToken,
                                      ResultCallback callback,
                                      const std::string& serverAddress) {
  OVCore::instance().ConnectGameServer(idpId, accessToken, std::move(callback), serverAddress);
}

std::shared_ptr<const OVConfiguration> OVApplication::configuration() {
  return OVCore::instance().environment().configuration;
}

const char* OVApplication::sdkVersion() { return OVHost::sdkVersion; }

void OVApplication::CheckPermission(const std::string& permission, PermissionCallback callback) {
  CheckPermissions({permission}, std::move(callback));
}

void OVApplication::CheckPermissions(const std::vector<std::string>& permissions,
                                     PermissionCallback callback) {
  AskPermissions(false, permissions, std::move(callback));
}

void OVApplication::RequestPermission(const std::string& permission,
                                      PermissionCallback callback) {
  RequestPermissions({permission}, std::move(callback));
}

void OVApplication::RequestPermissions(const std::vector<std::string>& permissions,
                                       PermissionCallback callback) {
  AskPermissions(true, permissions, std::move(callback));
}

int64_t OVApplication::callbackId() { return g_callbackId; }

// Ids handed out after this start at 1 again and could match a question still waiting for its
// answer.
void OVApplication::ResetCallbackId() { g_callbackId = 0; }

void OVApplication::AskPermissions(bool request, const std::vector<std::string>& permissions,
                                   PermissionCallback callback) {
  const int64_t id = ++g_callbackId;
  if (OVHostController* host = OVHost::instance().controller()) {
    // Registered before the native call, so the callback is in place however soon the answer
    // comes.
    host->AddPermissionCallback(id, std::move(callback));
  }
  auto names = std::make_shared<OVList>();
  for (const std::string& permission : permissions) names->push_back(OVValue(permission));
  // Two names a and b travel as the array ["a","b"]; a list that fails to serialise is sent as an
  // empty one.
  const std::string json = OVJson::ObjectToJson(OVValue(names)).value_or("[]");
  const rt::sdk::Activity activity = rt::sdk::CurrentActivity::Get();
  rt::sdk::PermissionHelper::SetReceiverName(OVHost::kHostObjectName);  // answers reach the host
  if (request) {
    rt::sdk::PermissionHelper::RequestPermissions(activity, json, id);
  } else {
    rt::sdk::PermissionHelper::CheckPermissions(activity, json, id);
  }
}
