#pragma once
// The login's etc-data: after a live login the start-up flow runs _RequestEtcData_Login, which
// loads the twelve login types into the etc-data store in one request under the _Etc_All wait
// key, hands each feature its values, raises IsRequestEtcData_Login (the start-up flow waits for
// it) and then saves the local game options to the server.
//
// The features (friend invitations, market and request-board keywords, shop and NPC-shop tags,
// the guide book) and the goods requests they start live above the network core: they install
// QmEtcDataLoginHandover. Today's invitation count is worked out here.

#include <functional>
#include <string>
#include <vector>

#include "network/qm_network_etc_data.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/routine.h"

struct QmEtcDataLoginHandover {
  using Map = QmNetworkEtcData::InnerMap;
  std::function<void(int count)> SetTodayInviteCount;
  std::function<void(std::vector<std::string> keywords)> SetMarketKeywordList;
  std::function<void(std::vector<std::string> keywords)> SetRequestKeywordList;
  // The shop's tag record from the four maps (each may be none), then its two goods requests.
  std::function<void(const Map* newTag, const Map* normalItems, const Map* cashItems,
                     const Map* setItems)>
      ShopNewTag;
  // The NPC shop's record from its map (may be none), then its goods request.
  std::function<void(const Map* npcItems)> ShopNpcNewTag;
  std::function<void()> ClearGuideBookNewBadge;
  // The local options record as JSON.
  std::function<std::string()> GameOptionJson;
};

class QmRequestEtcData {
 public:
  static inline bool IsRequestEtcData_Login = false;

  static void SetHandover(QmEtcDataLoginHandover handover);
  static const QmEtcDataLoginHandover& Handover();
  static const std::vector<eEtcDataType>& LoginTypes();

  // Started by the caller on a host of its choice.
  static rt::Routine _RequestEtcData_Login();

  // Invitations, then wake-up messages, dated on the server's UTC day, up to the daily cap
  // (invitations stop counting at the cap; wake-ups are not counted once it is reached).
  static int CountTodayInvites(const QmNetworkEtcData::InnerMap* invites,
                               const QmNetworkEtcData::InnerMap* wakeUps,
                               rt::DateTime serverUtcNow, int dayMax);
};
