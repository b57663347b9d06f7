#pragma once
// A fixture for tests of the platform core against the loopback servers: a session server and
// an HTTP server, an engine on a virtual clock, a configuration pointing at both, and the
// identity and preference files in a temporary folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "../../tools/loopback_platform_server/loopback_server.h"
#include "../engine_harness.h"
#include "../temp_dir.h"
#include "http_loopback_server.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"

class PlatformLoopbackTest : public ::testing::Test {
 protected:
  static constexpr const char* kSecret = "SEC-very-secret";

  void SetUp() override {
    rt::ResetGlobalState();
    UseOwnDocumentsFolder();
    OVSecretStore::SetFilePath(dir_.File("identity.json"));
    rt::PlayerPrefs::SetFilePath(dir_.File("prefs.json"));
    OVTransportPolicy::SetAllowPlainTransport(true);
    ASSERT_TRUE(server_.Start());
    config_ = std::make_shared<OVConfiguration>(OVConfiguration::OVServerType::Beta, "APP",
                                                kSecret, "1.0", "mk", OVDebugLevel::None);
    config_->Set(OVConfiguration::keySessionUrl, server_.Url());
    config_->Set(OVConfiguration::keyOpenApiUrl, http_.Url("/open"));
  }

  void TearDown() override {
    pool_.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
    server_.Stop();
    rt::ResetGlobalState();
  }

  // The desktop's documents folder is the data folder's parent: beside the test program, shared
  // by every test process (the one running all cases among them). Here the data folder is a link
  // to the real one placed in this test's own folder, so what goes to the documents stays here.
  void UseOwnDocumentsFolder() {
    const std::string shared = rt::Application::DataPath();
    std::error_code ec;
    std::filesystem::create_directory_symlink(shared, dir_.File("Assets"), ec);
    rt::Application::SetDataPath(dir_.File("Assets"));
  }

  // A core's services over this fixture's pool, timers and configuration.
  OVCoreServices Services() {
    OVCoreServices services;
    services.pool = &pool_;
    services.sessionTimers = &sessionTimers_;
    services.sessionOptions.allowPlainWebSocket = true;
    services.environment.configuration = config_;
    services.environment.device.deviceId = "DEV";
    services.environment.device.os = "linux";
    return services;
  }

  // Runs frames until the condition holds (the wall-clock bound only stops a hang). Game time
  // stands still meanwhile, so the heartbeat and the liveness tick come only when a test moves it.
  bool PumpUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      harness_.Step(1, 0.0);
      std::this_thread::yield();
    }
    return true;
  }

  testing_support::TempDir dir_;
  loopback::Server server_;
  HttpLoopbackServer http_;
  testing_support::EngineHarness harness_;
  rt::ThreadPool pool_{2};
  rt::ManualTimers sessionTimers_;
  std::shared_ptr<OVConfiguration> config_;
};
