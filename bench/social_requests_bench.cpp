// The social requests end to end: each request queued as its routine on the main task group,
// sent through the request engine to the loopback server answering from the embedded default's
// social replies, its reply applied by its handler, with the frame loop unthrottled.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "request_round_trips.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/world/field_list.h"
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
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_plates.h"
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

// The social replies after the login and flow scripts, as the embedded default loads them.
void RunRoundTrips(benchmark::State& state, const std::function<bool()>& queueOne) {
  bench_requests::RunRoundTrips(state, {"login_chain.json", "flow_replies.json", "social_replies.json"}, queueOne);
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
// The same visit with the sample game data's field list open: the friend's home built from the
// reply then has its current field and the visit loads it. Without the list (above) every visit
// ends in the "cannot visit" box.
void BM_SocialVisitRequestLoaded(benchmark::State& state) {
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  if (!image) {
    state.SkipWithError("the sample game data is not built");
    return;
  }
  Quenmar::GameData::DBC_FieldList::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  RunRoundTrips(state, [] { return QmRequestVisit::QueueUserVisit("loopback-friend-1", false); });
  Quenmar::GameData::DBC_FieldList::Clear();
}

// Home-life requests without a send delay, against the home-life replies as well.
void HomeLifeRoundTrips(benchmark::State& state, const std::function<bool()>& queueOne) {
  bench_requests::RunRoundTrips(state, {"login_chain.json", "flow_replies.json", "social_replies.json", "homelife_replies.json"},
                                queueOne);
}
void BM_HomeLifeFoodInfos(benchmark::State& state) {
  HomeLifeRoundTrips(state, [] { return QmRequestPlates::Do_GetFoodInfos(0, false, 0); });
}
void BM_HomeLifeInventoryExtend(benchmark::State& state) {
  HomeLifeRoundTrips(state, [] { return QmRequest::Request("QmRequest._Inven_Extend", QmRequestExpansion::_Inven_Extend()); });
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
BENCHMARK(BM_SocialVisitRequestLoaded)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_HomeLifeFoodInfos)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_HomeLifeInventoryExtend)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
