// The plaza's own costs: a member's player data read, a 60-node walk written and read, a join
// reply of 100 members turned into records and avatars, and 1 000 chat pushes (walks and lines)
// applied. The world below the manager answers with counting stand-ins (avatars are numbers,
// walks are kept), so these figures hold the manager's work, not the characters' drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_world.h"
#include "context/chat/qm_chat_records.h"
#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"
#include "network/qm_network.h"
#include "runtime/base/global_reset.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"

using Quenmar::Network::QmNetFunction;

namespace {

// Avatars as numbers; the walk and the line are kept so nothing is optimised away.
class CountingAvatars final : public IQmSpaceAvatars {
 public:
  QmAvatarId next = 10;
  size_t walks = 0, lines = 0;
  QmAvatarId MakeAvatar(const QmAvatarSpec&) override { return next++; }
  void DestroyAvatar(QmAvatarId) override {}
  QmAvatarId OwnAvatar() const override { return 1; }
  int32_t SpawnOption(QmAvatarId) const override { return 0; }
  void SetSpawnOption(QmAvatarId, int32_t) override {}
  void PlaceOnTile(QmAvatarId, QmSpaceTile) override {}
  bool WalkPath(QmAvatarId, const QmPathSegments& s, float) override {
    walks += s.size();
    return true;
  }
  void WalkTo(QmAvatarId, QmSpaceTile) override {}
  void StopWalk(QmAvatarId) override {}
  QmAvatarStatus Status(QmAvatarId) const override { return QmAvatarStatus::Stand; }
  QmSpaceTile TileUnder(QmAvatarId) const override { return {}; }
  void SetTitle(QmAvatarId, const std::string&, const std::string&, rt::Color) override {}
  void SetLook(QmAvatarId, const GameFeed_Avatar&) override {}
  void SetDialogText(QmAvatarId, const std::string& text, float) override { lines += text.size(); }
  void SetDialogEmotion(QmAvatarId, const std::string&, float) override {}
  void PlayAnimation(QmAvatarId, const std::string&) override {}
  bool IsStandingAnimation(QmAvatarId) const override { return true; }
  bool HasOuterBalloon(QmAvatarId) const override { return false; }
  void SpawnOuterBalloon(QmAvatarId, const std::string&, OtherUserType) override {}
  void RemoveOuterBalloon(QmAvatarId) override {}
  void UpdateEffectBuff(QmAvatarId, const std::vector<int32_t>&, const std::vector<int32_t>&) override {}
  bool HasSpot(int32_t) const override { return false; }
  void AttachToSpot(QmAvatarId, int32_t, bool) override {}
  std::optional<int32_t> AttachedSpot(QmAvatarId) const override { return std::nullopt; }
  void ClearSpot(int32_t) override {}
};

// A 64 x 64 walkable field whose steps run at once.
class OpenField final : public IQmSpaceField {
 public:
  FieldType type = FieldType::Dovrel;
  FieldType CurFieldType() const override { return type; }
  void SetCurFieldType(FieldType t) override { type = t; }
  bool HasObjectManager() const override { return true; }
  void RunLoading(std::vector<QmSpaceStep> steps) override {
    for (auto& s : steps) s();
  }
  void AddStepsAtNext(std::vector<QmSpaceStep> steps) override {
    for (auto& s : steps) s();
  }
  void SettingField(int32_t, int32_t) override {}
  void BeginUIMode(int32_t) override {}
  void RemoveShortcutBalloons() override {}
  void DespawnEveryNPC() override {}
  void FocusCamera(QmAvatarId, bool) override {}
  void SortDynamicDepth() override {}
  void UpdateZoneVisible() override {}
  bool IsTileOnGrid(QmSpaceTile t) const override { return t.x >= 0 && t.y >= 0 && t.x < 64 && t.y < 64; }
  bool AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const override {
    for (const auto& [key, run] : route)
      if (key < 0 || key >= 64 * 64) return false;
    return IsTileOnGrid(target);
  }
  MovePathVector2 TileWorldPos(QmSpaceTile t) const override { return {float(t.x), float(t.y)}; }
};

std::string PlayerDataJson() {
  Square_PlayerData data;
  data.avatar = std::make_shared<GameFeed_Avatar>();
  data.avatar->CI = 200;
  for (int32_t slot = 0; slot < 7; ++slot)
    (*data.avatar->Equips)[slot] = std::make_shared<GameFeed_Equip>(GameFeed_Equip{1000 + slot, 3, 4});
  data.title = "Gardener of the east hill";
  data.ProfileUrl = "https://img.example/profile/abcdef.png";
  data.PerfumeItems = std::vector<int32_t>{11, 12, 13};
  data.level = 42;
  return *QmNetFunction::ToJson(data);
}

MovePathData Walk(int nodes) {
  MovePathData path;
  for (int i = 0; i < nodes; ++i) (*path.MovePaths)[i * 65] = std::vector<int32_t>{i * 65 + 1};
  path.StartDateTime = QmNetwork::CalculateServerUtcNow();
  return path;
}

std::shared_ptr<PlayerInfo2> Member(int i, const std::string& data, const std::string& path) {
  auto p = std::make_shared<PlayerInfo2>();
  p->playerId = "p-" + std::to_string(i);
  p->channelId = 7;
  p->nickname = "Player " + std::to_string(i);
  proto::Dictionary<std::string, OVValue> properties;
  properties.try_emplace(*p->playerId, OVValue(data));
  p->properties = properties;
  p->location = std::make_shared<Location2>();
  p->location->locationX = i % 64;
  p->location->locationY = i / 64;
  p->location->path = path;
  return p;
}

struct Plaza {
  Plaza() {
    SpaceFieldSeam().Install(field);
    SpaceAvatarsSeam().Install(avatars);
  }
  ~Plaza() { rt::ResetGlobalState(); }
  bench_support::World world;
  std::shared_ptr<OpenField> field = std::make_shared<OpenField>();
  std::shared_ptr<CountingAvatars> avatars = std::make_shared<CountingAvatars>();
};

ChannelJoin2Res Reply(int members) {
  const std::string data = PlayerDataJson();
  const std::string path = *QmNetFunction::ToJson(Walk(12));
  ChannelJoin2Res reply;
  reply.channelId = 7;
  reply.maxChannelMemberSize = 150;
  std::vector<std::shared_ptr<PlayerInfo2>> players;
  for (int i = 0; i < members; ++i) players.push_back(Member(i, data, path));
  reply.playerInfos = players;
  return reply;
}

void BM_SocialPlayerDataRead(benchmark::State& state) {
  const std::string json = PlayerDataJson();
  for (auto _ : state) {
    std::optional<Square_PlayerData> data = QmNetFunction::ToObject<Square_PlayerData>(json);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_SocialPlayerDataRead)->Unit(benchmark::kMicrosecond);

void BM_SocialMovePath60WriteAndRead(benchmark::State& state) {
  const MovePathData path = Walk(60);
  for (auto _ : state) {
    std::string json = *QmNetFunction::ToJson(path);
    std::shared_ptr<MovePathData> read = ParseMovePathData(json);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_SocialMovePath60WriteAndRead)->Unit(benchmark::kMicrosecond);

void BM_SocialJoinReplyOf100Members(benchmark::State& state) {
  Plaza plaza;
  const ChannelJoin2Res reply = Reply(100);
  QmSquareMgr* square = QmSquareMgr::Get();
  for (auto _ : state) {
    plaza.field->type = FieldType::Dovrel;
    square->bSpaceFieldLoading = false;
    square->Square_Change_New(&reply);
  }
  state.counters["members"] = static_cast<double>(square->Players().size());
}
BENCHMARK(BM_SocialJoinReplyOf100Members)->Unit(benchmark::kMillisecond);

void BM_SocialPushesWalksAndLines(benchmark::State& state) {
  Plaza plaza;
  const ChannelJoin2Res reply = Reply(100);
  QmSquareMgr* square = QmSquareMgr::Get();
  square->Square_Change_New(&reply);
  std::vector<std::shared_ptr<ChatMessage2>> pushes;
  const std::string path = *QmNetFunction::ToJson(Walk(8));
  for (int i = 0; i < 1000; ++i) {
    auto message = std::make_shared<ChatMessage2>();
    if (i % 2) {
      Move2Csm move;
      move.senderId = "p-" + std::to_string(i % 100);
      move.channelId = 7;
      move.location = std::make_shared<Location2>();
      move.location->path = path;
      message->type = ChatMessage2::MessageType::Move;
      message->jsonCsm = QmNetFunction::ToJson(move);
    } else {
      Message2Csm line;
      line.senderId = "p-" + std::to_string(i % 100);
      line.channelId = 7;
      line.message = "see you at the fountain in five minutes";
      message->type = ChatMessage2::MessageType::Message;
      message->jsonCsm = QmNetFunction::ToJson(line);
    }
    pushes.push_back(message);
  }
  for (auto _ : state) square->Recv_ChatCsm(&pushes);
  state.counters["per_push"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 1000), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SocialPushesWalksAndLines)->Unit(benchmark::kMillisecond);

}  // namespace
