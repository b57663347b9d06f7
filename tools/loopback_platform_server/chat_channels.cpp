/*
 * Keeps the state of chat channels in memory (members, seats and message history) and turns client
 * requests into a reply plus the pushes other members should get. Handle picks the action from the
 * URI path, and Join, Leave and Fan change the state and build the deliveries, which are returned
 * to the caller rather than sent here. Session 0 marks a scripted member: Fan files its messages
 * in inbox_ instead of building a delivery. Configure, AddScripted and ScriptedEvent drive
 * scripted members through the same Join and Handle code as real clients, so both follow the same
 * rules.
 */
#include "chat_channels.h"

#include <algorithm>
#include <stdexcept>

namespace loopback {

namespace {

// These values go out as "type" in each message, and those up to kCheckOut also index the actions
// table in ScriptedEvent, so the two must change together.
constexpr int32_t kMove = 0, kJoin = 1, kLeave = 2, kMessage = 3, kEmotion = 5, kCheckIn = 6, kCheckOut = 7,
                  kModifyPlayer = 8;

using Json = ChatChannels::Json;

// Falls back when the key is missing or holds anything but a number, so "3" as a string gives the
// fallback while 3.7 gives 3. The contains check must come first, because operator[] on a const
// Json requires the key to exist.
int64_t Int(const Json& body, const char* key, int64_t fallback = 0) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_number()) return fallback;
  return body[key].get<int64_t>();
}
std::string Text(const Json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return {};
  return body[key].get<std::string>();
}

// The frame is a three-element array, ["ChatCsm", {}, {"messages": [message]}], so each push
// carries exactly one message.
std::string PushFrame(const Json& message) {
  Json body = {{"messages", Json::array({message})}};
  return Json::array({"ChatCsm", Json::object(), body}).dump();
}

}  // namespace

// The join push, the modifyPlayer push and the channel reply all use this shape, so a change here
// reaches all three. The member's real session is not exposed; the session fields go out blank.
Json ChatChannels::PlayerInfo(int64_t channel, const Member& member) const {
  return {{"playerId", member.playerId},
          {"channelId", channel},
          {"sessionId", ""},
          {"sessionAddress", ""},
          {"modifyTime", member.joinTime},
          {"nickname", member.nickname},
          {"properties", member.properties},
          {"joinTime", member.joinTime},
          {"location", {{"locationX", member.x}, {"locationY", member.y}, {"path", member.path}}}};
}

// The channel must already exist, since at() throws otherwise: Handle checks for it first and Join
// has just created it. Players are listed in the order they joined, which needs every id in order
// to have an entry in members. With a null self the reply has no myLocation.
Json ChatChannels::ChannelReply(int64_t channel, const Member* self) const {
  const Channel& c = channels_.at(channel);
  Json players = Json::array();
  for (const std::string& id : c.order) players.push_back(PlayerInfo(channel, c.members.at(id)));
  Json seats = Json::object();
  for (const auto& [spot, id] : c.seats) seats[spot] = id;
  // The counter is shared by all channels, so this is the last id issued anywhere, not necessarily
  // one sent in this channel.
  Json reply = {{"channelId", channel},
                {"messageId", nextMessageId_ - 1},
                {"playerInfos", players},
                {"maxChannelMemberSize", maxMembers_},
                {"channelObject", seats}};
  if (self) reply["myLocation"] = {{"locationX", self->x}, {"locationY", self->y}, {"path", ""}};
  return reply;
}

