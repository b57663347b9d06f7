// The profile operations: load other players' profiles, save the signed-in player's custom
// properties. Replies are read by the readers of ov_player.cpp.

#include "platform/ov_core.h"
#include "platform/ov_platform_requests.h"
#include "platform/ov_player.h"

namespace {

bool NotSignedIn(OVCore& core, const OVCore::ResultCallback& callback) {
  return core.AssertCallback(core.isAuthorized(), OVResult(3002), callback);
}

bool Invalid(OVCore& core, bool valid, const char* text, const OVCore::ResultCallback& callback) {
  return core.AssertCallback(valid, OVResult(4000, std::string(text)), callback);
}

// The guard reports a bare result; these callbacks also take a list or a map, none then.
template <typename Content, typename Callback>
OVCore::ResultCallback ResultOnly(const Callback& callback) {
  if (!callback) return nullptr;
  return [callback](const OVResult& result) { callback(result, std::optional<Content>()); };
}

}  // namespace

void OVPlayer::LoadPlayers(OVCore& core, const std::vector<std::string>* playerIds,
                           PlayersCallback callback) {
  OVCore::ResultCallback report = ResultOnly<std::vector<OVPlayer>>(callback);
  if (NotSignedIn(core, report)) return;
  if (Invalid(core, playerIds && !playerIds->empty(), "playerIds is invalid", report)) return;
  core.SendRequest(OVPlatformRequests::LoadPlayersRequest(core.environment(), playerIds),
                   [callback = std::move(callback)](const OVResult& result,
                                                    OVDictionaryPtr content) {
                     auto [outcome, players] = ReadPlayersReply(result, content);
                     if (callback) callback(outcome, players);
                   });
}

void OVPlayer::LoadPlayersWithIdpIds(OVCore& core, const std::vector<std::string>* idpIds,
                                     PlayersByIdpCallback callback) {
  OVCore::ResultCallback report =
      ResultOnly<rt::OrderedMap<std::string, OVPlayer>>(callback);
  if (NotSignedIn(core, report)) return;
  if (Invalid(core, idpIds && !idpIds->empty(), "idpIds is invalid", report)) return;
  const std::string idpCode = core.account() ? core.account()->idpCode().value_or("") : "";
  core.SendRequest(
      OVPlatformRequests::LoadPlayersWithIdpIdsRequest(core.environment(), idpCode, idpIds),
      [callback = std::move(callback)](const OVResult& result, OVDictionaryPtr content) {
        auto [outcome, byIdp] = ReadPlayersWithIdpIdsReply(result, content);
        if (callback) callback(outcome, byIdp);
      });
}

void OVLocalPlayer::SaveCustomProperty(OVCore& core, const std::string& key,
                                       const std::string& value, ResultCallback callback) {
  if (NotSignedIn(core, callback)) return;
  if (Invalid(core, !key.empty(), "key is invalid", callback)) return;
  if (Invalid(core, !value.empty(), "value is invalid", callback)) return;
  OVDictionaryPtr one = MakeOVDictionary();
  one->Set(key, OVValue(value));
  SaveCustomProperties(core, one, std::move(callback));
}

void OVLocalPlayer::SaveCustomProperties(OVCore& core, OVDictionaryPtr customProperties,
                                         ResultCallback callback) {
  if (NotSignedIn(core, callback)) return;
  if (Invalid(core, customProperties != nullptr, "customProperties is invalid", callback)) {
    return;
  }
  // The body is written on a pool thread and the merge comes frames later: both use a copy
  // taken now, so the caller may go on changing its dictionary.
  OVDictionaryPtr saved = CopyOVDictionary(*customProperties);
  // The reply merges into the dictionary this record views; a copy of the record shares it and
  // stays valid however long the reply takes.
  if (!dictionary_) Update(MakeOVDictionary());
  OVLocalPlayer self = *this;
  const OVAuthData* auth = core.authData() ? &*core.authData() : nullptr;
  core.SendRequest(OVPlatformRequests::SaveCustomPropertiesRequest(core.environment(), auth, saved),
                   [self, saved, callback = std::move(callback)](const OVResult& result,
                                                                 OVDictionaryPtr) mutable {
                     OVResult outcome = self.ApplySaveReply(result, saved);
                     if (callback) callback(outcome);
                   });
}
