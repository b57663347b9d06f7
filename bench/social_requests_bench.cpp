// The social requests end to end: each request queued as its routine on the main task group,
// sent through the request engine to the loopback server answering from the embedded default's
// social replies, its reply applied by its handler, with the frame loop unthrottled.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../tools/loopback_platform_server/loopback_server.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/qm_network.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_secret_store.h"
#include "requests/qm_request.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_timeline_mgr.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"

namespace {

using SteadyTime = std::chrono::steady_clock;

struct SocialStage {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qm_social_bench";
  loopback::Server server;
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  rt::ThreadPool pool{4};
  rt::RealTimeTimers timers;
  bool ready = false;

  SocialStage() {
    std::filesystem::create_directories(dir);
    OVSecretStore::SetFilePath((dir / "identity.json").string());
    rt::PlayerPrefs::SetFilePath((dir / "prefs.json").string());
    OVTransportPolicy::SetAllowPlainTransport(true);
    if (!server.Start()) return;
    server.AddSignInAnswers();
    for (const char* name : {"login_chain.json", "flow_replies.json", "social_replies.json"}) {
      auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + name);
      if (!text || !server.LoadGameReplies(*text)) return;
    }
    auto config = std::make_shared<OVConfiguration>(OVConfiguration::OVServerType::Beta, "APP", "SECRET", "1.0",
                                                    "mk", OVDebugLevel::None);
    config->Set(OVConfiguration::keySessionUrl, server.Url());
    OVCoreServices services;
    services.pool = &pool;
    services.sessionTimers = &timers;
    services.sessionOptions.allowPlainWebSocket = true;
    services.environment.configuration = config;
    services.environment.device.deviceId = "DEV";
    services.environment.device.os = "linux";
    OVCore::SetInstance(std::make_unique<OVCore>(services));
    bool connected = false, answered = false;
    OVCore::instance().ConnectGameServer("P1", "TOKEN", [&](const OVResult& r) {
      connected = r.isSuccess();
      answered = true;
    });
    auto deadline = SteadyTime::now() + std::chrono::seconds(10);
    while (!answered && SteadyTime::now() < deadline) engine.RunFrame();
    QmNetwork::ResetForTests();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmNetwork::Get()->SetIsCanRequestOrvik(true);
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    ClientData::MyUser()->Profile->SetUserID(std::string("loopback-player-1"));
    ClientData::MyUser()->Profile->SetNickName(std::string("Mira"));
    ready = connected;
  }
  ~SocialStage() {
    rt::ResetGlobalState();
    OVCore::SetInstance(nullptr);
    pool.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
    server.Stop();
    OVTransportPolicy::SetAllowPlainTransport(false);
    std::filesystem::remove_all(dir);
  }

  bool QueueIdle() const {
    QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
    return group == nullptr || !group->CanAddTask();
  }
};

// One request kind: how to queue one round trip.
void RunRoundTrips(benchmark::State& state, const std::function<bool()>& queueOne) {
  const int count = static_cast<int>(state.range(0));
  SocialStage stage;
  if (!stage.ready) {
    state.SkipWithError("the loopback stage did not start");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      if (!queueOne()) {
        state.SkipWithError("a request was refused by the queue");
        return;
      }
      auto deadline = SteadyTime::now() + std::chrono::seconds(10);
      do {
        stage.engine.RunFrame();
        ++frames;
      } while (!stage.QueueIdle() && SteadyTime::now() < deadline);
      if (!stage.QueueIdle()) {
        state.SkipWithError("a request did not end");
        return;
      }
    }
  }
  const double trips = static_cast<double>(count) * static_cast<double>(state.iterations());
  state.counters["round_trips_per_s"] = benchmark::Counter(trips, benchmark::Counter::kIsRate);
  state.counters["us_per_round_trip"] =
      benchmark::Counter(trips, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames_per_round_trip"] = static_cast<double>(frames) / trips;
}

void BM_SocialChatMessage(benchmark::State& state) {
  RunRoundTrips(state, [] { return QmRequestChat::QueueSendMessage(7, SendMessageType::Message, "hi", FieldType::Square); });
}
void BM_SocialFriendSearch(benchmark::State& state) {
  RunRoundTrips(state, [] { return QmRequestFriend::QueueFriendSearch("Tove"); });
}
void BM_SocialFollowEdit(benchmark::State& state) {
  RunRoundTrips(state, [] { return QmRequestFriend::QueueEditFriend("loopback-player-2", eEditState::AddFavorite, std::string("Tove")); });
}
void BM_SocialVisitRequest(benchmark::State& state) {
  RunRoundTrips(state, [] { return QmRequestVisit::QueueUserVisit("loopback-friend-1", false); });
}

// A page of 100 articles put into the timeline store and cleared again (the windows' refresh).
void BM_TimelinePageStored(benchmark::State& state) {
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  std::vector<std::shared_ptr<Article>> page;
  for (int i = 0; i < 100; ++i) {
    auto article = std::make_shared<Article>();
    article->articleId = "art-" + std::to_string(i);
    article->content = "A day in the garden #garden";
    page.push_back(article);
  }
  const proto::List<proto::Obj<Article>> list = page;
  QmTimelineMgr* store = QmTimelineMgr::Get();
  for (auto _ : state) {
    store->SetByArticle(list);
    store->SetByArticle(page[50]);  // one replaced in place
    benchmark::DoNotOptimize(store->Articles().data());
    store->ArticleClear();
  }
  state.counters["articles_per_s"] =
      benchmark::Counter(100.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  rt::ResetGlobalState();
}

}  // namespace

BENCHMARK(BM_TimelinePageStored)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SocialChatMessage)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SocialFriendSearch)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SocialFollowEdit)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SocialVisitRequest)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
