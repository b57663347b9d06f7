/*
 * Forwards calls from the rest of the client to the plaza manager and the guild square manager
 * through four small port classes, a chat push handler and a helper for blocked players. Calls
 * that name a space pick the manager by it: Square goes to QmSquareMgr, Association to QmGuildMgr,
 * and other spaces match neither. The managers are fetched anew on each call and not kept, so the
 * port objects hold no state of their own. A call whose manager is absent does nothing, or answers
 * false or an empty id. SocialSpaceLeave reads the connection state through the shared-spaces
 * seam, while the push handler routes by the space on show.
 */
#include "social/qm_social_answers.h"

#include "context/chat/cd_space_chat.h"
#include "context/chat/cd_square_chat.h"
#include "context/chat/qm_shared_spaces.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/chat_messages.h"
#include "network/qm_game_server_message.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_visit.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"

namespace {

FieldType ShownSpace() { return SpaceFieldSeam().Get().CurFieldType(); }

class SocialChatSpaces final : public IQmChatSpaces {
 public:
  void SetChatServerLive(FieldType space, bool live) override {
    if (space == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->IsChatServerLive = live;
    } else if (space == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->IsChatServerLive = live;
    }
  }
  // The plaza chat's notice line.
  void SetChatNotice(const std::string& notice) override {
    CDSpaceChat::Get()->SetNotice(FieldType::Square, notice);
  }
  void ChangeChannel(FieldType space, const ChannelJoin2Res& channel) override {
    if (space == FieldType::Square) {
      // The manager gets the address of the caller's reply, which is borrowed for this call.
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->Square_Change_New(&channel);
    } else if (space == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->Guild_Change_New(&channel);
    }
  }
  void JoinAgain(FieldType space) override {
    if (space == FieldType::Square) {
      // Channel 0 names no channel and leaves the choice to the server. The false is the enter
      // check, which ChannelJoin passes under that name; the first join in SocialGuildLounge sends
      // true instead.
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->_ChannelJoin(0, false);
    } else if (space == FieldType::Association) {
      // The guild square's channel is the guild's own, never one the server picks.
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_ChannelJoin(guild->GuildInfo ? guild->GuildInfo->ccId : 0, false);
    }
  }
  void LeftChannel(FieldType space) override {
    if (space == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->GoDovrel();
    } else if (space == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_GuildlLeave();
    }
  }
  void AddMessages(FieldType space, const std::vector<std::shared_ptr<ChatMessage2>>& messages) override {
    if (space == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->AddMessage(messages);
    } else if (space == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->AddMessage(messages);
    }
  }
  // The space's channel window files the information once it is there (the plaza's is made for
  // it); without one the counts are kept and the members reconciled at once.
  void ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) override {
    // The guild's event is raised only while its window is open. The return matters: the window
    // then does the filing, and the fallback below would do it a second time.
    if (space == FieldType::Association && QmUiServices::Presenter().IsHaveWindow(eQmWindowType::Guild_Chat_Channel_Info)) {
      CDChannelInfo::GuildSquareInfoAsk().Raise(info);
      return;
    }
    // RaiseIfMade both delivers the information and tells whether it was taken, so the fallback
    // runs for the plaza only when this gives false.
    if (space == FieldType::Square && CDChannelInfo::PlazaInfoAsk().RaiseIfMade(info)) return;
    if (CDChannelInfo* channel = CDChannelInfo::Get()) {
      channel->SetChannelID(info.channelId);
      // A reply without a player list counts as 0 players. With 12 entries and a
      // maxChannelMemberSize of 30, the context keeps 12 and 30.
      channel->SetPlayerCount(info.playerInfos ? static_cast<int32_t>(info.playerInfos->size()) : 0);
      channel->SetPlayerMaxCount(info.maxChannelMemberSize);
    }
    // The members are reconciled even when there is no channel context to keep the counts.
    if (space == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->UpdateChannelPlayers_New(info);
    } else if (space == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->UpdateChannelPlayers_New(info);
    }
  }
  void UpdateFriendInfo(FieldType space, const std::string& playerId) override {
    if (space == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->UpdateFriendInfo(playerId);
    } else if (space == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->UpdateFriendInfo(playerId);
    }
  }
};

