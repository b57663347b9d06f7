#pragma once
// The shared base of the plaza (QmSquareMgr) and the guild square (QmGuildMgr): a stay in a
// space whose players meet over one chat channel. It enters (entry check, chat status, spawn
// tile, join, or the offline space when chat is down), changes the field under the loading
// screen (or, on a same-channel rejoin, without it), keeps one member record and avatar per
// channel player, replays their walks from the server clock, reports the own tile every 60 s
// while standing, sends the own actions, applies the chat pushes and leaves again. What differs
// between the two spaces is asked of the derived manager.
//
// Everything the channel brings in from other players is checked before it is shown: join and
// modify only for the sender's own record in the current channel, notices only from the server,
// routes only inside the grid on walkable tiles, picture URLs through the image gate, names and
// lines with the label markup escaped. Chat text is never logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/chat/qm_chat_records.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request_chat.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "social/qm_space_world.h"

// A channel member as this client keeps it (never sent).
template <class TData>
struct QmChannelMember {
  QmAvatarId ObjectHandler = 0;
  bool bMyChar = false;
  bool bFriend = false;
  bool bGuild = false;  // the plaza only
  int64_t lastmessageId = 0;
  PlayerInfo _PlayerInfo;
  PlayerLocation _PlayerLocation;
  std::shared_ptr<TData> PlayerData;
  QmPathSegments MovePaths;

  const std::string& PlayerId() const { return *_PlayerInfo.playerId; }
  std::string Nickname() const { return _PlayerInfo.nickname.value_or(""); }
  QmSpaceTile Tile() const { return {_PlayerLocation.locationX, _PlayerLocation.locationY}; }
};
using ChannelPlayerInfo = QmChannelMember<Square_PlayerData>;
using AssociationPlayerInfo = QmChannelMember<Guild_PlayerData>;

// The shared-action kinds that leave a space.
enum class eQmSpaceLeaveAction : int32_t { GoHome = 10, GoAssociation = 13 };

template <class TData>
class QmChannelSpaceMgr : public rt::Component {
 public:
  using Member = QmChannelMember<TData>;
  using MemberPtr = std::shared_ptr<Member>;

  static constexpr int32_t kMsgNotEnterLevel = 7256;
  static constexpr int32_t kMsgNotEnterObject = 7257;
  static constexpr double kSyncLocationSeconds = 60;
  static constexpr int32_t kFieldOptionsHome = 195;
  static constexpr int32_t kUIModeRoom = 1;
  static constexpr int32_t kIgnoreDialogIdea = 2048;
  static constexpr int32_t kSummary_square_enter = 41, kSummary_square_chat = 42, kSummary_guild_enter = 43,
                           kSummary_guild_chat = 44;
  // Routes of other players longer than this many way-points or nodes are dropped.
  static constexpr size_t kMaxRouteNodes = 4096;

  bool IsChatServerLive = false;
  bool IsChatServerConnecting = false;
  bool bSummaryLogChat = false;
  rt::DateTime SyncLocationReqTime;
  MemberPtr MyPlayerInfo;
  int32_t MySpawnOption = 0;
  int64_t m_CurChannelID = 0;
  int32_t m_ChannelMaxSize = 0;
  QmSpaceTile Spawncoord;
  bool bSpaceFieldLoading = false;
  bool bDovrelFieldLoading = false;
  int32_t FieldActionCtrlIndex = -1;

  // ---- Entering and leaving ----
  void _ChannelJoin(int64_t channel, bool IsEnterCheck);
  void _ChannelReJoin();
  // The tile for an arrival from the field `from`: a spawn-table rectangle of that field pair
  // drawn at random, or (0, 0) without one.
  static QmSpaceTile GetFieldSpawn(int32_t from, int32_t to);
  // The join or rejoin reply (none: chat is down, the offline space).
  void Change_New(const ChannelJoin2Res* reply);
  void GoDovrel();
  void OnApplicationPause(bool paused) override;

  // ---- Members ----
  MemberPtr MakeMember(const PlayerInfo2& player, const Location2* location) const;
  QmAvatarId MakeChar(Member& member);
  void UpdateChannelPlayers_New(const GetChannelInfo2Res& reply);
  void DestroyPlayer(const std::string& id);
  void DestroyAllPlayer();
  void UpdateFriendInfo(const std::string& id);
  MemberPtr GetChannelPlayer(const std::string& id) const;
  QmAvatarId GetRsObjectHandler(const std::string& id) const;
  std::string GetPlayerID(QmAvatarId avatar) const;
  const proto::Dictionary<std::string, MemberPtr>& Players() const { return players_; }

  // ---- Location sync and outbound actions ----
  void Update() override;
  void ResetSyncLocationTime();
  void _SendActionMove(QmSpaceTile target, const QmPathSegments& segments, const QmPathSegments* petSegments);
  void _SendActionCheck(QmSpaceTile tile, int32_t index, SendActionType type);
  void _SendActionEmotion(SendActionType type, const std::string& emotionId, const std::string& target);
  void _SendMessageReq(SendMessageType type, const std::string& text);
  void _GetMessageReq(int64_t begin, int64_t end);
  void _PetChange_ModifyPlayer2Req(int32_t petId, int32_t evolution, bool equipped);
  void DressChange_ModifyPlayer2Req();
  void OnDrag();