// Stamps the fields with id, channel, sender and time, then addresses the message to each member
// in join order. An id is used up even when nobody receives the message. The sender is skipped
// unless toSender is set.
std::vector<ChatChannels::Delivery> ChatChannels::Fan(int64_t channel, const std::string& senderId, int32_t type,
                                                      Json fields, int64_t nowMs, bool toSender) {
  fields["messageId"] = nextMessageId_++;
  fields["channelId"] = channel;
  fields["senderId"] = senderId;
  fields["sendTime"] = nowMs;
  // The fields travel as JSON text inside the JSON message, which is why get/messages has to parse
  // jsonCsm again to read an id.
  Json message = {{"type", type}, {"jsonCsm", fields.dump()}};
  std::vector<Delivery> out;
  auto found = channels_.find(channel);
  if (found == channels_.end()) return out;
  // Only chat messages are kept for get/messages; moves, joins and the other events are not
  // replayed.
  if (type == kMessage) found->second.history.push_back(message);
  for (const std::string& id : found->second.order) {
    if (id == senderId && !toSender) continue;
    const Member& member = found->second.members.at(id);
    if (member.session == 0) {
      inbox_[id].push_back(message);
    } else {
      out.push_back({member.session, PushFrame(message)});
    }
  }
  return out;
}

// Takes the lowest id that is unused or has room. With a limit of 2 and a full first channel, the
// next id is returned even if no such channel exists yet; Join then creates it. The loop ends
// because only finitely many channels exist.
int64_t ChatChannels::PickChannel() const {
  for (int64_t id = kFirstChannel;; ++id) {
    auto found = channels_.find(id);
    if (found == channels_.end() || found->second.members.size() < static_cast<size_t>(maxMembers_)) return id;
  }
}

// Scans every channel. Join takes a player out of the old channel before adding it to another, so
// the first match is the one to use.
std::optional<int64_t> ChatChannels::ChannelOf(const std::string& playerId) const {
  for (const auto& [id, channel] : channels_)
    if (channel.members.count(playerId)) return id;
  return std::nullopt;
}

// Does nothing for a player in no channel. The channel itself stays in channels_ with its history,
// even when its last member goes.
std::vector<ChatChannels::Delivery> ChatChannels::Leave(const std::string& playerId, int64_t nowMs) {
  std::optional<int64_t> at = ChannelOf(playerId);
  if (!at) return {};
  Channel& channel = channels_[*at];
  std::vector<Delivery> out = Fan(*at, playerId, kLeave, {{"leavePlayerId", playerId}}, nowMs, false);
  // Remembered so that Handle can accept a repeated or late leave for this channel.
  left_[playerId].insert(*at);
  channel.members.erase(playerId);
  channel.order.erase(std::remove(channel.order.begin(), channel.order.end(), playerId), channel.order.end());
  // The whole map is scanned because checking in does not release an earlier seat, so one player
  // can hold several.
  for (auto it = channel.seats.begin(); it != channel.seats.end();)
    it = it->second == playerId ? channel.seats.erase(it) : std::next(it);
  return out;
}

// Also serves a rejoin: a player already in the channel keeps its place in the order and its join
// time, but gets the new session, so later pushes go to the new connection. A null outcome means
// the caller wants only the pushes.
std::vector<ChatChannels::Delivery> ChatChannels::Join(SessionId session, int64_t channel, const std::string& playerId,
                                                       const Json& body, int64_t nowMs, Outcome* outcome) {
  std::vector<Delivery> out;
  std::optional<int64_t> before = ChannelOf(playerId);
  if (before && *before != channel) out = Leave(playerId, nowMs);
  Channel& c = channels_[channel];
  // Only newcomers are held to the limit, so an existing member can rejoin a full channel.
  if (!c.members.count(playerId) && c.members.size() >= static_cast<size_t>(maxMembers_)) {
    if (outcome) outcome->status = kChannelIsFull;
    return out;
  }
  Member& member = c.members[playerId];
  left_[playerId].erase(channel);
  if (std::find(c.order.begin(), c.order.end(), playerId) == c.order.end()) c.order.push_back(playerId);
  member.session = session;
  member.playerId = playerId;
  member.nickname = Text(body, "nickname");
  // Properties stay as they were when the request brings none, whereas the nickname and position
  // are always overwritten.
  if (body.contains("properties") && body["properties"].is_object()) member.properties = body["properties"];
  member.x = static_cast<int32_t>(Int(body, "locationX"));
  member.y = static_cast<int32_t>(Int(body, "locationY"));
  if (member.joinTime == 0) member.joinTime = nowMs;
  std::vector<Delivery> joined = Fan(channel, playerId, kJoin, {{"player", PlayerInfo(channel, member)}}, nowMs, false);
  out.insert(out.end(), joined.begin(), joined.end());
  if (outcome) outcome->data = ChannelReply(channel, &member);
  return out;
}

