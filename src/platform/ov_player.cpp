#include "platform/ov_player.h"

#include <mutex>

#include "platform/ov_json.h"
#include "platform/ov_reply_reader.h"

namespace {
std::mutex currentLock;
std::shared_ptr<OVLocalPlayer> current;

std::optional<std::vector<OVPlayer>> ReadList(const OVDictionaryPtr& content) {
  std::vector<OVPlayer> players;
  if (OVListPtr list = OVReplyReader::List(content, "players")) {
    for (const OVValue& element : *list) {
      OVDictionaryPtr entry = element.AsDictionary();
      if (!entry) throw OVReplyShapeError("a player entry is not an object");
      players.emplace_back(entry);
    }
  }
  return players;
}
}  // namespace

std::optional<std::string> OVPlayer::playerId() const {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(*this, keyPlayerId,
                                                                     std::nullopt);
}

OVDictionaryPtr OVPlayer::customProperty() const {
  std::optional<OVValue> value = Item(keyCustomProperty);
  if (value && value->IsNull()) return nullptr;
  OVDictionaryPtr dictionary = value ? value->AsDictionary() : nullptr;
  return dictionary ? dictionary : MakeOVDictionary();
}

void OVPlayer::SetCustomProperty(OVDictionaryPtr customProperty) {
  Set(keyCustomProperty, OVValue(std::move(customProperty)));
}

std::optional<std::string> OVPlayer::GetCustomProperty(const std::string& key) const {
  OVDictionaryPtr properties = customProperty();
  if (!properties) return std::nullopt;
  const OVValue* value = static_cast<const OVDictionary&>(*properties).Find(key);
  if (!value || !value->AsString()) return std::nullopt;
  return *value->AsString();
}

std::string OVPlayer::ToString() const {
  OVDictionaryPtr properties = customProperty();
  std::string json = properties ? OVJson::Write(OVValue(properties)).value_or("") : "null";
  return "{\"playerId\":\"" + playerId().value_or("") + "\",\"customProperty\":" + json + "}";
}

std::pair<OVResult, std::optional<std::vector<OVPlayer>>> OVPlayer::ReadPlayersReply(
    const OVResult& result, const OVDictionaryPtr& content) {
  if (!result.isSuccess()) {
    OVDebug::Error("OVPlayer::LoadPlayers result : " + result.ToString());
    return {result, std::nullopt};
  }
  try {
    std::optional<std::vector<OVPlayer>> players = ReadList(content);
    OVDebug::Debug("OVPlayer::LoadPlayers result : " + result.ToString());
    return {result, std::move(players)};
  } catch (const OVReplyShapeError& error) {
    return {OVReplyReader::ShapeFailure("OVPlayer::LoadPlayers", error), std::nullopt};
  }
}

std::pair<OVResult, std::optional<rt::OrderedMap<std::string, OVPlayer>>>
OVPlayer::ReadPlayersWithIdpIdsReply(const OVResult& result, const OVDictionaryPtr& content) {
  if (!result.isSuccess()) {
    OVDebug::Error("OVPlayer::LoadPlayersWithIdpIds result : " + result.ToString());
    return {result, std::nullopt};
  }
  try {
    rt::OrderedMap<std::string, OVPlayer> byIdp;
    std::optional<std::vector<OVPlayer>> players = ReadList(content);
    for (OVPlayer& player : *players) {
      std::optional<OVValue> idp = player.Item("idpId");
      if (!idp) continue;
      if (!idp->AsString()) throw OVReplyShapeError("\"idpId\" is not a text");
      if (!byIdp.Find(*idp->AsString())) byIdp.Set(*idp->AsString(), player);
    }
    OVDebug::Debug("OVPlayer::LoadPlayersWithIdpIds result : " + result.ToString());
    return {result, std::move(byIdp)};
  } catch (const OVReplyShapeError& error) {
    return {OVReplyReader::ShapeFailure("OVPlayer::LoadPlayersWithIdpIds", error), std::nullopt};
  }
}

std::shared_ptr<OVLocalPlayer> OVLocalPlayer::currentPlayer() {
  std::lock_guard<std::mutex> guard(currentLock);
  return current;
}

void OVLocalPlayer::SetCurrentPlayer(std::shared_ptr<OVLocalPlayer> player) {
  std::lock_guard<std::mutex> guard(currentLock);
  current = std::move(player);
}

OVResult OVLocalPlayer::ApplySaveReply(const OVResult& result, const OVDictionaryPtr& saved) {
  if (!result.isSuccess()) {
    OVDebug::Error("OVLocalPlayer::SaveCustomProperties result : " + result.ToString());
    return result;
  }
  OVDictionaryPtr existing = customProperty();
  OVDictionaryPtr merged = existing ? CopyOVDictionary(*existing) : MakeOVDictionary();
  if (saved) {
    for (const auto& [key, value] : *saved) {
      merged->Remove(key);
      merged->Set(key, value);
    }
  }
  SetCustomProperty(merged);
  OVDebug::Debug("OVLocalPlayer::SaveCustomProperties result : " + result.ToString());
  return result;
}

OVResult OVLogBucketReply::Read(const std::string& method, const OVResult& result) {
  std::string line = "OVLogBucket::" + method + " result : " + result.ToString();
  if (result.isSuccess()) {
    OVDebug::Debug(line);
  } else {
    OVDebug::Error(line);
  }
  return result;
}
