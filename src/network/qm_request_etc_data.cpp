/*
 * Loads the player's stored values at login and hands them to the features through the
 * IQmEtcDataLogin seam. The login routine asks for all LoginTypes at once, then reads the results
 * from the QmNetworkEtcData cache, so the load has to finish before the first hand-over call. It
 * ends by saving the game options back to the store.
 */
#include "network/qm_request_etc_data.h"

#include <utility>

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_strings.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"

namespace {

bool OnDay(const std::string& text, rt::DateTime day) {
  // Text that does not parse as a date counts as another day.
  std::optional<rt::DateTime> parsed = rt::DateTime::TryParse(text);
  // The calendar fields as written, with no conversion between zones.
  return parsed && parsed->Year() == day.Year() && parsed->Month() == day.Month() &&
         parsed->Day() == day.Day();
}

// The keyword list stored under the player's own id (none: the list keeps its value).
std::optional<std::vector<std::string>> Keywords(eEtcDataType type) {
  std::string value;
  QmNetwork* network = QmNetwork::Get();
  if (!network || !QmNetworkEtcData::Get()->TryGetLoadedEtcData(type, network->UserID(), &value)) return std::nullopt;
  return QmUtil::GetSplitListByString(value, '|');
}

}  // namespace

rt::Seam<IQmEtcDataLogin>& EtcDataLoginSeam() {
  static rt::Seam<IQmEtcDataLogin> seam("IQmEtcDataLogin", "",
                                        [] { return std::shared_ptr<IQmEtcDataLogin>(std::make_shared<QmNoEtcDataLogin>()); });
  return seam;
}
RT_SEAM_AT_START(EtcDataLoginSeam);

const std::vector<eEtcDataType>& QmRequestEtcData::LoginTypes() {
  // GameOption is not loaded here; the login routine writes it at its end.
  static const std::vector<eEtcDataType> types = {
      eEtcDataType::FriendInvite,          eEtcDataType::FriendWakeUp,
      eEtcDataType::MarketKeyword,         eEtcDataType::RequestKeyword,
      eEtcDataType::ShopNewTag,            eEtcDataType::ShopNormalNewTagItems,
      eEtcDataType::ShopCashNewTagItems,   eEtcDataType::ShopSetNewTagItems,
      eEtcDataType::ShopNpcItems,          eEtcDataType::NPCBookTagInfo,
      eEtcDataType::FavoriteItem,          eEtcDataType::FavoriteCraft};
  return types;
}

// Counts the entries dated on the server's current day across both maps and stops at dayMax. With
// dayMax 3, two invites and four wake-ups of today give 3. A null map adds nothing.
int QmRequestEtcData::CountTodayInvites(const QmNetworkEtcData::InnerMap* invites,
                                        const QmNetworkEtcData::InnerMap* wakeUps,
                                        rt::DateTime serverUtcNow, int dayMax) {
  int count = 0;
  if (invites) {
    for (const auto& [friendId, when] : *invites) {
      if (OnDay(when, serverUtcNow)) ++count;
      if (count >= dayMax) break;
    }
  }
  if (wakeUps) {
    for (const auto& [friendId, when] : *wakeUps) {
      if (count >= dayMax) break;
      if (OnDay(when, serverUtcNow)) ++count;
    }
  }
  return count;
}

rt::Routine QmRequestEtcData::_RequestEtcData_Login() {
  // Lowered until the hand-over is done, so a repeated login does not show the result of the
  // previous one.
  IsRequestEtcData_Login = false;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Etc_All);
  QmNetworkEtcData* store = QmNetworkEtcData::Get();
  {
    rt::RoutineHandle load = store->RequestGetEtcData(LoginTypes());
    // A failed load does not stop the routine: the hand-over goes on with whatever the cache
    // holds, which may mean null maps.
    co_await load;
  }
  // Kept for the routine: a feature may install another answer meanwhile.
  const std::shared_ptr<IQmEtcDataLogin> installed = EtcDataLoginSeam().Installed();
  IQmEtcDataLogin& handover = installed ? *installed : EtcDataLoginSeam().Get();
  handover.SetTodayInviteCount(CountTodayInvites(store->GetLoadedEtcDataByType(eEtcDataType::FriendInvite),
                                                 store->GetLoadedEtcDataByType(eEtcDataType::FriendWakeUp),
                                                 QmNetwork::CalculateServerUtcNow(),
                                                 QmServerConstants::Get()->TOLLO_INVITE_DAY_MAX()));
  if (auto keywords = Keywords(eEtcDataType::MarketKeyword)) handover.SetMarketKeywordList(std::move(*keywords));
  if (auto keywords = Keywords(eEtcDataType::RequestKeyword)) handover.SetRequestKeywordList(std::move(*keywords));
  handover.ShopNewTag(store->GetLoadedEtcDataByType(eEtcDataType::ShopNewTag),
                      store->GetLoadedEtcDataByType(eEtcDataType::ShopNormalNewTagItems),
                      store->GetLoadedEtcDataByType(eEtcDataType::ShopCashNewTagItems),
                      store->GetLoadedEtcDataByType(eEtcDataType::ShopSetNewTagItems));
  handover.ShopNpcNewTag(store->GetLoadedEtcDataByType(eEtcDataType::ShopNpcItems));
  handover.ClearGuideBookNewBadge();
  // The wait is released and the flag raised before the save, so neither depends on the save's
  // answer.
  hold.Release();
  IsRequestEtcData_Login = true;

  // Read only after the hand-over above, and saved as text under the second key Json. A text of
  // 1024 or more UTF-16 units is reported and not stored.
  const std::string options = handover.GameOptionJson();
  rt::RoutineHandle save = store->RequestSetEtcData(eEtcDataType::GameOption, "Json", options, {});
  co_await save;
}
