#pragma once
// M-points exchanged for a chosen lucky-box reward, the sent-gift history, buying a gift,
// post-box benefits (one or all) and the welcome promotion's step reward. A benefit the server
// could not give is told to the player; a granted one is applied to the player here. The replies
// tell their contexts (CDLuckyBoxResult, CDGiftHistory, CDPostBox, CDWelcomeEventPromotion), which
// the windows hear; the M-point and gift-write windows close by type. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct BuyLuckyBoxGoodsRes;
struct BuyPresentGoodsRes;
struct CheckWelcomeEventPromotionRes;
struct GetAttachedBenefitRes;
struct GetAttachedBenefitsRes;
struct GetPresentHistoryRes;

class QmRequestBenefits {
 public:
  static constexpr int32_t kMailBox_Failed_No_Space = 7051;
  static constexpr int32_t kMailBox_ConfirmAll_Failed = 7052;
  static constexpr int32_t kPresentShop_Buy_Failed = 7188;
  static constexpr int32_t kPresentShop_Buy_Success = 7189;
  static constexpr int32_t kPresentShopBuyFailed = 309005;

  static bool ChangeMPointToItem(int32_t luckyBoxId, int32_t luckyBoxRewardId, int32_t luckyBoxGroupId);
  static rt::Routine _ChangeMPointToItem(int32_t luckyBoxId, int32_t luckyBoxRewardId, int64_t channelNumber,
                                         int32_t luckyBoxGroupId, int32_t fieldId);
  static rt::Routine _GetPresentHistoryReq(int32_t offset, int32_t limit);
  static rt::Routine _BuyPresentGoodsReq(int32_t presentid, std::string target, std::string msg);
  static rt::Routine _GetAttachedBenefitReq(std::string messageId, int32_t ItemID, int32_t ItemCount);
  static rt::Routine _GetAttachedBenefitsReq(std::vector<std::string> messageIds, std::vector<int32_t> itemIds,
                                             std::vector<int32_t> amounts);
  static rt::Routine _GetWelcomeEventPromotion_EachReward();
  // A granted claim of one attachment: applied to the player (the HUD counters held until the
  // post box has played it), stored in the post box context and told from there.
  static void ApplyAttachedBenefit(const GetAttachedBenefitRes& res);
  // A receive-all's reply: the wallet and level once, the served benefits' and the additional
  // items, stored and told; then the player's derived state.
  static void ApplyAttachedBenefits(const GetAttachedBenefitsRes& res);
  // Sends the game option's gift setting (Deny as -1); a refused change puts the profile's
  // value and the option back as they were.
  static rt::Routine EditAllowGift();
};
