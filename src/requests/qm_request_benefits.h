#pragma once
// M-points exchanged for a chosen lucky-box reward, the sent-gift history, buying a gift,
// post-box benefits (one or all) and the welcome promotion's step reward. A benefit the server
// could not give is told to the player. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct BuyLuckyBoxGoodsRes;
struct BuyPresentGoodsRes;
struct CheckWelcomeEventPromotionRes;
struct GetAttachedBenefitRes;
struct GetAttachedBenefitsRes;
struct GetPresentHistoryRes;

// The post box, gift and M-point windows the replies reach; none until they land.
class IQmBenefitWindows {
 public:
  virtual ~IQmBenefitWindows() = default;
  virtual void CloseMPointWindows() {}
  virtual void ShowMPointResult(int32_t /*luckyBoxRewardId*/) {}
  virtual void AddGiftHistory(const GetPresentHistoryRes&) {}
  virtual void CloseGiftWrite() {}
  // The post box applies the benefit, removes its message and plays the receive action.
  virtual void BenefitReceived(const GetAttachedBenefitRes&) {}
  virtual void BenefitsReceived(const GetAttachedBenefitsRes&) {}
  virtual void WelcomeStepDone(const std::string& /*condition*/) {}
};

// One window family's answers laid over what was installed before it (see the display windows'
// layer): the family overrides its own windows' calls, every other call goes on below.
class QmBenefitWindowsLayer : public IQmBenefitWindows {
 public:
  explicit QmBenefitWindowsLayer(std::shared_ptr<IQmBenefitWindows> below = nullptr)
      : below_(below ? std::move(below) : std::make_shared<IQmBenefitWindows>()) {}
  void CloseMPointWindows() override { below_->CloseMPointWindows(); }
  void ShowMPointResult(int32_t luckyBoxRewardId) override { below_->ShowMPointResult(luckyBoxRewardId); }
  void AddGiftHistory(const GetPresentHistoryRes& res) override { below_->AddGiftHistory(res); }
  void CloseGiftWrite() override { below_->CloseGiftWrite(); }
  void BenefitReceived(const GetAttachedBenefitRes& res) override { below_->BenefitReceived(res); }
  void BenefitsReceived(const GetAttachedBenefitsRes& res) override { below_->BenefitsReceived(res); }
  void WelcomeStepDone(const std::string& condition) override { below_->WelcomeStepDone(condition); }

 private:
  std::shared_ptr<IQmBenefitWindows> below_;
};

rt::Seam<IQmBenefitWindows>& BenefitWindowsSeam();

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
  // Sends the game option's gift setting (Deny as -1); a refused change puts the profile's
  // value and the option back as they were.
  static rt::Routine EditAllowGift();
};
