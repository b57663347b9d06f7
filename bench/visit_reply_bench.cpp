// The visit reply alone: its frame read into the platform tree (what the socket thread does) and
// its "data" dictionary mapped into the response's records (what the main thread does). The text
// is the sample server's visit of loopback-friend-1 as it writes it (compact, keys sorted).

#include <benchmark/benchmark.h>

#include <string>

#include "network/json/qm_net_function.h"
#include "network/messages/social_messages.h"
#include "platform/ov_json.h"

namespace {

using Quenmar::Network::QmNetFunction;

const std::string& VisitFrameText() {
  static const std::string text =
    R"(["dovrel_game://v1/social/visit",{"txNo":4242},{"status":200,"desc":"Success","content":{"data":)"
    R"({"equipments":[],"foodTable":[],"greetings":[],"harvestedFriendHeart":[],"info":{"briefProfile":)"
    R"({"level":7,"nickname":"Juno","playerId":"loopback-friend-1"},"profile":{"bodyColorId":5,"charact)"
    R"(erId":100,"clothSkinId":7,"eyeColorId":1,"faceSkinId":6,"hairColorId":3,"hairSkinId":2,"level":7)"
    R"(,"nickname":"Juno","playerId":"loopback-friend-1","todayWord":"Carrots!"},"socialInfo":{"playerI)"
    R"(d":"loopback-friend-1","relationType":2}},"playerRequests":[],"sales":[],"todayVisitCount":3,"us)"
    R"(erFieldData":{"dovrelFieldObjects":[{"id":7001,"isFlip":false,"itemId":21,"parentId":0,"posX":3,)"
    R"("posY":3,"zoneSeq":1},{"id":7002,"isFlip":true,"itemId":23,"parentId":0,"posX":7,"posY":3,"zoneS)"
    R"(eq":1},{"id":7003,"isFlip":false,"itemId":25,"parentId":0,"posX":11,"posY":3,"zoneSeq":1},{"id":)"
    R"(7004,"isFlip":false,"itemId":27,"parentId":0,"posX":15,"posY":3,"zoneSeq":1},{"id":7005,"isFlip")"
    R"(:true,"itemId":22,"parentId":0,"posX":3,"posY":8,"zoneSeq":1},{"id":7006,"isFlip":false,"itemId")"
    R"(:26,"parentId":0,"posX":15,"posY":8,"zoneSeq":1},{"id":7007,"isFlip":false,"itemId":28,"parentId)"
    R"(":0,"posX":3,"posY":13,"zoneSeq":1},{"id":7008,"isFlip":true,"itemId":29,"parentId":0,"posX":15,)"
    R"("posY":13,"zoneSeq":1},{"farmingDataId":1,"harvestTime":4102444800000,"id":7101,"isFlip":false,")"
    R"(itemId":31,"parentId":0,"posX":8,"posY":8,"seedTime":1700000000000,"zoneSeq":1},{"id":7102,"isFl)"
    R"(ip":false,"itemId":40,"parentId":0,"posX":11,"posY":11,"remainedCount":3,"zoneSeq":1}],"fields":)"
    R"([{"fieldId":1,"fieldName":"Juno's home","fieldSeq":1,"level":1}],"playerId":"loopback-friend-1",)"
    R"("zones":[{"fieldSeq":1,"zoneGroupId":1,"zoneId":1,"zoneSeq":1}]},"visiteeMarketId":0},"utcNow":1)"
    R"(767225600000}}])";
  return text;
}

const OVValue& VisitData() {
  static const OVValue data = [] {
    OVJsonParseResult parsed = OVJson::Parse(VisitFrameText());
    OVDictionaryPtr body = (*parsed.value->AsList())[2].AsDictionary();
    OVDictionaryPtr content = body->Find("content")->AsDictionary();
    return *content->Find("data");
  }();
  return data;
}

void BM_VisitReplyParse(benchmark::State& state) {
  const std::string& text = VisitFrameText();
  for (auto _ : state) {
    OVJsonParseResult parsed = OVJson::Parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_VisitReplyParse);

void BM_VisitReplyMap(benchmark::State& state) {
  QmNetFunction::InitLitJson();
  const OVValue& data = VisitData();
  for (auto _ : state) {
    auto res = QmNetFunction::ToObjectByDic<VisitToOtherHomeRes>(data);
    if (!res) state.SkipWithError("the visit reply did not map");
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_VisitReplyMap);

// Both, and the freeing of the tree and the records, as one reply costs the client.
void BM_VisitReplyParseAndMap(benchmark::State& state) {
  QmNetFunction::InitLitJson();
  const std::string& text = VisitFrameText();
  for (auto _ : state) {
    OVJsonParseResult parsed = OVJson::Parse(text);
    OVDictionaryPtr body = (*parsed.value->AsList())[2].AsDictionary();
    OVDictionaryPtr content = body->Find("content")->AsDictionary();
    auto res = QmNetFunction::ToObjectByDic<VisitToOtherHomeRes>(*content->Find("data"));
    if (!res) state.SkipWithError("the visit reply did not map");
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_VisitReplyParseAndMap);

}  // namespace
