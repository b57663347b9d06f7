#pragma once
// Lucky-box draws (tickets, free draws, a price in a currency), the box list, one box's daily
// reward counts, and opening random and select boxes of the inventory. Every code a handler does
// not take goes to the common result handling, so a refused opening or list is answered with
// its message. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gamedata/pets_shops/lucky_box_enums.h"
#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct BuyFreeLuckyBoxRes;
struct BuyLuckyBoxMoneyRes;
struct BuyLuckyBoxTicketRes;
struct GetDailyLuckyBoxRewardCountRes;
struct GetLuckyBoxRes;
struct OpenRandomBoxRes;
struct SelectBoxRes;
struct UserLuckyBoxInfo;
struct GivenReward;
struct UserStackItem;
struct UserDressroomItem;
template <class TKey, class TValue>
struct ModifiedInfo;

// The box a draw is made from, as the lucky-box manager holds it.
struct QmLuckyBoxDraw {
  int32_t LBId = 0;
  int32_t ticketId = 0;
  Quenmar::GameData::Type_LBBuyPriceType priceType = Quenmar::GameData::Type_LBBuyPriceType::GOLD;
};

// Where a draw is made: the plaza's id and channel, or the home's field and channel 0.
struct QmDrawPlace {
  int32_t fieldId = 0;
  int64_t channelNumber = 0;
};

// The lucky-box manager and windows the draws answer to. Until they land the box-expired
// message is still shown and nothing else happens.
class IQmLuckyBoxManager {
 public:
  virtual ~IQmLuckyBoxManager() = default;
  virtual void SetBuyResult(const std::vector<int32_t>& rewardIds) = 0;
  virtual void SetSelectedUserLuckyBoxInfo(const std::shared_ptr<UserLuckyBoxInfo>& info) = 0;
  virtual void SetByOrvik(const GetLuckyBoxRes& res) = 0;
  virtual void SetLuckyBoxDailyReward(const GetDailyLuckyBoxRewardCountRes& res) = 0;
  virtual void SetDummyResult(const QmLuckyBoxDraw& draw, bool useTicket, bool buyTen) = 0;
  // The start of play's etc-data step: the box tags fetched and stale ones removed.
  virtual rt::Routine _Request_EtcData() = 0;
  // Message 7034; its closing closes the box windows and fetches the list again.
  virtual void ShowTimeoverMsgBox() = 0;
  // The treasure-box windows close (select: confirmation, select and box windows) and the
  // reward window applies and shows what the box gave.
  virtual void ShowTreasureBoxReward(const std::vector<std::shared_ptr<GivenReward>>& rewards,
                                     const std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>>& stacks,
                                     const std::shared_ptr<ModifiedInfo<int64_t, UserDressroomItem>>& dressroom,
                                     bool isSelectBox) = 0;
};

// No box manager yet: nothing is shown, the etc-data step ends at once and the time-over is
// the message box alone.
class QmNoLuckyBoxManager : public IQmLuckyBoxManager, public rt::SeamFallback {
 public:
  void SetBuyResult(const std::vector<int32_t>&) override {}
  void SetSelectedUserLuckyBoxInfo(const std::shared_ptr<UserLuckyBoxInfo>&) override {}
  void SetByOrvik(const GetLuckyBoxRes&) override {}
  void SetLuckyBoxDailyReward(const GetDailyLuckyBoxRewardCountRes&) override {}
  void SetDummyResult(const QmLuckyBoxDraw&, bool, bool) override {}
  rt::Routine _Request_EtcData() override;
  void ShowTimeoverMsgBox() override;
  void ShowTreasureBoxReward(const std::vector<std::shared_ptr<GivenReward>>&,
                             const std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>>&,
                             const std::shared_ptr<ModifiedInfo<int64_t, UserDressroomItem>>&, bool) override {}
};

rt::Seam<IQmLuckyBoxManager>& LuckyBoxManagerSeam();

// The plaza's place while the player stands there; none elsewhere.
using QmPlazaDrawPlace = std::function<std::optional<QmDrawPlace>()>;
rt::Seam<QmPlazaDrawPlace>& PlazaDrawPlaceSeam();

class QmRequestLuckyBox {
 public:
  static constexpr int32_t kShop_Set_Timeover = 7034;
  static constexpr int32_t kInvalidLuckyBoxActiveTime = 319005;

  static QmDrawPlace DrawPlace();

  static rt::Routine _Buy_LuckyBox(std::optional<QmLuckyBoxDraw> data, bool bUseTicket, bool bBuyTen, bool bAdBuy);
  static rt::Routine _LuckyBox_GetLuckyBox();
  static rt::Routine _Daily_LuckyBoxRewardCount(int32_t lbid);
  static rt::Routine OpenRandomBox(int32_t itemId);
  static rt::Routine OpenSelectBox(int32_t itemId, std::vector<int32_t> selectList);

  static eCommonResponse Res_Buy_LuckyBox_Ticket(Ref_CmdResult code, BuyLuckyBoxTicketRes& res);
  static eCommonResponse Res_Buy_LuckyBox_Free(Ref_CmdResult code, BuyFreeLuckyBoxRes& res);
  static eCommonResponse Res_Buy_LuckyBox_Goods(Ref_CmdResult code, BuyLuckyBoxMoneyRes& res);
  static eCommonResponse OnRes_LuckyBox_GetLuckyBox(Ref_CmdResult code, GetLuckyBoxRes& res);
  static eCommonResponse Res__Daily_LuckyBoxRewardCount(Ref_CmdResult code, GetDailyLuckyBoxRewardCountRes& res);
  static eCommonResponse OnRes_OpenRandomBox_Orvik(Ref_CmdResult code, OpenRandomBoxRes& res);
  static eCommonResponse OnRes_OpenSelectBox_Orvik(Ref_CmdResult code, SelectBoxRes& res);
};
