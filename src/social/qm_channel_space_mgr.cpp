/*
 * Runs one online space, a square or a guild field, for the local player. A join or rejoin routine
 * checks the chat server and asks for a channel; Change_New then clears the old scene and queues
 * loading steps that set up the field, create the members and finish with the camera. After that,
 * Update and the _SendAction methods report the player's own state, while Recv_ChatCsm applies
 * pushed events to the members in players_. GoDovrel leads back home through SpaceLeave. The two
 * loading flags keep one load from starting during another, and IsChatServerConnecting together
 * with m_CurChannelID decides whether and where requests go out.
 */
#include "social/qm_channel_space_mgr.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

#include "context/character/cd_char.h"
#include "context/chat/cd_space_chat.h"
#include "context/chat/cd_square_chat.h"
#include "context/client_data.h"
#include "context/guild/cd_guild.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/hud/cd_hud_display.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_friends.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/emotion_chat_data.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_rules.h"
#include "integration/qm_platform_mgr.h"
#include "network/json/qm_net_function.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_social_frame.h"
#include "runtime/base/utf16.h"
#include "runtime/ui/text/markup.h"

using Quenmar::GameData::DBC_EmotionChatData;
using Quenmar::GameData::DBC_FieldSpawnTileCoord;
using Quenmar::GameData::DBC_UserEmotion;

