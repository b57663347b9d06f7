#pragma once
// Platform integration against the loopback server: a platform core configured for it (info
// desk, open API and session on the one server), the back-end and provider stand-ins reset,
// the server checking game-server logins against the back-end's token key, the recording game
// flow and the headless screen services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "flow/wiring/qm_client_wiring.h"
#include "platform_loopback_fixture.h"
#include "wire_busy.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "integration/cryp_player_prefs.h"
#include "integration/pyrel_firebase.h"
#include "integration/pyrel_sign_in.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_scene_instance.h"
#include "integration/qm_tracking_mgr.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "network/qm_online_push.h"
#include "platform/ov_application.h"
#include "platform/ov_json.h"
#include "requests/qm_request.h"
#include "runtime/base/base64.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/sdk/external_sign_in.h"
#include "runtime/sdk/mobile_backend.h"
#include "runtime/sdk/player_analytics.h"

inline rt::sdk::ExternalAnswer Answer(rt::sdk::ExternalOutcome outcome, std::string token = {},
                                      std::string secret = {}, std::string code = {},
                                      std::string message = {}) {
  rt::sdk::ExternalAnswer answer;
  answer.Outcome = outcome;
  answer.Token = std::move(token);
  answer.Secret = std::move(secret);
  answer.Code = std::move(code);
  answer.Message = std::move(message);
  return answer;
}

class IntegrationTest : public PlatformLoopbackTest {
 protected:
  void SetUp() override {
    PlatformLoopbackTest::SetUp();
    config_->Set(OVConfiguration::keyInfodeskUrl, server_.HttpUrl() + "/infodesk");
    config_->Set(OVConfiguration::keyOpenApiUrl, server_.HttpUrl());
    OVCore::SetInstance(std::make_unique<OVCore>(Services()));
    server_.AddSignInAnswers();
    server_.SetIdTokenKey(rt::sdk::MobileBackend::TokenKey());
    QmWireRequests();
  }

  void TearDown() override {
    rt::ResetGlobalState();  // the managers go before the server they talk to
    PlatformLoopbackTest::TearDown();
  }

  QmRecordingGameFlow& Flow() { return *RecordingGameFlow(); }
  QmHeadlessUiPresenter& Ui() { return *QmHeadlessUi(); }

  // Frames until the condition holds. A frame moves game time by a millisecond only while nothing
  // is on its way (WireBusy); otherwise it moves none. `maxFrames` counts the frames that moved
  // game time; the wall-clock bound only stops a case that would otherwise hang.
  bool Pump(const std::function<bool()>& condition, int maxFrames = 200000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (int frames = 0; !condition();) {
      if (WireBusy()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness_.Step(1, 0.0);
        std::this_thread::yield();
        continue;
      }
      if (frames++ >= maxFrames) return false;
      harness_.Step(1, 0.001);
    }
    return true;
  }
  static bool WireBusy() { return testing_support::WireBusy(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      harness_.Step(1, 1.0 / 60);
      std::this_thread::yield();
    }
  }

  void Replies(const std::string& json) {
    std::string error;
    ASSERT_TRUE(server_.LoadGameReplies(json, &error)) << error;
  }
  void ReplyFile(const std::string& name) {
    std::optional<std::string> text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + name);
    ASSERT_TRUE(text) << name;
    Replies(*text);
  }

  // The bodies of the frames the server received for one uri, in order.
  std::vector<OVDictionaryPtr> Bodies(const std::string& uri) const {
    std::vector<OVDictionaryPtr> bodies;
    for (const std::string& frame : server_.Frames()) {
      OVListPtr list = OVJson::JsonToList(frame);
      if (list && list->size() == 3 && (*list)[0].AsString() && *(*list)[0].AsString() == uri)
        bodies.push_back((*list)[2].AsDictionary());
    }
    return bodies;
  }
  static std::string Text(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    return value && value->AsString() ? *value->AsString() : std::string();
  }

  // The boxes shown so far, as "source:id".
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const auto& box : Ui().Shown())
      out.push_back(std::to_string(static_cast<int>(box->Spec().source)) + ":" +
                    std::to_string(box->Spec().textId));
    return out;
  }
  static std::string Free(int id) { return "1:" + std::to_string(id); }
  static std::string Msg(int id) { return "0:" + std::to_string(id); }

  // Signs in as a guest through the login scene's start and waits for the version check.
  void SignInAsGuestToVersionCheck() {
    QmPlatformMgr* mgr = QmPlatformMgr::Get();
    mgr->Init();
    mgr->StartSignIn();
    ASSERT_TRUE(Pump([&] { return !Flow().loginSubStates.empty(); }));
    mgr->SignInNew(eLoginPlatform::guest);
    ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::VersionCheck; }))
        << "connect code " << mgr->LastConnectCode() << " " << PyrelPlatformAdapter::LastError;
  }
};