ChatChannels::Outcome ChatChannels::Handle(SessionId session, const std::string& playerId, const std::string& uri,
                                           const Json& body, int64_t nowMs) {
  Outcome outcome;
  // A URI without this prefix gives an empty path, which matches no branch below.
  static const std::string prefix = "dovrel_chat2://v1/chat/";
  const std::string path = uri.rfind(prefix, 0) == 0 ? uri.substr(prefix.size()) : std::string();
  int64_t channel = Int(body, "channelId");
  if (path == "channel/join" || path == "channel/rejoin") {
    if (channel <= 0) channel = PickChannel();
    outcome.pushes = Join(session, channel, playerId, body, nowMs, &outcome);
    return outcome;
  }
  std::optional<int64_t> at = ChannelOf(playerId);
  if (path == "get/channelInfo") {
    if (channels_.count(channel)) outcome.data = ChannelReply(channel, nullptr);
    else outcome.status = kNotJoinedPlayer;
    return outcome;
  }
  // After a move from channel 1 to 2, a late leave for 1 ends here with the default status and no
  // pushes, and the player stays in 2. Without this the next check would answer kNotJoinedPlayer.
  if (path == "channel/leave" && channel != 0 && (!at || *at != channel)) {
    auto left = left_.find(playerId);
    if (left != left_.end() && left->second.count(channel)) return outcome;
  }
  // A missing or zero channelId means the player's current channel; any other value must match it.
  if (!at || (channel != 0 && *at != channel)) {
    outcome.status = kNotJoinedPlayer;
    return outcome;
  }
  channel = *at;
  Channel& c = channels_[channel];
  Member& self = c.members[playerId];
  if (path == "channel/leave") {
    outcome.pushes = Leave(playerId, nowMs);
  } else if (path == "player/syncLocation") {
    // Updates the stored position without a push; others see it in the next channel reply or
    // player info.
    self.x = static_cast<int32_t>(Int(body, "locationX"));
    self.y = static_cast<int32_t>(Int(body, "locationY"));
  } else if (path == "player/modifyPlayer") {
    if (body.contains("properties") && body["properties"].is_object()) self.properties = body["properties"];
    outcome.pushes = Fan(channel, playerId, kModifyPlayer, {{"player", PlayerInfo(channel, self)}}, nowMs, false);
  } else if (path == "send/message") {
    // Read before Fan, which uses this id and then advances the counter. At 12, the reply and the
    // message both carry 12; the other way round the reply would say 13.
    outcome.data = {{"messageId", nextMessageId_}};
    outcome.pushes = Fan(channel, playerId, kMessage, {{"message", Text(body, "message")}}, nowMs, true);
  } else if (path == "get/messages") {
    Json lines = Json::array();
    int64_t begin = Int(body, "beginMessageId"), end = Int(body, "endMessageId");
    for (const Json& line : c.history) {
      Json event = Json::parse(line["jsonCsm"].get<std::string>());
      int64_t id = event.value("messageId", int64_t{0});
      // Both ends are inclusive and an end of 0 means no upper limit. With ids 3, 5 and 9, begin 5
      // and end 0 give 5 and 9, while end 5 gives only 5.
      if (id >= begin && (end == 0 || id <= end)) lines.push_back(line);
    }
    outcome.data = {{"messges", lines}};
  } else if (path == "send/action") {
    const std::string type = Text(body, "type");
    const Json location = body.contains("location") && body["location"].is_object() ? body["location"] : Json::object();
    const std::string spot = Text(body, "objectId");
    if (type == "Move") {
      self.x = static_cast<int32_t>(Int(location, "locationX"));
      self.y = static_cast<int32_t>(Int(location, "locationY"));
      self.path = Text(location, "path");
      outcome.pushes = Fan(channel, playerId, kMove, {{"location", location}}, nowMs, false);
    } else if (type == "CheckIn") {
      auto seat = c.seats.find(spot);
      // Checking in again to a seat the player already holds is accepted and pushed again.
      if (seat != c.seats.end() && seat->second != playerId) {
        outcome.status = kAlreadyCheckInObject;
        return outcome;
      }
      c.seats[spot] = playerId;
      // The sender too: its avatar sits down only when its own check-in comes back.
      outcome.pushes = Fan(channel, playerId, kCheckIn, {{"objectId", spot}}, nowMs, true);
    } else if (type == "CheckOut") {
      auto seat = c.seats.find(spot);
      // Only the holder can free a seat; an empty seat and one held by someone else get the same
      // status.
      if (seat == c.seats.end() || seat->second != playerId) {
        outcome.status = kAlreadyCheckOutObject;
        return outcome;
      }
      c.seats.erase(seat);
      outcome.pushes = Fan(channel, playerId, kCheckOut, {{"objectId", spot}}, nowMs, false);
    } else if (type == "Emotion") {
      // The sender too: its own line ("you waved at ...") and icon come with its emotion's push.
      outcome.pushes = Fan(channel, playerId, kEmotion,
                           {{"emotionId", Text(body, "emotionId")}, {"targetPlayerId", Text(body, "targetPlayerId")}},
                           nowMs, true);
    }
  }
  return outcome;
}