  // ---- Chat pushes ----
  void Recv_ChatCsm(const std::vector<std::shared_ptr<ChatMessage2>>* messages);
  void AddMessage(const std::vector<std::shared_ptr<ChatMessage2>>& history);
  void Recv_Move2Csm(const Move2Csm& message);
  void Recv_Join2Csm(const Join2Csm& message);
  void Recv_Message2Csm(const Message2Csm& message);
  void Recv_PlayerNotice2Csm(const PlayerNotice2Csm& message);
  void Recv_Emotion2Csm(const Emotion2Csm& message);
  void Recv_CheckIn2Csm(const CheckIn2Csm& message);
  void Recv_CheckOut2Csm(const CheckOut2Csm& message);
  void Recv_ModifyPlayer2Csm(const ModifyPlayer2Csm& message);

  // A chat line's balloon: its time by UTF-16 length and the text cut at 60 units (never inside
  // a surrogate pair).
  static float BalloonSeconds(const std::string& text);
  static std::string BalloonText(const std::string& text);
  // The gesture of a chat line: the chat word found latest in it; empty without one.
  static std::string GestureOf(const std::string& text);
  // One balloon state for a member at creation and refresh.
  static OtherUserType OuterBalloonType(bool isFriend, bool isGuild);

 protected:
  // The first shown field of a field type (a FieldType value), kept in cache once found; its name
  // goes to the HUD. -1 while the tables name none.
  static int32_t CachedFirstFieldId(int32_t& cache, int32_t fieldType);
  // The level test of both entry checks: refuses (message 7256) while the player's level is not
  // above reqUserLv (0: no test).
  static bool PassesEnterLevel(int32_t reqUserLv);
  // ---- What differs between the two spaces ----
  virtual FieldType Space() const = 0;
  virtual const char* ManagerName() const = 0;
  virtual const char* SpaceLoadingFlagName() const = 0;
  virtual int32_t SpaceFieldId() = 0;
  virtual bool IsEnterCheck(int32_t fieldId) = 0;
  virtual int32_t EnterSummaryKind() const = 0;
  virtual int32_t ChatSummaryKind() const = 0;
  virtual int32_t SpaceUIMode() const = 0;
  virtual int32_t SpaceFieldOptions() const = 0;
  virtual int32_t AvatarDisplayType() const = 0;
  virtual rt::Color NameColor(bool isFriend) const = 0;
  // The member counts as one of the own guild for its edge balloon (in the guild square, all do).
  virtual bool CountsAsGuild(const Member& member) const = 0;
  // A resumed walk that cannot be walked is reported (the plaza) or not (the guild square).
  virtual bool ReportsBrokenWalk() const = 0;
  // Messages, notices and emotions of blocked senders are dropped before handling.
  virtual bool DropsBlockedSenders() const = 0;
  virtual void SetChatCounts(int32_t userCount) = 0;
  // The chat window's and the HUD's channel text (kept when empty) and member limit.
  virtual void SetChatChannel(const std::string& channelText, int32_t maxCount) = 0;
  virtual void SetHudFlag(bool inSpace) = 0;
  virtual bool ClearsChatListOnEnter() const = 0;
  // The steps the space adds after the camera step (the guild square's kick-out check).
  virtual void AddAfterCameraSteps(std::vector<QmSpaceStep>& steps) { (void)steps; }
  virtual void OnOnlineLoaded() {}
  // The own player data built from the player state at this moment.
  std::shared_ptr<TData> OwnPlayerData() const;
  // What the own modify-player sends (the guild square adds GuildMaster).
  virtual void FillOwnExtras(TData& data) const { (void)data; }
  // The local clean-up when the space is left (SquareLeave, GuildLeave).
  void SpaceLeave();

  // ---- Shared pieces for the derived managers ----
  void StartJoin(int64_t channel, bool enterCheck);
  static IQmSpaceField& FieldWorld();
  static IQmSpaceAvatars& Avatars();
  static IQmSpacePets& Pets();
  static std::string OwnUserId();
  static bool IsBlocked(const std::string& playerId);
  void UpdateUserCount() { SetChatCounts(static_cast<int32_t>(players_.size())); }

 private:
  rt::Routine JoinRoutine(int64_t channel, bool enterCheck);
  rt::Routine ReJoinRoutine();
  // The chat status, then the join (or the rejoin of the current channel) from the spawn tile.
  rt::Routine EnterRoutine(int64_t channel, bool enterCheck, bool rejoin);
  QmSpaceTile ChooseSpawnTile();
  void OnlineLoadingStep(std::shared_ptr<ChannelJoin2Res> reply, bool rejoin);
  void OfflineLoadingStep();
  void EnterSpaceField();
  void CameraStep();
  void PlayerMakeStep(std::shared_ptr<ChannelJoin2Res> reply);
  void AddMemberFromEntry(const PlayerInfo2& entry, const Location2* myLocation);
  void GoHomeStep();
  bool ReportRunningLoads(const char* operation) const;
  // The route of another player, when it is safe to replay.
  std::optional<QmPathSegments> CheckedRoute(const proto::Map<int32_t, proto::List<int32_t>>& route,
                                             QmSpaceTile target) const;
  bool TileInGrid(QmSpaceTile tile) const;
  void ApplyPetInfo(Member& member, const UserSimplePetInfo& pet);
  void ApplyEffects(Member& member);
  void RefreshName(Member& member);
  bool FromCurrentChannelSender(const Common2Csm& message, const PlayerInfo2& player) const;
  void AddLine(const QmSpaceChatLine& line, bool toPetCatch);
  void NoteChatSummary(const std::string& senderId);

  proto::Dictionary<std::string, MemberPtr> players_;
};

extern template class QmChannelSpaceMgr<Square_PlayerData>;
extern template class QmChannelSpaceMgr<Guild_PlayerData>;
