#pragma once
// Platform profiles: OVPlayer (a player id and free custom properties), OVLocalPlayer (the
// signed-in player, kept by the core), and the readers that turn the session replies of the
// profile requests into what their callbacks get. Replies of the wrong shape become 4001.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ov_object.h"
#include "platform/ov_result.h"
#include "runtime/base/ordered_map.h"

class OVCore;

class OVPlayer : public OVObject {
 public:
  enum class OVPlayerResultCode { PlayerPunishment = 461, PlayerUnregistered = 463 };
  static constexpr const char* keyPlayerId = "playerId";
  static constexpr const char* keyCustomProperty = "customProperty";

  OVPlayer() = default;
  explicit OVPlayer(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

  std::optional<std::string> playerId() const;
  // Absent or not an object: a new empty dictionary that is not stored. A stored null: null.
  OVDictionaryPtr customProperty() const;
  void SetCustomProperty(OVDictionaryPtr customProperty);
  // The text under key, none when missing or not a text.
  std::optional<std::string> GetCustomProperty(const std::string& key) const;

  std::string ToString() const;

  using PlayersCallback = std::function<void(
      const OVResult& result, const std::optional<std::vector<OVPlayer>>& players)>;
  using PlayersByIdpCallback = std::function<void(
      const OVResult& result, const std::optional<rt::OrderedMap<std::string, OVPlayer>>& map)>;

  // Profiles over `core`'s session (callers pass OVCore::instance()); one report on the main
  // thread, never inside the call; callbacks may be empty. Not signed in: 3002; a null or empty
  // list: 4000 "playerIds is invalid" / "idpIds is invalid". The list or map is none unless the
  // reply was 200 and of the right shape.
  static void LoadPlayers(OVCore& core, const std::vector<std::string>* playerIds,
                          PlayersCallback callback);
  // Keyed by "idpId", the first profile of an idpId winning; asks with the signed-in account's
  // identity-provider code (none: 4000 "request is null").
  static void LoadPlayersWithIdpIds(OVCore& core, const std::vector<std::string>* idpIds,
                                    PlayersByIdpCallback callback);

  // LoadPlayers: the session's result (or 4001) and the list (none unless 200).
  static std::pair<OVResult, std::optional<std::vector<OVPlayer>>> ReadPlayersReply(
      const OVResult& result, const OVDictionaryPtr& content);
  // LoadPlayersWithIdpIds: idpId -> profile, first profile of an idpId wins, in reply order.
  static std::pair<OVResult, std::optional<rt::OrderedMap<std::string, OVPlayer>>>
  ReadPlayersWithIdpIdsReply(const OVResult& result, const OVDictionaryPtr& content);
};

class OVLocalPlayer : public OVPlayer {
 public:
  using OVPlayer::OVPlayer;

  // The core's signed-in player; none before the first successful fetch.
  static std::shared_ptr<OVLocalPlayer> currentPlayer();
  static void SetCurrentPlayer(std::shared_ptr<OVLocalPlayer> player);

  using ResultCallback = std::function<void(const OVResult& result)>;

  // Saves custom properties of the signed-in player over `core`'s session and, once the
  // service answered 200, merges them into this record (a failed save changes nothing). Not
  // signed in: 3002; then 4000 "key is invalid" / "value is invalid" for an empty text, or
  // "customProperties is invalid" for a null dictionary. The entries are taken when called:
  // changing the dictionary afterwards changes neither the request nor the merge.
  void SaveCustomProperty(OVCore& core, const std::string& key, const std::string& value,
                          ResultCallback callback);
  void SaveCustomProperties(OVCore& core, OVDictionaryPtr customProperties,
                            ResultCallback callback);

  // The reply to an update with `saved`: on 200 merges the saved entries into this player's
  // custom properties; otherwise (or on a failure) leaves the record as it was. The result the
  // callback gets.
  OVResult ApplySaveReply(const OVResult& result, const OVDictionaryPtr& saved);
};

// OVLogBucket's reply handling: the log line for the result, which is passed on unchanged.
namespace OVLogBucketReply {
OVResult Read(const std::string& method, const OVResult& result);
}
