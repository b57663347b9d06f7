#pragma once
// The login's etc-data: after a live login the start-up flow runs _RequestEtcData_Login, which
// loads the twelve login types into the etc-data store in one request under the _Etc_All wait
// key, hands each feature its values, raises IsRequestEtcData_Login (the start-up flow waits for
// it) and then saves the local game options to the server.
//
// The features (friend invitations, market and request-board keywords, shop and NPC-shop tags,
// the guide book) and the goods requests they start live above the network core: the wiring fills
// EtcDataLoginSeam. Today's invitation count is worked out here.

#include <functional>
#include <string>
#include <vector>

#include "network/qm_network_etc_data.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

// What the login's etc-data is handed to.
class IQmEtcDataLogin {
 public:
  using Map = QmNetworkEtcData::InnerMap;
  virtual ~IQmEtcDataLogin() = default;
  virtual void SetTodayInviteCount(int count) = 0;
  virtual void SetMarketKeywordList(std::vector<std::string> keywords) = 0;
  virtual void SetRequestKeywordList(std::vector<std::string> keywords) = 0;
  // The shop's tag record from the four maps (each may be none), then its two goods requests.
  virtual void ShopNewTag(const Map* newTag, const Map* normalItems, const Map* cashItems, const Map* setItems) = 0;
  // The NPC shop's record from its map (may be none), then its goods request.
  virtual void ShopNpcNewTag(const Map* npcItems) = 0;
  virtual void ClearGuideBookNewBadge() = 0;
  // The local options record as JSON.
  virtual std::string GameOptionJson() = 0;
};

// Takes nothing and saves empty options ("{}"); features override what they take.
class QmNoEtcDataLogin : public IQmEtcDataLogin, public rt::SeamFallback {
 public:
  void SetTodayInviteCount(int) override {}
  void SetMarketKeywordList(std::vector<std::string>) override {}
  void SetRequestKeywordList(std::vector<std::string>) override {}
  void ShopNewTag(const Map*, const Map*, const Map*, const Map*) override {}
  void ShopNpcNewTag(const Map*) override {}
  void ClearGuideBookNewBadge() override {}
  std::string GameOptionJson() override { return "{}"; }
};
rt::Seam<IQmEtcDataLogin>& EtcDataLoginSeam();

class QmRequestEtcData {
 public:
  static inline bool IsRequestEtcData_Login = false;

  static const std::vector<eEtcDataType>& LoginTypes();

  // Started by the caller on a host of its choice.
  static rt::Routine _RequestEtcData_Login();

  // Invitations, then wake-up messages, dated on the server's UTC day, up to the daily cap
  // (invitations stop counting at the cap; wake-ups are not counted once it is reached).
  static int CountTodayInvites(const QmNetworkEtcData::InnerMap* invites,
                               const QmNetworkEtcData::InnerMap* wakeUps,
                               rt::DateTime serverUtcNow, int dayMax);
};
