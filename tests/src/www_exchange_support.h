#pragma once
// Runs OVWWW exchanges to their callback on an engine harness (virtual frame clock), for tests
// against a local server. The exchange itself runs on the HTTP workers; frames are stepped until
// the host's routine has called back, bounded by a generous real-time limit.

#include <chrono>
#include <functional>
#include <string>

#include "../engine_harness.h"
#include "platform/ov_www.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"

struct WwwReply {
  int calls = 0;
  bool ok = false;
  std::string text;
};

class WwwRunner {
 public:
  WwwRunner() : host_(rt::GameObject::Create("www-host")->AddComponent<Host>()) {}

  // Starts the exchange; Finish runs frames until it has called back.
  OVHttpHandle StartGet(const std::string& url, WwwReply* reply) {
    return OVWWW::RequestGetMethod(host_, url, Into(reply));
  }
  WwwReply Get(const std::string& url) {
    WwwReply reply;
    StartGet(url, &reply);
    Finish(reply);
    return reply;
  }
  WwwReply Post(const std::string& url, const OVWWW::Headers& headers, OVDictionaryPtr body) {
    WwwReply reply;
    OVWWW::RequestPostMethod(host_, url, headers, std::move(body), Into(&reply));
    Finish(reply);
    return reply;
  }
  bool Finish(const WwwReply& reply) {
    return PumpUntil([&] { return reply.calls > 0; });
  }
  bool PumpUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      harness_.Step();
    }
    return true;
  }

  rt::Component* HostComponent() { return host_; }
  testing_support::EngineHarness& Harness() { return harness_; }

  static OVWWW::Callback Into(WwwReply* reply) {
    return [reply](bool ok, const std::string& text) {
      ++reply->calls;
      reply->ok = ok;
      reply->text = text;
    };
  }

 private:
  class Host : public rt::Component {};

  testing_support::EngineHarness harness_;  // first: the host needs a running engine
  Host* host_ = nullptr;
};