class SocialGuildLounge final : public IQmGuildLounge {
 public:
  void SetGuildInfo(const GuildProfile& profile) override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->SetGuildInfo(&profile);
  }
  void ChannelJoin(int64_t ccId) override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_ChannelJoin(ccId, true);
  }
  void SetGuildMember(const GuildMember& member) override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->SetGuildMember(&member);
  }
  void UpdateZoneVisible() override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->UpdateZoneVisible();
  }
  void GoDovrel() override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->GoDovrel();
  }
  // No guild manager reads as not connected, so callers need no check of their own.
  bool IsChatServerConnecting() const override {
    QmGuildMgr* guild = QmGuildMgr::Get();
    return guild && guild->IsChatServerConnecting;
  }
  void ChannelLeaveTowardsHome() override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_ChannelLeave(guild->m_CurChannelID, "");
  }
};

// The field type arrives here as a plain number and is cast back, so callers must pass FieldType
// values. A number that is neither Square nor Association makes both leave methods do nothing.
class SocialSpaceLeave final : public IQmSpaceLeave {
 public:
  bool IsChatServerConnecting(int32_t fieldType) const override {
    // Asks the installed shared-spaces port instead of the managers, so a visit sees the same
    // connection state as other users of that port.
    return SharedSpacesSeam().Get().IsChatServerConnecting(static_cast<FieldType>(fieldType));
  }
  void ChannelLeaveTowardsVisit(int32_t fieldType, const std::string& visitUserId) override {
    if (static_cast<FieldType>(fieldType) == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get())
        square->_ChannelLeave(square->m_CurChannelID, visitUserId, eQmSpaceLeaveAction::GoHome);
    } else if (static_cast<FieldType>(fieldType) == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_ChannelLeave(guild->m_CurChannelID, visitUserId);
    }
  }
  void LeaveLocally(int32_t fieldType) override {
    if (static_cast<FieldType>(fieldType) == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->SquareLeave();
    } else if (static_cast<FieldType>(fieldType) == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->GuildLeave();
    }
  }
};

// Runs `action` on the manager of the space.
template <class Action>
void OnSpace(FieldType space, Action action) {
  // Both branches are compiled for whatever action is passed, so a generic lambda may use only
  // members that both managers have under the same name and with fitting arguments. The action
  // runs before OnSpace returns, which is why callers can capture their locals by reference.
  if (space == FieldType::Square) {
    if (QmSquareMgr* square = QmSquareMgr::Get()) action(*square);
  } else if (space == FieldType::Association) {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) action(*guild);
  }
}