std::vector<ChatChannels::Delivery> ChatChannels::AddScripted(int64_t channel, const std::string& playerId,
                                                              const std::string& nickname,
                                                              const std::string& playerData, int32_t x, int32_t y,
                                                              const std::string& path, int64_t nowMs) {
  if (channel <= 0) channel = PickChannel();
  // Built like a client's join request so that Join can read it; the player data sits under the
  // player's own id in properties.
  Json body = {{"channelId", channel},
               {"locationX", x},
               {"locationY", y},
               {"nickname", nickname},
               {"properties", {{playerId, playerData}}}};
  std::vector<Delivery> out = Join(0, channel, playerId, body, nowMs, nullptr);
  channels_[channel].members[playerId].path = path;
  return out;
}

// Turns the event into a client request and passes it to Handle, keeping only the pushes. A player
// in no channel, or a type with no matching request, yields nothing.
std::vector<ChatChannels::Delivery> ChatChannels::ScriptedEvent(const std::string& playerId, int32_t type,
                                                                const Json& fields, int64_t nowMs) {
  std::optional<int64_t> at = ChannelOf(playerId);
  if (!at) return {};
  if (type == kLeave) return Leave(playerId, nowMs);
  Json body = fields;
  // Overrides any channelId in the fields, so Handle's membership check matches.
  body["channelId"] = *at;
  // Indexed by event type. The null slots are types that are handled elsewhere or not supported
  // here.
  const char* actions[] = {"Move", nullptr, nullptr, nullptr, nullptr, "Emotion", "CheckIn", "CheckOut"};
  std::string uri;
  if (type == kMessage) {
    uri = "dovrel_chat2://v1/chat/send/message";
  } else if (type == kModifyPlayer) {
    uri = "dovrel_chat2://v1/chat/player/modifyPlayer";
  } else if (type >= 0 && type <= kCheckOut && actions[type]) {
    uri = "dovrel_chat2://v1/chat/send/action";
    body["type"] = actions[type];
  } else {
    return {};
  }
  return Handle(0, playerId, uri, body, nowMs).pushes;
}