namespace {

// Nicknames and titles pass through here before they reach a name label, so symbols in them are
// not read as markup. Missing text becomes an empty string.
std::string Escaped(const std::optional<std::string>& text) {
  return rt::ui::UIText::EscapeSymbols(text.value_or(""));
}

// Accepts a string only if all of it is one number: "12" gives 12, while "12a", " 12", "+12", an
// empty string and a value too large for 32 bits give nullopt. Spot and emotion ids arrive as
// text, so callers can tell a bad id from a real 0.
std::optional<int32_t> ParseInt(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

// Returns null both when the message has no JSON payload and when the payload does not parse, so
// one pointer test at the call site covers both cases.
template <class T>
std::shared_ptr<T> ParseEvent(const ChatMessage2& message) {
  if (!message.jsonCsm) return nullptr;
  std::optional<T> parsed = Quenmar::Network::QmNetFunction::ToObject<T>(*message.jsonCsm);
  return parsed ? std::make_shared<T>(std::move(*parsed)) : nullptr;
}

// The primary template has no body. Each data type the manager is instantiated with needs its own
// specialisation here, or the program will not link.
template <class TData>
std::shared_ptr<TData> ParseData(const PlayerInfo2& player);
template <>
std::shared_ptr<Square_PlayerData> ParseData<Square_PlayerData>(const PlayerInfo2& player) {
  return ParseSquarePlayerData(player);
}
template <>
std::shared_ptr<Guild_PlayerData> ParseData<Guild_PlayerData>(const PlayerInfo2& player) {
  return ParseGuildPlayerData(player);
}

CDUser* User() { return ClientData::MyUser(); }
CDHome* Home() {
  CDUser* user = User();
  return user ? user->Home.get() : nullptr;
}
// Gives 0 when there is no user or no home, so the result can be compared with a field id without
// a null test.
int32_t HomeCurrentFieldId() {
  CDHome* home = Home();
  return home ? home->CurrentFieldID() : 0;
}

// Lists the route's keys only, such as "3, 7", without the runs under them. MakeChar puts this
// text in its report about a route that cannot be walked.
std::string KeysText(const QmPathSegments& segments) {
  std::string text;
  for (const auto& [key, run] : segments) {
    if (!text.empty()) text += ", ";
    text += std::to_string(key);
  }
  return text;
}

}  // namespace

// ---- Shared pieces ----

template <class TData>
IQmSpaceField& QmChannelSpaceMgr<TData>::FieldWorld() {
  // The seam is asked on every call and the result is not stored, so the manager works with
  // whatever object the seam returns at that moment. Avatars and Pets do the same.
  return SpaceFieldSeam().Get();
}
template <class TData>
IQmSpaceAvatars& QmChannelSpaceMgr<TData>::Avatars() {
  return SpaceAvatarsSeam().Get();
}
template <class TData>
IQmSpacePets& QmChannelSpaceMgr<TData>::Pets() {
  return SpacePetsSeam().Get();
}
// Returns an empty string when the user or profile is not there. Callers compare it with ids they
// have already found to be non-empty or to belong to a member, so an empty result matches nobody.
template <class TData>
std::string QmChannelSpaceMgr<TData>::OwnUserId() {
  CDUser* user = User();
  return user && user->Profile ? user->Profile->UserID().value_or("") : std::string();
}

template <class TData>
bool QmChannelSpaceMgr<TData>::IsBlocked(const std::string& playerId) {
  CDFriend* friends = CDFriend::Get();
  return friends && friends->IsBlockOrvikFriend(playerId);
}

// ---- Entering ----

template <class TData>
void QmChannelSpaceMgr<TData>::_ChannelJoin(int64_t channel, bool IsEnterCheck) {
  StartJoin(channel, IsEnterCheck);
}

// Restarting the sync timer first means Update waits a full interval before it reports a location
// while the join is under way.
template <class TData>
void QmChannelSpaceMgr<TData>::StartJoin(int64_t channel, bool enterCheck) {
  ResetSyncLocationTime();
  StartRoutine(JoinRoutine(channel, enterCheck));
}

// A channel id of 0 means no channel has been entered, so there is nothing to go back to and an
// ordinary join without the enter check is started instead.
template <class TData>
void QmChannelSpaceMgr<TData>::_ChannelReJoin() {
  if (m_CurChannelID == 0) {
    StartJoin(0, false);
    return;
  }
  ResetSyncLocationTime();
  StartRoutine(ReJoinRoutine());
}

// If the player's avatar is already in this space's field, the tile under it is kept, so a rejoin
// does not move the player. Otherwise the tile is looked up by the field being left and the field
// being entered.
template <class TData>
QmSpaceTile QmChannelSpaceMgr<TData>::ChooseSpawnTile() {
  QmAvatarId own = Avatars().OwnAvatar();
  if (HomeCurrentFieldId() == SpaceFieldId() && own != 0) return Avatars().TileUnder(own);
  return GetFieldSpawn(HomeCurrentFieldId(), SpaceFieldId());
}

template <class TData>
rt::Routine QmChannelSpaceMgr<TData>::JoinRoutine(int64_t channel, bool enterCheck) {
  return EnterRoutine(channel, enterCheck, false);
}

template <class TData>
rt::Routine QmChannelSpaceMgr<TData>::ReJoinRoutine() {
  return EnterRoutine(0, false, true);
}

// Shared body of join and rejoin. It runs in order: the optional enter check, the status request,
// then the channel request. Each co_await suspends the routine, so member state read after one may
// differ from what it was before.
template <class TData>
rt::Routine QmChannelSpaceMgr<TData>::EnterRoutine(int64_t channel, bool enterCheck, bool rejoin) {
  if (enterCheck && !IsEnterCheck(SpaceFieldId())) co_return;
  rt::Routine status = QmRequestChat::_GetChatStatusReq(Space());
  co_await status;
  // Read only after the status request has finished. With no live server the space still opens,
  // because a null reply makes Change_New load the field offline.
  if (!IsChatServerLive) {
    Change_New(nullptr);
    co_return;
  }
  // Picked after the wait rather than before it, so the tile matches where the avatar stands when
  // the channel request is built.
  Spawncoord = ChooseSpawnTile();
  // A rejoin goes back to the channel current once the status is known.
  rt::Routine enter = rejoin ? QmRequestChat::_ChannelReJoinReq_New(m_CurChannelID, Spawncoord.x, Spawncoord.y, Space())
                             : QmRequestChat::_ChannelJoinReq_New(channel, Spawncoord.x, Spawncoord.y, Space());
  co_await enter;
}

// Falls back to a default tile when the table is not loaded or has no match for this pair of
// fields. The random draw is passed in as a function, so the picking code itself needs no network
// random source.
template <class TData>
QmSpaceTile QmChannelSpaceMgr<TData>::GetFieldSpawn(int32_t from, int32_t to) {
  const DBC_FieldSpawnTileCoord::List* rows = DBC_FieldSpawnTileCoord::GetAll();
  if (!rows) return {};
  Quenmar::GameData::QmDraw draw = [](int32_t count) { return Quenmar::Network::QmNetRandom::CreateRandomNumber(0, count); };
  std::optional<Quenmar::GameData::QmTile> tile = Quenmar::GameData::QmPickArrivalTile(*rows, from, to, draw);
  if (!tile) return {};
  return {tile->x, tile->y};
}

// Tests both flags separately, so if both are set both are reported. A true result tells the
// caller to stop: starting a second load would mix its steps with those of the running one.
template <class TData>
bool QmChannelSpaceMgr<TData>::ReportRunningLoads(const char* operation) const {
  std::string name = std::string(ManagerName()) + "." + operation;
  if (bDovrelFieldLoading) QmUtil::Fabric_Exception(name, "bDovrelFieldLoading = true", 3);
  if (bSpaceFieldLoading) QmUtil::Fabric_Exception(name, std::string(SpaceLoadingFlagName()) + " = true", 3);
  return bDovrelFieldLoading || bSpaceFieldLoading;
}

// Replaces the current scene with the channel in the reply, or with an offline one when the reply
// is null. bSpaceFieldLoading is raised here and lowered in CameraStep, so the queued steps must
// reach CameraStep before another change or a trip home is accepted.
template <class TData>
void QmChannelSpaceMgr<TData>::Change_New(const ChannelJoin2Res* reply) {
  if (ReportRunningLoads(Space() == FieldType::Square ? "Square_Change_New" : "Guild_Change_New")) return;
  bSpaceFieldLoading = true;
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(EnterSummaryKind(), "");
  // Re-arms the chat summary, which NoteChatSummary writes once for each entry into the space.
  bSummaryLogChat = true;
  FieldWorld().DespawnEveryNPC();
  DestroyAllPlayer();
  Pets().DespawnAll();
  if (!reply) {
    IsChatServerConnecting = false;
    FieldWorld().RunLoading({[this] { OfflineLoadingStep(); }});
    return;
  }
  // Must run while m_CurChannelID still holds the old channel, since OnlineLoadingStep overwrites
  // it. With 5 current and 8 in the reply, 5 is left; with 5 in both, or 0 current, no leave is
  // queued.
  if (m_CurChannelID != 0 && m_CurChannelID != reply->channelId)
    QmRequestChat::QueueChannelLeave(m_CurChannelID, false, Space());
  IsChatServerConnecting = true;
  // The loading steps run later, when the caller's reply may be gone, so they share ownership of a
  // copy.
  auto kept = std::make_shared<ChannelJoin2Res>(*reply);
  // Same field type and same channel means the field is already in place. Only the member and
  // camera work is queued and the full load is skipped.
  if (FieldWorld().CurFieldType() == Space() && reply->channelId == m_CurChannelID) {
    FieldWorld().AddStepsAtNext({[this, kept] { OnlineLoadingStep(kept, true); }});
    return;
  }
  FieldWorld().RunLoading({[this, kept] { OnlineLoadingStep(kept, false); }});
}

// Common to online and offline entry. The home's current field id and the field type are updated
// before the field is set up; ChooseSpawnTile later compares that id with SpaceFieldId() to tell
// whether the player is already here.
template <class TData>
void QmChannelSpaceMgr<TData>::EnterSpaceField() {
  if (CDHome* home = Home()) home->SetCurrentFieldID(SpaceFieldId());
  FieldWorld().SetCurFieldType(Space());
  SetHudFlag(true);
  FieldWorld().BeginUIMode(SpaceUIMode());
  FieldWorld().SettingField(SpaceFieldId(), SpaceFieldOptions());
}

// Runs as a loading step and queues the rest as further steps. A rejoin keeps the field and the
// chat lines and refreshes only the size, the channel text and the field id; a first entry also
// stores the new channel id.
template <class TData>
void QmChannelSpaceMgr<TData>::OnlineLoadingStep(std::shared_ptr<ChannelJoin2Res> reply, bool rejoin) {
  // The hold lasts until this function returns, so it covers the set-up done here but not the
  // steps queued for later.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ChannelJoinReq);
  m_ChannelMaxSize = reply->maxChannelMemberSize;
  if (rejoin) {
    SetChatChannel("", m_ChannelMaxSize);
    if (CDHome* home = Home()) home->SetCurrentFieldID(SpaceFieldId());
  } else {
    FieldWorld().RemoveShortcutBalloons();
    if (ClearsChatListOnEnter()) CDSpaceChat::Get()->ClearLines(Space());
    m_CurChannelID = reply->channelId;
    SetChatChannel(std::to_string(reply->channelId), m_ChannelMaxSize);
    EnterSpaceField();
  }
  // Members come before the camera because PlayerMakeStep is where MyPlayerInfo gets set, and
  // CameraStep focuses on the avatar it holds.
  std::vector<QmSpaceStep> steps{[this, reply] { PlayerMakeStep(reply); }, [this] { CameraStep(); }};
  AddAfterCameraSteps(steps);
  FieldWorld().AddStepsAtNext(std::move(steps));
  OnOnlineLoaded();
}

// Opens the field with no other members and "---" in place of a channel number. m_CurChannelID is
// left as it was, so a later _ChannelReJoin can still ask for that channel.
template <class TData>
void QmChannelSpaceMgr<TData>::OfflineLoadingStep() {
  IsChatServerConnecting = false;
  SetChatChannel("---", m_ChannelMaxSize);
  EnterSpaceField();
  std::vector<QmSpaceStep> steps{[this] { CameraStep(); }};
  AddAfterCameraSteps(steps);
  FieldType space = Space();
  // The pets' space has to be set before the next step positions them, so these two steps must
  // keep their order.
  steps.push_back([space] { Pets().InitSpace(space); });
  steps.push_back([] { Pets().InitPositions(); });
  FieldWorld().AddStepsAtNext(std::move(steps));
}

// Ends the load. Until the last line runs, Change_New and GoDovrel turn down new requests. With no
// own member, the camera is given avatar 0.
template <class TData>
void QmChannelSpaceMgr<TData>::CameraStep() {
  FieldWorld().FocusCamera(MyPlayerInfo ? MyPlayerInfo->ObjectHandler : 0, true);
  FieldWorld().SortDynamicDepth();
  ResetSyncLocationTime();
  bSpaceFieldLoading = false;
}

// ---- Members ----

template <class TData>
typename QmChannelSpaceMgr<TData>::MemberPtr QmChannelSpaceMgr<TData>::MakeMember(const PlayerInfo2& player,
                                                                                 const Location2* location) const {
  // Builds the record only and creates no avatar. Without a location the position fields keep
  // their defaults, and PlayerData may be null when the properties do not parse, which MakeChar
  // checks. The guild flag is looked up in a square only; in a guild space it keeps its default.
  auto member = std::make_shared<Member>();
  member->_PlayerInfo.playerId = player.playerId.value_or("");
  member->_PlayerInfo.channelId = player.channelId;
  member->_PlayerInfo.nickname = player.nickname;
  member->_PlayerInfo.properties = player.properties;
  member->_PlayerInfo.joinTime = player.joinTime;
  if (location) {
    member->_PlayerLocation.locationX = location->locationX;
    member->_PlayerLocation.locationY = location->locationY;
    member->_PlayerLocation.path = location->path;
  }
  member->PlayerData = ParseData<TData>(player);
  const std::string& id = member->PlayerId();
  CDFriend* friends = CDFriend::Get();
  member->bFriend = friends && friends->IsOrvikFriend(id);
  if (Space() == FieldType::Square) {
    CDGuild* guild = CDGuild::Get();
    member->bGuild = guild && guild->IsOrvikGuild(id);
  }
  return member;
}

// Both has to be tested first, or a friend who is also in the guild would be shown as just a
// friend.
template <class TData>
OtherUserType QmChannelSpaceMgr<TData>::OuterBalloonType(bool isFriend, bool isGuild) {
  if (isFriend && isGuild) return OtherUserType::Both;
  if (isFriend) return OtherUserType::Friends;
  if (isGuild) return OtherUserType::Guild;
  return OtherUserType::None;
}

// Call it after bFriend or the title changes, since the colour and text are worked out anew from
// the record. A member without an avatar has no label, so nothing happens.
template <class TData>
void QmChannelSpaceMgr<TData>::RefreshName(Member& member) {
  if (!member.ObjectHandler) return;
  std::optional<std::string> title = member.PlayerData ? member.PlayerData->title : std::nullopt;
  Avatars().SetTitle(member.ObjectHandler, Escaped(member._PlayerInfo.nickname), Escaped(title),
                     NameColor(member.bFriend));
}

template <class TData>
bool QmChannelSpaceMgr<TData>::TileInGrid(QmSpaceTile tile) const {
  return FieldWorld().IsTileOnGrid(tile);
}

// Filters routes sent by other players; nullopt means the caller should use its plain tile
// fallback. Each segment counts as one node plus the length of its run, so {4: [5, 6], 9: null}
// counts 3 + 1 = 4. The size cap is tested first, so an oversized route never reaches
// AcceptsRoute.
template <class TData>
std::optional<QmPathSegments> QmChannelSpaceMgr<TData>::CheckedRoute(
    const proto::Map<int32_t, proto::List<int32_t>>& route, QmSpaceTile target) const {
  if (!route || route->empty()) return std::nullopt;
  size_t nodes = 0;
  for (const auto& [key, run] : *route) nodes += 1 + (run ? run->size() : 0);
  if (nodes > kMaxRouteNodes || !FieldWorld().AcceptsRoute(*route, target)) return std::nullopt;
  return *route;
}

// Brings the pet in line with the received info: unequipped removes it, an existing pet is updated
// in place, and a missing one is spawned. The spawn tile is the one under the owner's avatar, or
// the last reported tile if the owner has no avatar.
template <class TData>
void QmChannelSpaceMgr<TData>::ApplyPetInfo(Member& member, const UserSimplePetInfo& pet) {
  const std::string& id = member.PlayerId();
  if (!pet.isEquip) {
    Pets().Despawn(id, false);
    return;
  }
  if (Pets().Has(id)) {
    Pets().Update(id, pet.PetId, pet.EvolutionLv);
  } else {
    QmSpaceTile tile = member.ObjectHandler ? Avatars().TileUnder(member.ObjectHandler) : member.Tile();
    Pets().Spawn(id, pet.PetId, pet.EvolutionLv, member.ObjectHandler, tile);
  }
}

// Requires PlayerData to be set, as it is dereferenced without a test; MakeChar makes sure of that
// before calling. Items come from two sources, the worn look and the perfume list, and perfume
// items are kept only if they count as effect items.
template <class TData>
void QmChannelSpaceMgr<TData>::ApplyEffects(Member& member) {
  std::vector<int32_t> items;
  std::vector<int32_t> pets;
  const TData& data = *member.PlayerData;
  if (data.petInfo && data.petInfo->isEquip && Pets().HasBuffEffect(data.petInfo->PetId))
    pets.push_back(data.petInfo->PetId);
  CDChar look;
  look.SetByDB(data.avatar.get());
  look.GetEffectBuffItemIDList(items);
  if (data.PerfumeItems)
    for (int32_t itemId : *data.PerfumeItems)
      if (QmUtil::IsEffectBuffItem(Quenmar::GameData::DBC_ItemData::GetData(itemId, false))) items.push_back(itemId);
  Avatars().UpdateEffectBuff(member.ObjectHandler, items, pets);
}

// Returns 0 when the member has no look or the avatar cannot be made. Callers still store the
// member, with ObjectHandler left at 0, and the event handlers skip such a member wherever they
// need an avatar.
template <class TData>
QmAvatarId QmChannelSpaceMgr<TData>::MakeChar(Member& member) {
  if (!member.PlayerData || !member.PlayerData->avatar) return 0;
  const TData& data = *member.PlayerData;
  QmAvatarSpec spec;
  spec.displayType = AvatarDisplayType();
  spec.objectName = member.Nickname();
  spec.look = data.avatar;
  spec.nickname = Escaped(member._PlayerInfo.nickname);
  spec.title = Escaped(data.title);
  spec.nameColor = NameColor(member.bFriend);
  QmAvatarId avatar = Avatars().MakeAvatar(spec);
  if (!avatar) return 0;
  member.ObjectHandler = avatar;

  bool walking = false;
  if (std::shared_ptr<MovePathData> path = ParseMovePathData(member._PlayerLocation.path.value_or(""))) {
    std::optional<QmPathSegments> route = CheckedRoute(path->MovePaths, member.Tile());
    // Picks up a walk that began before this member was created here. If the walk was stamped 3
    // seconds ago, WalkPath gets an elapsed time of 3 instead of 0. A route with a single segment
    // is not replayed and the member is placed on the tile below.
    if (route && route->size() >= 2) {
      member.MovePaths = *route;
      // A walk stamped in the future counts as just begun.
      double elapsed = (QmNetwork::CalculateServerUtcNow() - path->StartDateTime).TotalSeconds();
      walking = Avatars().WalkPath(avatar, *route, static_cast<float>(std::max(0.0, elapsed)));
      if (!walking && ReportsBrokenWalk())
        QmUtil::Fabric_ExceptionTrace(std::string(ManagerName()) + ".MakeSquareChar [ Paths = " + KeysText(*route) + " ]",
                                      "the route cannot be walked", "");
    }
  }
  // Fallback for members who are standing still or whose route was refused. A tile off the grid is
  // ignored, so the avatar stays where it was created.
  if (!walking && TileInGrid(member.Tile())) Avatars().PlaceOnTile(avatar, member.Tile());

  // The test prevents a second balloon on an avatar that already has one. Members who are neither
  // friend nor guild get none.
  if (!Avatars().HasOuterBalloon(avatar)) {
    OtherUserType type = OuterBalloonType(member.bFriend, CountsAsGuild(member));
    if (type != OtherUserType::None)
      Avatars().SpawnOuterBalloon(avatar, QmUtil::GateImageUrl(data.ProfileUrl.value_or("")), type);
  }
  if (data.petInfo && data.petInfo->isEquip)
    Pets().Spawn(member.PlayerId(), data.petInfo->PetId, data.petInfo->EvolutionLv, avatar, member.Tile());
  ApplyEffects(member);
  return avatar;
}

// The local player already has an avatar, which is adopted rather than created again; everyone
// else gets a new one from MakeChar.
template <class TData>
void QmChannelSpaceMgr<TData>::AddMemberFromEntry(const PlayerInfo2& entry, const Location2* myLocation) {
  MemberPtr member = MakeMember(entry, entry.location.get());
  const std::string id = member->PlayerId();
  if (id == OwnUserId()) {
    QmAvatarId own = Avatars().OwnAvatar();
    member->ObjectHandler = own;
    member->bMyChar = true;
    MyPlayerInfo = member;
    if (own) {
      // The original option is saved before the extra flag is added, because SpaceLeave puts this
      // saved value back.
      MySpawnOption = Avatars().SpawnOption(own);
      Avatars().SetSpawnOption(own, MySpawnOption | kIgnoreDialogIdea);
      // The reply's separate own location wins over the one in the member entry. With neither, the
      // avatar stays where it is.
      const Location2* at = myLocation ? myLocation : entry.location.get();
      if (at) Avatars().PlaceOnTile(own, {at->locationX, at->locationY});
    }
    CDUser* user = User();
    if (user && user->PetHouse && user->PetHouse->IsEquipPet()) Pets().SpawnMine();
  } else {
    MakeChar(*member);
  }
  players_[id] = member;
}

// Fills players_ from the join reply. The contains test skips an entry listed twice and a member
// whom a join push has already added since the list was cleared.
template <class TData>
void QmChannelSpaceMgr<TData>::PlayerMakeStep(std::shared_ptr<ChannelJoin2Res> reply) {
  if (reply->playerInfos) {
    for (const std::shared_ptr<PlayerInfo2>& entry : *reply->playerInfos) {
      if (!entry || !entry->playerId || entry->playerId->empty()) continue;
      if (IsBlocked(*entry->playerId) || players_.contains(*entry->playerId)) continue;
      AddMemberFromEntry(*entry, reply->myLocation.get());
    }
  }
  // Seats members on the spots they occupy. This has to follow the loop above, because the user id
  // is turned into an avatar through players_. A spot that is not a number, is unknown, or belongs
  // to someone without an avatar is skipped.
  if (reply->channelObject) {
    for (const auto& [spotText, userId] : *reply->channelObject) {
      std::optional<int32_t> spot = ParseInt(spotText);
      QmAvatarId avatar = userId ? GetRsObjectHandler(*userId) : 0;
      if (spot && avatar && Avatars().HasSpot(*spot)) Avatars().AttachToSpot(avatar, *spot, true);
    }
  }
  UpdateUserCount();
}

// Brings players_ in line with a full member list. With A and B present and a reply of B and C, C
// is created and A is removed. The local player is never created or removed here, even when the
// list leaves them out.
template <class TData>
void QmChannelSpaceMgr<TData>::UpdateChannelPlayers_New(const GetChannelInfo2Res& reply) {
  std::vector<std::string> listed;
  const std::string own = OwnUserId();
  if (reply.playerInfos) {
    for (const std::shared_ptr<PlayerInfo2>& entry : *reply.playerInfos) {
      if (!entry || !entry->playerId || entry->playerId->empty()) continue;
      const std::string& id = *entry->playerId;
      listed.push_back(id);
      if (id == own || players_.contains(id) || IsBlocked(id)) continue;
      MemberPtr member = MakeMember(*entry, entry->location.get());
      MakeChar(*member);
      players_[id] = member;
    }
  }
  // Ids are gathered first and removed afterwards, since DestroyPlayer erases from players_ and
  // would invalidate the iterator of a loop running over it.
  std::vector<std::string> gone;
  for (const auto& [id, member] : players_)
    if (std::find(listed.begin(), listed.end(), id) == listed.end()) gone.push_back(id);
  for (const std::string& id : gone) DestroyPlayer(id);
  UpdateUserCount();
}

// Ignores unknown ids and the local player, whose avatar this manager does not own. The id is used
// again after the erase, so it must not be a reference to text stored inside the record being
// removed.
template <class TData>
void QmChannelSpaceMgr<TData>::DestroyPlayer(const std::string& id) {
  auto it = players_.find(id);
  if (it != players_.end() && !it->second->bMyChar) {
    if (it->second->ObjectHandler) Avatars().DestroyAvatar(it->second->ObjectHandler);
    players_.erase(id);
    Pets().Despawn(id, true);
  }
  UpdateUserCount();
}

// Forgets every member but destroys only the others' avatars, as the player's own lives on outside
// the space. Pets are not touched, which is why Change_New clears them separately.
template <class TData>
void QmChannelSpaceMgr<TData>::DestroyAllPlayer() {
  for (const auto& [id, member] : players_)
    if (!member->bMyChar && member->ObjectHandler) Avatars().DestroyAvatar(member->ObjectHandler);
  players_.clear();
  UpdateUserCount();
}

// The friend flag is updated first because both the balloon type and the name colour are derived
// from it. An id that is not in the channel is ignored.
template <class TData>
void QmChannelSpaceMgr<TData>::UpdateFriendInfo(const std::string& id) {
  MemberPtr member = GetChannelPlayer(id);
  if (!member) return;
  CDFriend* friends = CDFriend::Get();
  member->bFriend = friends && friends->IsOrvikFriend(id);
  if (QmAvatarId avatar = member->ObjectHandler) {
    // The balloon follows the same state as at creation, so a friend in the guild keeps Both.
    if (Avatars().HasOuterBalloon(avatar)) Avatars().RemoveOuterBalloon(avatar);
    OtherUserType type = OuterBalloonType(member->bFriend, CountsAsGuild(*member));
    if (type != OtherUserType::None) {
      std::string url = member->PlayerData ? member->PlayerData->ProfileUrl.value_or("") : std::string();
      Avatars().SpawnOuterBalloon(avatar, QmUtil::GateImageUrl(url), type);
    }
  }
  RefreshName(*member);
}

template <class TData>
typename QmChannelSpaceMgr<TData>::MemberPtr QmChannelSpaceMgr<TData>::GetChannelPlayer(const std::string& id) const {
  auto it = players_.find(id);
  return it == players_.end() ? nullptr : it->second;
}

// A result of 0 covers both an unknown id and a member without an avatar.
template <class TData>
QmAvatarId QmChannelSpaceMgr<TData>::GetRsObjectHandler(const std::string& id) const {
  MemberPtr member = GetChannelPlayer(id);
  return member ? member->ObjectHandler : 0;
}

// Searches all members, as there is no index by avatar. Avatar 0 is turned away first because
// members without an avatar hold 0 and one of them would match.
template <class TData>
std::string QmChannelSpaceMgr<TData>::GetPlayerID(QmAvatarId avatar) const {
  if (!avatar) return {};
  for (const auto& [id, member] : players_)
    if (member->ObjectHandler == avatar) return id;
  return {};
}

// ---- Location sync and outbound actions ----

template <class TData>
void QmChannelSpaceMgr<TData>::ResetSyncLocationTime() {
  // Marks now as the time of the last sync, which puts the next one a full interval away. Update
  // measures with the same clock, so the two must change together.
  SyncLocationReqTime = QmNetwork::CalculateServerLocalNow();
}

// Reports the player's tile at a fixed interval, and only while online and inside this space's own
// field.
template <class TData>
void QmChannelSpaceMgr<TData>::Update() {
  if (!IsChatServerConnecting || !FieldWorld().HasObjectManager() || FieldWorld().CurFieldType() != Space()) return;
  if ((QmNetwork::CalculateServerLocalNow() - SyncLocationReqTime).TotalSeconds() <= kSyncLocationSeconds) return;
  // Reset before the avatar test, so a missing avatar costs one interval instead of being tried
  // again on every call.
  ResetSyncLocationTime();
  if (!MyPlayerInfo || !MyPlayerInfo->ObjectHandler) return;
  QmSpaceTile tile = Avatars().TileUnder(MyPlayerInfo->ObjectHandler);
  QmRequestChat::QueueSyncLocation(m_CurChannelID, tile.x, tile.y);
}

// Sends the route together with its start time, so that receivers can work out how far the walk
// has got.
template <class TData>
void QmChannelSpaceMgr<TData>::_SendActionMove(QmSpaceTile target, const QmPathSegments& segments,
                                               const QmPathSegments* petSegments) {
  MovePathData data;
  data.MovePaths = segments;
  if (petSegments) data.MovePetPaths = *petSegments;
  // Stamped in server UTC because MakeChar subtracts it from the same clock on the receiving side;
  // a local time would shift the walk.
  data.StartDateTime = QmNetwork::CalculateServerUtcNow();
  data.targetPostion = std::make_shared<MovePathVector2>(FieldWorld().TileWorldPos(target));
  if (IsChatServerConnecting) {
    std::string json = Quenmar::Network::QmNetFunction::ToJson(data).value_or("");
    QmRequestChat::QueueSendAction(m_CurChannelID, {target.x, target.y}, SendActionType::Move, "", json, "", Space());
  }
  // The move already carries a target tile, so the next periodic location report is put off by a
  // full interval.
  ResetSyncLocationTime();
}

// Remembers the occupied spot after a check-in, and -1 after any other action.
// DressChange_ModifyPlayer2Req uses this value to put the avatar back on its spot.
template <class TData>
void QmChannelSpaceMgr<TData>::_SendActionCheck(QmSpaceTile tile, int32_t index, SendActionType type) {
  if (!IsChatServerConnecting) return;
  FieldActionCtrlIndex = type == SendActionType::CheckIn ? index : -1;
  QmRequestChat::QueueSendAction(m_CurChannelID, {tile.x, tile.y}, type, std::to_string(index), "", "", Space());
}

// Sends a fixed location of 0, 0; the player's tile is not looked up for an emotion.
template <class TData>
void QmChannelSpaceMgr<TData>::_SendActionEmotion(SendActionType type, const std::string& emotionId,
                                                  const std::string& target) {
  if (!IsChatServerConnecting) return;
  QmRequestChat::QueueSendAction(m_CurChannelID, {0, 0}, type, emotionId, "", target, Space());
}

template <class TData>
void QmChannelSpaceMgr<TData>::_SendMessageReq(SendMessageType type, const std::string& text) {
  if (!IsChatServerConnecting) return;
  QmRequestChat::QueueSendMessage(m_CurChannelID, type, text, Space());
}

template <class TData>
void QmChannelSpaceMgr<TData>::_GetMessageReq(int64_t begin, int64_t end) {
  if (!IsChatServerConnecting) return;
  QmRequestChat::QueueGetMessages(m_CurChannelID, begin, end, Space());
}

// Never returns null: if the player's own data does not parse, a default-constructed object is
// returned, so callers can write to it directly.
template <class TData>
std::shared_ptr<TData> QmChannelSpaceMgr<TData>::OwnPlayerData() const {
  std::optional<TData> data = Quenmar::Network::QmNetFunction::ToObject<TData>(QmRequestChat::OwnSquarePlayerData());
  return std::make_shared<TData>(data ? std::move(*data) : TData{});
}

// When the member record exists, its PlayerData is edited through the shared pointer, so the local
// copy changes along with what is sent. Otherwise a separate object is built for the request.
// Without an avatar the default tile is sent.
template <class TData>
void QmChannelSpaceMgr<TData>::_PetChange_ModifyPlayer2Req(int32_t petId, int32_t evolution, bool equipped) {
  if (!IsChatServerConnecting) return;
  QmAvatarId own = MyPlayerInfo ? MyPlayerInfo->ObjectHandler : 0;
  QmSpaceTile tile = own ? Avatars().TileUnder(own) : QmSpaceTile{};
  auto pet = std::make_shared<UserSimplePetInfo>();
  pet->isEquip = equipped;
  pet->PetId = petId;
  pet->EvolutionLv = evolution;
  std::shared_ptr<TData> data = MyPlayerInfo && MyPlayerInfo->PlayerData ? MyPlayerInfo->PlayerData : OwnPlayerData();
  data->petInfo = pet;
  FillOwnExtras(*data);
  QmRequestChat::QueueModifyPlayer(m_CurChannelID, {tile.x, tile.y},
                                   Quenmar::Network::QmNetFunction::ToJson(*data).value_or("{}"), Space());
}

template <class TData>
void QmChannelSpaceMgr<TData>::DressChange_ModifyPlayer2Req() {
  if (!IsChatServerConnecting) return;
  QmAvatarId own = MyPlayerInfo ? MyPlayerInfo->ObjectHandler : 0;
  QmSpaceTile tile = own ? Avatars().TileUnder(own) : QmSpaceTile{};
  // An index other than -1 means the player is checked in at a spot. The walk is stopped before
  // the avatar is attached to it again.
  if (own && FieldActionCtrlIndex != -1) {
    Avatars().StopWalk(own);
    Avatars().AttachToSpot(own, FieldActionCtrlIndex, false);
  }
  std::shared_ptr<TData> data;
  if (MyPlayerInfo && MyPlayerInfo->PlayerData) {
    data = MyPlayerInfo->PlayerData;
    CDUser* user = User();
    // Writes the new look into the member's own record, not a copy, so later requests built from
    // that record carry it too.
    if (user && user->Char) data->avatar = user->Char->GetGameFeedAvatar();
  } else {
    data = OwnPlayerData();
  }
  FillOwnExtras(*data);
  QmRequestChat::QueueModifyPlayer(m_CurChannelID, {tile.x, tile.y},
                                   Quenmar::Network::QmNetFunction::ToJson(*data).value_or("{}"), Space());
}

template <class TData>
void QmChannelSpaceMgr<TData>::OnDrag() {
  CDSquareMenuFocusChar::CloseMenus();
}

// Acts the same whichever flag is passed. Restarting the timer keeps time spent paused from
// counting towards the next location report.
template <class TData>
void QmChannelSpaceMgr<TData>::OnApplicationPause(bool) {
  ResetSyncLocationTime();
  CDSquareMenuFocusChar::CloseMenus();
}

// ---- Leaving ----

template <class TData>
void QmChannelSpaceMgr<TData>::SpaceLeave() {
  // Clearing the channel and the connection flag first makes the send methods and Update return
  // early while the scene is taken down.
  m_CurChannelID = 0;
  IsChatServerConnecting = false;
  SetHudFlag(false);
  FieldWorld().DespawnEveryNPC();
  DestroyAllPlayer();
  // Gives the player's own avatar back the spawn option saved by AddMemberFromEntry.
  if (QmAvatarId own = Avatars().OwnAvatar()) Avatars().SetSpawnOption(own, MySpawnOption);
  if (CDHome* home = Home()) home->SettingCurrentField();
}

// Uses the same guard as Change_New, so a return home cannot start during a load. The flag raised
// here is lowered by the last step that GoHomeStep queues.
template <class TData>
void QmChannelSpaceMgr<TData>::GoDovrel() {
  if (ReportRunningLoads("GoDovrel")) return;
  bDovrelFieldLoading = true;
  FieldWorld().RunLoading({[this] { GoHomeStep(); }});
}

// SpaceLeave must come before SettingField, because it has the home restore its current field and
// that id is read right afterwards.
template <class TData>
void QmChannelSpaceMgr<TData>::GoHomeStep() {
  FieldWorld().SetCurFieldType(FieldType::Dovrel);
  SpaceLeave();
  FieldWorld().BeginUIMode(kUIModeRoom);
  FieldWorld().SettingField(HomeCurrentFieldId(), kFieldOptionsHome);
  // The flag is cleared in the final step, after the pets and the camera, so a new entry is
  // refused until the home field is ready.
  FieldWorld().AddStepsAtNext({[] { Pets().InitSpace(FieldType::Dovrel); },
                               [this] {
                                 FieldWorld().FocusCamera(Avatars().OwnAvatar(), false);
                                 bDovrelFieldLoading = false;
                               }});
}

// ---- Chat pushes ----

template <class TData>
float QmChannelSpaceMgr<TData>::BalloonSeconds(const std::string& text) {
  // Length is counted in UTF-16 units, so a character outside the basic plane counts as two. 20
  // units give 3 seconds, 21 to 40 give 4, and 41 or more give 5.
  int units = rt::Utf16Length(text);
  if (units < 21) return 3;
  if (units <= 40) return 4;
  return 5;
}

template <class TData>
std::string QmChannelSpaceMgr<TData>::BalloonText(const std::string& text) {
  // Up to 60 units pass unchanged. A text of 61 is cut to 57 and gets three dots, which brings it
  // back to 60, so the result never exceeds that limit.
  if (rt::Utf16Length(text) <= 60) return text;
  return rt::TruncateUtf16(text, 57) + "...";
}

// Chooses the chat word whose first occurrence lies furthest to the right. In "hi bye hi", with
// rows for "hi" (position 0) and "bye" (position 3), "bye" wins although "hi" appears again later.
// If two words start at the same position, the earlier row stays.
template <class TData>
std::string QmChannelSpaceMgr<TData>::GestureOf(const std::string& text) {
  const DBC_EmotionChatData::List* rows = DBC_EmotionChatData::GetAll();
  if (!rows) return {};
  const DBC_EmotionChatData* best = nullptr;
  size_t bestAt = 0;
  for (const DBC_EmotionChatData* row : *rows) {
    // An empty word would be found at position 0 of every text, so such rows are skipped.
    if (!row || row->ChatWord().empty()) continue;
    size_t at = text.find(row->ChatWord());
    if (at == std::string::npos) continue;
    if (!best || at > bestAt) {
      best = row;
      bestAt = at;
    }
  }
  return best ? best->Animname() : std::string();
}

template <class TData>
void QmChannelSpaceMgr<TData>::AddLine(const QmSpaceChatLine& line, bool toPetCatch) {
  CDSpaceChat::Get()->AddLine(Space(), line, toPetCatch);
}

// Logs only the player's own first message after an entry. The flag stays down until Change_New
// raises it again.
template <class TData>
void QmChannelSpaceMgr<TData>::NoteChatSummary(const std::string& senderId) {
  if (!bSummaryLogChat || senderId != OwnUserId()) return;
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(ChatSummaryKind(), "");
  bSummaryLogChat = false;
}

// The player described in the payload must be the one who sent it, and the message must belong to
// the current channel. This drops data about someone else and late pushes from a channel already
// left.
template <class TData>
bool QmChannelSpaceMgr<TData>::FromCurrentChannelSender(const Common2Csm& message, const PlayerInfo2& player) const {
  return player.playerId && message.senderId && *player.playerId == *message.senderId &&
         message.channelId == m_CurChannelID;
}

// Handles the batch in the order given. A null entry, an unknown type or a payload that does not
// parse skips that message alone and the rest still go through.
template <class TData>
void QmChannelSpaceMgr<TData>::Recv_ChatCsm(const std::vector<std::shared_ptr<ChatMessage2>>* messages) {
  if (!messages) return;
  using Kind = ChatMessage2::MessageType;
  for (const std::shared_ptr<ChatMessage2>& message : *messages) {
    if (!message) continue;
    switch (message->type) {
      case Kind::Move:
        if (auto m = ParseEvent<Move2Csm>(*message)) Recv_Move2Csm(*m);
        break;
      case Kind::Join:
        if (auto m = ParseEvent<Join2Csm>(*message)) Recv_Join2Csm(*m);
        break;
      case Kind::Leave:
        if (auto m = ParseEvent<Leave2Csm>(*message)) DestroyPlayer(m->senderId.value_or(""));
        break;
      case Kind::Message:
        // Whether blocked senders are silenced is decided by each kind of space through
        // DropsBlockedSenders; the same test guards emotions below.
        if (auto m = ParseEvent<Message2Csm>(*message))
          if (!DropsBlockedSenders() || !IsBlocked(m->senderId.value_or(""))) Recv_Message2Csm(*m);
        break;
      case Kind::PlayerNotice:
        if (auto m = ParseEvent<PlayerNotice2Csm>(*message)) Recv_PlayerNotice2Csm(*m);
        break;
      case Kind::Emotion:
        if (auto m = ParseEvent<Emotion2Csm>(*message))
          if (!DropsBlockedSenders() || !IsBlocked(m->senderId.value_or(""))) Recv_Emotion2Csm(*m);
        break;
      case Kind::CheckIn:
        if (auto m = ParseEvent<CheckIn2Csm>(*message)) Recv_CheckIn2Csm(*m);
        break;
      case Kind::CheckOut:
        if (auto m = ParseEvent<CheckOut2Csm>(*message)) Recv_CheckOut2Csm(*m);
        break;
      case Kind::ModifyPlayer:
        if (auto m = ParseEvent<ModifyPlayer2Csm>(*message)) Recv_ModifyPlayer2Csm(*m);
        break;
      default: break;
    }
  }
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_Move2Csm(const Move2Csm& message) {
  MemberPtr member = GetChannelPlayer(message.senderId.value_or(""));
  // Pushes do not move the player's own avatar, which is already moving locally.
  if (!member || member->bMyChar || !member->ObjectHandler || !message.location) return;
  const Location2& location = *message.location;
  if (std::shared_ptr<MovePathData> path = ParseMovePathData(location.path.value_or(""))) {
    const QmSpaceTile target{location.locationX, location.locationY};
    std::optional<QmPathSegments> route = CheckedRoute(path->MovePaths, target);
    // Unlike in MakeChar, one segment is enough here and the walk starts from time 0, since the
    // push is treated as a walk just beginning.
    if (route && !route->empty()) {
      member->MovePaths = *route;
      Avatars().WalkPath(member->ObjectHandler, *route, 0);
      // The pet's route is checked on its own, after the owner's walk has started, so a refused
      // pet route leaves that walk as it is.
      std::optional<QmPathSegments> petRoute = CheckedRoute(path->MovePetPaths, target);
      if (petRoute && !petRoute->empty() && Pets().Has(member->PlayerId()))
        Pets().FollowPaths(member->PlayerId(), *petRoute,
                           path->targetPostion ? *path->targetPostion : MovePathVector2{});
      return;
    }
  }
  // Reached when the path is missing, does not parse or was refused. The avatar then walks to the
  // reported tile, provided it is on the grid.
  QmSpaceTile tile{location.locationX, location.locationY};
  if (TileInGrid(tile)) Avatars().WalkTo(member->ObjectHandler, tile);
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_Join2Csm(const Join2Csm& message) {
  const std::string sender = message.senderId.value_or("");
  // The local player is added from the join reply, never from a push, and blocked players are not
  // created at all.
  if (sender.empty() || sender == OwnUserId() || IsBlocked(sender)) return;
  if (!message.player || !FromCurrentChannelSender(message, *message.player)) return;
  const PlayerInfo2& player = *message.player;
  MemberPtr member = GetChannelPlayer(sender);
  // A join from someone already listed refreshes their data, pet and look in place. Creating them
  // again would leave the first avatar with no record pointing to it.
  if (member) {
    std::shared_ptr<TData> data = ParseData<TData>(player);
    if (data) {
      member->PlayerData = data;
      if (data->petInfo) ApplyPetInfo(*member, *data->petInfo);
      if (member->ObjectHandler && data->avatar) Avatars().SetLook(member->ObjectHandler, *data->avatar);
    }
  } else {
    member = MakeMember(player, player.location.get());
    MakeChar(*member);
    players_[sender] = member;
  }
  FieldWorld().SortDynamicDepth();
  UpdateUserCount();
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_Message2Csm(const Message2Csm& message) {
  const std::string sender = message.senderId.value_or("");
  MemberPtr member = GetChannelPlayer(sender);
  if (!member || !member->ObjectHandler) return;
  member->lastmessageId = message.messageId;
  const std::string text = message.message.value_or("");
  QmAvatarId avatar = member->ObjectHandler;
  // Shortening comes before escaping; the other way round, the cut could fall inside an escape
  // sequence and the added characters would count towards the limit. The time is based on the full
  // text, and the chat list below also gets it uncut.
  Avatars().SetDialogText(avatar, rt::ui::UIText::EscapeSymbols(BalloonText(text)), BalloonSeconds(text));
  // Only a standing avatar gestures, so a message does not break off a walk or a furniture action.
  // When no chat word matches, one of two talk animations is picked at random.
  if (Avatars().Status(avatar) == QmAvatarStatus::Stand) {
    std::string gesture = GestureOf(text);
    if (gesture.empty()) gesture = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, 2) == 0 ? "talk01" : "talk02";
    Avatars().PlayAnimation(avatar, gesture);
  }
  AddLine({QmSpaceChatLine::Kind::Message, sender, member->Nickname(), text, 0, {}, message.messageId}, true);
  NoteChatSummary(sender);
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_PlayerNotice2Csm(const PlayerNotice2Csm& message) {
  // Notices speak for the server: a line a player sent as one is dropped.
  if (message.senderId && !message.senderId->empty()) return;
  const std::string text = message.message.value_or("");
  AddLine({QmSpaceChatLine::Kind::Notice, {}, {}, text, 0, {}}, false);
  if (message.toast) QmUiServices::Notice(text);
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_Emotion2Csm(const Emotion2Csm& message) {
  MemberPtr member = GetChannelPlayer(message.senderId.value_or(""));
  if (!member || !member->ObjectHandler) return;
  std::optional<int32_t> id = ParseInt(message.emotionId);
  const DBC_UserEmotion* row = id ? DBC_UserEmotion::GetData(*id, false) : nullptr;
  // A row exists only if the id was parsed, so reading *id further down is valid. An unknown
  // emotion produces no animation, no balloon and no chat line.
  if (!row) return;
  Avatars().PlayAnimation(member->ObjectHandler, row->AnimName());
  Avatars().SetDialogEmotion(member->ObjectHandler, row->MediumIcon(), FLT_MAX);
  AddLine({QmSpaceChatLine::Kind::Emotion, member->PlayerId(), member->Nickname(), {}, *id,
           message.targetPlayerId.value_or(""), message.messageId},
          true);
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_CheckIn2Csm(const CheckIn2Csm& message) {
  MemberPtr member = GetChannelPlayer(message.senderId.value_or(""));
  if (!member || !member->ObjectHandler) return;
  std::optional<int32_t> spot = ParseInt(message.objectId);
  // The walk is stopped even if the spot turns out to be unknown, so the avatar does not keep
  // walking after the check-in.
  Avatars().StopWalk(member->ObjectHandler);
  if (spot && Avatars().HasSpot(*spot)) Avatars().AttachToSpot(member->ObjectHandler, *spot, false);
}

template <class TData>
void QmChannelSpaceMgr<TData>::Recv_CheckOut2Csm(const CheckOut2Csm& message) {
  MemberPtr member = GetChannelPlayer(message.senderId.value_or(""));
  if (!member || member->bMyChar || !member->ObjectHandler) return;
  // Applies only while the furniture action is still playing. If the member has already started
  // walking, a late check-out does not interrupt them.
  if (Avatars().Status(member->ObjectHandler) == QmAvatarStatus::FurnitureAction)
    Avatars().PlayAnimation(member->ObjectHandler, "stand01");
}

// Takes over just the look and the pet from the message; other fields of the stored PlayerData
// stay as they were. Messages without properties, and those for people not in the channel, are
// ignored.
template <class TData>
void QmChannelSpaceMgr<TData>::Recv_ModifyPlayer2Csm(const ModifyPlayer2Csm& message) {
  if (!message.player || !message.player->properties) return;
  if (!FromCurrentChannelSender(message, *message.player)) return;
  MemberPtr member = GetChannelPlayer(*message.player->playerId);
  if (!member) return;
  std::shared_ptr<TData> data = ParseData<TData>(*message.player);
  if (!data) return;
  QmAvatarId avatar = member->ObjectHandler;
  if (avatar && member->PlayerData &&
      IsModefiedAvatar(member->PlayerData->avatar.get(), data->avatar.get())) {
    // The spot is read before the look changes and used afterwards to seat the avatar again: the
    // spot is cleared, the walk stopped, and the avatar attached once more.
    std::optional<int32_t> spot = Avatars().AttachedSpot(avatar);
    Avatars().SetLook(avatar, *data->avatar);
    member->PlayerData->avatar = data->avatar;
    RefreshName(*member);
    if (spot) {
      Avatars().ClearSpot(*spot);
      Avatars().StopWalk(avatar);
      Avatars().AttachToSpot(avatar, *spot, true);
    }
  }
  if (!data->petInfo) return;
  if (data->petInfo->isEquip && member->PlayerData) member->PlayerData->petInfo = data->petInfo;
  ApplyPetInfo(*member, *data->petInfo);
}

// Adds earlier messages to the chat list without balloons or gestures. Entries from people who are
// not present with an avatar are left out, because the nickname comes from the member record.
// lastmessageId ends up as the id of the sender's last entry in the given order.
template <class TData>
void QmChannelSpaceMgr<TData>::AddMessage(const std::vector<std::shared_ptr<ChatMessage2>>& history) {
  for (const std::shared_ptr<ChatMessage2>& entry : history) {
    if (!entry || entry->type != ChatMessage2::MessageType::Message) continue;
    std::shared_ptr<Message2Csm> message = ParseEvent<Message2Csm>(*entry);
    if (!message) continue;
    const std::string sender = message->senderId.value_or("");
    MemberPtr member = GetChannelPlayer(sender);
    if (!member || !member->ObjectHandler) continue;
    member->lastmessageId = message->messageId;
    AddLine({QmSpaceChatLine::Kind::History, sender, member->Nickname(), message->message.value_or(""), 0, {},
             message->messageId},
            true);
    NoteChatSummary(sender);
  }
}

// A cache value of -1 means not found yet. It stays -1 when the table is missing or has no match,
// so the next call tries again. The HUD gets the field name only on the call that finds the id.
template <class TData>
int32_t QmChannelSpaceMgr<TData>::CachedFirstFieldId(int32_t& cache, int32_t fieldType) {
  if (cache != -1) return cache;
  using Quenmar::GameData::DBC_FieldList;
  const DBC_FieldList::List* rows = DBC_FieldList::GetAll();
  if (!rows) return cache;
  std::optional<int32_t> id =
      Quenmar::GameData::QmFirstSquareFieldId(*rows, static_cast<Quenmar::GameData::Type_FieldType>(fieldType));
  if (!id) return cache;
  cache = *id;
  if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get())
    if (const DBC_FieldList* row = DBC_FieldList::GetData(*id, false)) hud->SetSquareFieldName(row->Name());
  return cache;
}

template <class TData>
bool QmChannelSpaceMgr<TData>::PassesEnterLevel(int32_t reqUserLv) {
  // A requirement of 0 lets everyone in. With a requirement of 10, level 10 is refused with a
  // message box and level 11 passes.
  const int32_t level = ClientData::MyLevel();
  // Kept as the game has it: a level equal to ReqUserLv is refused too.
  if (reqUserLv != 0 && reqUserLv >= level) {
    SocialBox(kMsgNotEnterLevel);
    return false;
  }
  return true;
}

// The member bodies live in this .cpp, so other code can link only against the two data types
// instantiated here. A new kind of space needs a line here as well as its own ParseData
// specialisation.
template class QmChannelSpaceMgr<Square_PlayerData>;
template class QmChannelSpaceMgr<Guild_PlayerData>;
