#pragma once
// The loopback's chat server: channels of members with their player properties, locations and
// seats. Every chat-channel request of a session is answered from the channel's state, and the
// event it makes is pushed (a ChatCsm) to the channel's other members: sessions get a push frame,
// scripted members (the players a test plays itself) keep what reached them. Scripted members
// walk, sit, talk and leave through the same events, so a client meets them as it meets another
// client. Not thread-safe: the server calls it under its own lock.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace loopback {

class ChatChannels {
 public:
  using Json = nlohmann::ordered_json;
  // The member's session, or 0 for a scripted member.
  using SessionId = uintptr_t;

  // A push frame for one session.
  struct Delivery {
    SessionId session = 0;
    std::string frame;
  };
  // The answer to one request: its status (200 or a chat failure code), the reply's "data" and
  // the pushes it causes.
  struct Outcome {
    int64_t status = 200;
    Json data = Json::object();
    std::vector<Delivery> pushes;
  };

  static constexpr int64_t kNotJoinedPlayer = 600000;
  static constexpr int64_t kAlreadyCheckInObject = 600001;
  static constexpr int64_t kChannelIsFull = 600002;
  static constexpr int64_t kAlreadyCheckOutObject = 600003;
  // The members a channel takes unless a reply script sets another size.
  static constexpr int32_t kMaxMembers = 50;
  static constexpr int64_t kFirstChannel = 1;

  static bool IsChatUri(const std::string& uri) { return uri.rfind("dovrel_chat2://", 0) == 0; }

  // A chat request of the player on that session; nowMs stamps the events.
  Outcome Handle(SessionId session, const std::string& playerId, const std::string& uri, const Json& body,
                 int64_t nowMs);

  // A scripted member joins (or re-announces itself): playerData is its player data JSON text.
  std::vector<Delivery> AddScripted(int64_t channel, const std::string& playerId, const std::string& nickname,
                                    const std::string& playerData, int32_t x, int32_t y, const std::string& path,
                                    int64_t nowMs);
  // A scripted member's event: type is the chat message kind (0 Move ... 8 ModifyPlayer) and
  // fields its own fields (as a session's request would give them); the channel's state follows.
  std::vector<Delivery> ScriptedEvent(const std::string& playerId, int32_t type, const Json& fields, int64_t nowMs);
  // The events (ChatMessage2 JSON objects) that reached a scripted member, oldest first.
  std::vector<Json> Inbox(const std::string& playerId) const;
  // A closed session leaves its channel.
  std::vector<Delivery> Forget(SessionId session, int64_t nowMs);
  // The channel a player is in; none outside.
  std::optional<int64_t> ChannelOf(const std::string& playerId) const;
  // The members every channel takes from now on (join replies name it as the channel's size).
  void SetMaxMembers(int32_t size) { maxMembers_ = size; }
  int32_t MaxMembers() const { return maxMembers_; }
  // A reply script's "plaza" section (data/loopback/README.md): the channels' size and a crowd of
  // scripted members standing on the tiles of a rectangle, one per tile in rows, each dressed in
  // the next of the section's looks. Throws on a malformed section, changing nothing.
  std::vector<Delivery> Configure(const Json& section, int64_t nowMs);

 private:
  struct Member {
    SessionId session = 0;
    std::string playerId;
    std::string nickname;
    Json properties = Json::object();
    int32_t x = 0, y = 0;
    std::string path;
    int64_t joinTime = 0;
  };
  struct Channel {
    std::map<std::string, Member> members;
    std::vector<std::string> order;  // join order
    std::map<std::string, std::string> seats;  // spot index text -> player id
    std::vector<Json> history;                 // ChatMessage2 of the lines
  };

  Json PlayerInfo(int64_t channel, const Member& member) const;
  Json ChannelReply(int64_t channel, const Member* self) const;
  // The event sent to the others (or to all, the sender too).
  std::vector<Delivery> Fan(int64_t channel, const std::string& senderId, int32_t type, Json fields, int64_t nowMs,
                            bool toSender);
  std::vector<Delivery> Join(SessionId session, int64_t channel, const std::string& playerId, const Json& body,
                             int64_t nowMs, Outcome* outcome);
  std::vector<Delivery> Leave(const std::string& playerId, int64_t nowMs);
  int64_t PickChannel() const;

  std::map<int64_t, Channel> channels_;
  std::map<std::string, std::vector<Json>> inbox_;
  // The channels each player has left and not joined again: a client leaves its old channel after
  // its join of the new one has already moved it, and that late leave is answered as done.
  std::map<std::string, std::set<int64_t>> left_;
  int64_t nextMessageId_ = 1;
  int32_t maxMembers_ = kMaxMembers;
};

}  // namespace loopback