// Reads and checks the whole section before changing anything, so an exception leaves the limit
// and the channels as they were.
std::vector<ChatChannels::Delivery> ChatChannels::Configure(const Json& section, int64_t nowMs) {
  if (!section.is_object()) throw std::invalid_argument("\"plaza\" must be an object");
  int32_t size = maxMembers_;
  if (section.contains("channelSize")) {
    size = section.at("channelSize").get<int32_t>();
    // With a limit of 0 Join would turn everyone away, and a negative one would become huge when
    // cast to size_t.
    if (size < 1) throw std::invalid_argument("\"plaza\": a channel takes at least one member");
  }
  struct Standing {
    std::string id, nickname, data;
    int32_t x, y;
  };
  std::vector<Standing> crowd;
  int64_t channel = kFirstChannel;
  if (section.contains("crowd")) {
    const Json& c = section.at("crowd");
    const int32_t count = c.at("count").get<int32_t>();
    const Json& from = c.at("from");
    const Json& to = c.at("to");
    const int32_t x0 = from.at(0).get<int32_t>(), y0 = from.at(1).get<int32_t>();
    const int32_t x1 = to.at(0).get<int32_t>(), y1 = to.at(1).get<int32_t>();
    const Json& looks = c.at("looks");
    const int32_t step = c.value("step", 1);
    if (count < 0 || x1 < x0 || y1 < y0 || step < 1 || !looks.is_array() || looks.empty())
      throw std::invalid_argument("\"plaza\": a crowd needs a count, a tile rectangle, a step and looks");
    // Tiles per row and column, counting both edges. From (0,0) to (4,2) with step 2 gives w = 3
    // and h = 2, so six guests fit.
    const int32_t w = (x1 - x0) / step + 1, h = (y1 - y0) / step + 1;
    if (static_cast<int64_t>(count) > static_cast<int64_t>(w) * h)
      throw std::invalid_argument("\"plaza\": the crowd does not fit its tiles");
    channel = c.value("channel", kFirstChannel);
    const std::string name = c.value("nickname", std::string("Guest"));
    // Fills row by row and reuses the looks in turn. On that 3 by 2 grid, i = 4 stands at (2,2),
    // and with three looks i = 3 gets the first again.
    for (int32_t i = 0; i < count; ++i)
      crowd.push_back({"crowd-" + std::to_string(i + 1), name + " " + std::to_string(i + 1),
                       looks[static_cast<size_t>(i) % looks.size()].dump(), x0 + (i % w) * step,
                       y0 + (i / w) * step});
  }
  // Must be set before the crowd joins, since Join checks against it.
  maxMembers_ = size;
  std::vector<Delivery> out;
  for (const Standing& one : crowd) {
    std::vector<Delivery> joined = AddScripted(channel, one.id, one.nickname, one.data, one.x, one.y, "", nowMs);
    out.insert(out.end(), joined.begin(), joined.end());
  }
  return out;
}

// Returns a copy and does not empty the inbox. The entries are bare messages, without the push
// frame.
std::vector<Json> ChatChannels::Inbox(const std::string& playerId) const {
  auto found = inbox_.find(playerId);
  return found == inbox_.end() ? std::vector<Json>{} : found->second;
}

std::vector<ChatChannels::Delivery> ChatChannels::Forget(SessionId session, int64_t nowMs) {
  // The ids are copied first because Leave erases from the very members being walked here.
  std::vector<std::string> gone;
  for (const auto& [id, channel] : channels_)
    for (const auto& [playerId, member] : channel.members)
      if (member.session == session && session != 0) gone.push_back(playerId);
  std::vector<Delivery> out;
  for (const std::string& id : gone) {
    std::vector<Delivery> left = Leave(id, nowMs);
    out.insert(out.end(), left.begin(), left.end());
  }
  return out;
}

}  // namespace loopback