class SocialSharedSpaces final : public IQmSharedSpaces {
 public:
  bool IsChatServerConnecting(FieldType space) const override {
    // Stays false when the space is not a shared one or its manager is absent, since the lambda is
    // then not run.
    bool connecting = false;
    OnSpace(space, [&](auto& mgr) { connecting = mgr.IsChatServerConnecting; });
    return connecting;
  }
  void ChannelJoin(FieldType space, int64_t channel, bool enterCheck) override {
    OnSpace(space, [&](auto& mgr) { mgr._ChannelJoin(channel, enterCheck); });
  }
  bool JoinPlazaFromOutside(const std::string& channelText) override {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square) return false;
    QmGuildMgr* guild = QmGuildMgr::Get();
    // The plaza is also told the guild's own channel, or 0 without a guild manager or guild
    // information. The && binds tighter than the ?:, so GuildInfo is not read through a null
    // manager.
    return square->JoinFromOutside(channelText, guild && guild->GuildInfo ? guild->GuildInfo->ccId : 0);
  }
  void ChannelLeave(FieldType space, int32_t leaveAction) override {
    const auto action = static_cast<eQmSpaceLeaveAction>(leaveAction);
    if (space == FieldType::Square) {
      // The plaza passes on whichever action it is given. The guild square leaves only for GoHome,
      // and another action is ignored there.
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->_ChannelLeave(square->m_CurChannelID, "", action);
    } else if (space == FieldType::Association && action == eQmSpaceLeaveAction::GoHome) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_ChannelLeave(guild->m_CurChannelID, "");
    }
  }
  void SendActionMove(FieldType space, QmSpaceTile target, const QmPathSegments& segments,
                      const QmPathSegments& petSegments) override {
    OnSpace(space, [&](auto& mgr) { mgr._SendActionMove(target, segments, &petSegments); });
  }
  void SendActionCheck(FieldType space, int32_t spotIndex, bool checkIn) override {
    OnSpace(space, [&](auto& mgr) {
      // The spot is named by its index alone; the tile is {0, 0} for checking in and checking out
      // alike.
      mgr._SendActionCheck({0, 0}, spotIndex, checkIn ? SendActionType::CheckIn : SendActionType::CheckOut);
    });
  }
  void DressChange_ModifyPlayer2Req(FieldType space) override {
    OnSpace(space, [](auto& mgr) { mgr.DressChange_ModifyPlayer2Req(); });
  }
  void PetChange_ModifyPlayer2Req(FieldType space, int32_t petId, int32_t evolution, bool equipped) override {
    OnSpace(space, [&](auto& mgr) { mgr._PetChange_ModifyPlayer2Req(petId, evolution, equipped); });
  }
  std::string GetPlayerID(FieldType space, int64_t avatar) const override {
    // An empty id is the answer when no manager was there to ask.
    std::string id;
    OnSpace(space, [&](auto& mgr) { id = mgr.GetPlayerID(avatar); });
    return id;
  }
  void OnDrag(FieldType space) override {
    OnSpace(space, [](auto& mgr) { mgr.OnDrag(); });
  }
  void ChannelReJoin(FieldType space) override {
    OnSpace(space, [](auto& mgr) { mgr._ChannelReJoin(); });
  }
  void OnLoadingHidden() override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->OnLoadingHidden();
  }
};

void RecvChatCsm(const ChatCsm& push) {
  // A push without a message list is ignored. The pointer handed on below leads into the push, so
  // it is good only while the push lives.
  if (!push.messages) return;
  OnSpace(ShownSpace(), [&](auto& mgr) { mgr.Recv_ChatCsm(&*push.messages); });
}

}  // namespace

std::shared_ptr<IQmChatSpaces> MakeSocialChatSpaces() { return std::make_shared<SocialChatSpaces>(); }
std::shared_ptr<IQmGuildLounge> MakeSocialGuildLounge() { return std::make_shared<SocialGuildLounge>(); }
std::shared_ptr<IQmSpaceLeave> MakeSocialSpaceLeave() { return std::make_shared<SocialSpaceLeave>(); }
std::shared_ptr<IQmSharedSpaces> MakeSocialSharedSpaces() { return std::make_shared<SocialSharedSpaces>(); }

void QmInstallSocialPushes() {
  // The handler is a free function with no state, so setting it again on a new table needs no
  // clean-up. Without a dispatcher nothing is installed, and the call has to be repeated once
  // there is one.
  if (QmGameServerMessage* dispatch = QmGameServerMessage::Get()) dispatch->SetHandler<ChatCsm>(&RecvChatCsm);
}

void QmRemoveBlockedPlayerFromSpaces(const std::string& playerId) {
  // Both managers are asked whatever space is shown, so the caller need not know where the player
  // stood.
  if (QmSquareMgr* square = QmSquareMgr::Get()) square->DestroyPlayer(playerId);
  if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->DestroyPlayer(playerId);
}
