#pragma once
// The lucky-box windows' contexts: the box detail (title and icon, prices of one and ten draws
// with and without discount, whether the wallet covers them, tickets, free draws, tips and the
// M-point line) and a draw's result. The box manager of the shop windows owns the boxes; it hands
// one box's values over as a QmLuckyBoxView.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/pets_shops/lucky_box_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

// One lucky box's values as the windows show it (0, false or empty without a table row).
struct QmLuckyBoxView {
  std::string title;
  std::string LBIcon;
  Quenmar::GameData::Type_AtlasType LBIconAtlasType{};
  Quenmar::GameData::Type_AtlasType priceIconAtlas{};
  Quenmar::GameData::Type_AtlasType ticketIconAtlas{};
  std::string priceIconName;
  std::string ticketIconName;
  Quenmar::GameData::Type_LBBuyPriceType priceType = Quenmar::GameData::Type_LBBuyPriceType::DEFAULT;
  int32_t priceValue_1 = 0;
  int32_t priceValue_10 = 0;
  int32_t discountValue_1 = 0;
  int32_t discountValue_10 = 0;
  bool hasDiscount = false;
  float discountRate = 0;
  int32_t ticketId = 0;
  int32_t ticketAmount = 0;
  int32_t freeCount = 0;
  int32_t freeMaxCount = 0;
  int32_t freeCoolTime = 0;
  int32_t mustItemCnt = 0;
  bool useExchangeTip = false;
  bool isUseMPoint = false;
  int64_t MPointValue_1 = 0;
  int64_t MPointValue_10 = 0;
};

class CDLuckyBoxInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLuckyBoxInfo);
  static CDLuckyBoxInfo* Get();
  static constexpr int32_t LuckyBoxGroup_Dovrel = 1;
  // The group the list window shows and every draw names; callers set it before opening.
  int32_t ShowLuckyBoxGroup = 0;
  using AtlasProperty = rt::binding::Property<Quenmar::GameData::Type_AtlasType>;
  using Atlas = Quenmar::GameData::Type_AtlasType;

  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleName)
  QM_BINDABLE(AtlasProperty, Atlas, ProductAtlasType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ProductSpriteName)
  QM_BINDABLE(PropertyBool, bool, HasDiscount)
  QM_BINDABLE(PropertyFloat, float, DiscountRate)
  QM_BINDABLE(PropertyBool, bool, HasTicket)
  QM_BINDABLE(PropertyBool, bool, Goods_1Time)
  QM_BINDABLE(PropertyBool, bool, Goods_10Time)
  QM_BINDABLE(PropertyBool, bool, FreeLuckybox)
  QM_BINDABLE(PropertyBool, bool, Material_1Time)
  QM_BINDABLE(PropertyBool, bool, Material_10Time)
  QM_BINDABLE(PropertyBool, bool, EnoughPrice_1)
  QM_BINDABLE(PropertyBool, bool, EnoughPrice_10)
  QM_BINDABLE(PropertyBool, bool, HasGoodsDiscount_1)
  QM_BINDABLE(PropertyBool, bool, HasGoodsDiscount_10)
  QM_BINDABLE(PropertyInt, int32_t, PriceNum_1)
  QM_BINDABLE(PropertyInt, int32_t, PriceNum_10)
  QM_BINDABLE(PropertyInt, int32_t, PriceDiscountNum_1)
  QM_BINDABLE(PropertyInt, int32_t, PriceDiscountNum_10)
  QM_BINDABLE(AtlasProperty, Atlas, PriceIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PriceIconName)
  QM_BINDABLE(PropertyBool, bool, FreeLBAvailable)
  QM_BINDABLE(PropertyBool, bool, ShowFreeLBRemainTime)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FreeLBRemainTime)
  QM_BINDABLE(PropertyInt, int32_t, FreeLBRemainCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FreeLBRemainString)
  QM_BINDABLE(PropertyInt, int32_t, TicketHavCount)
  QM_BINDABLE(PropertyInt, int32_t, TicketNum)
  QM_BINDABLE(PropertyInt, int32_t, TicketLBMaxCount)
  QM_BINDABLE(PropertyInt, int32_t, TicketNum_10)
  QM_BINDABLE(AtlasProperty, Atlas, TicketIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TicketIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TicketLBBuyDesc)
  QM_BINDABLE(PropertyBool, bool, UseBaseTip)
  QM_BINDABLE(PropertyBool, bool, UseFreeLBTip)
  QM_BINDABLE(PropertyBool, bool, UseFreeLBDisableTip)
  QM_BINDABLE(PropertyBool, bool, UseExchangeTip)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BaseTipString)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FreeLBTipString)
  QM_BINDABLE(PropertyBool, bool, UseMPoint)
  QM_BINDABLE(PropertyInt64, int64_t, UserMPoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PresentMPointValueDesc)
  QM_BINDABLE(PropertyBool, bool, UseLBRateInfo)

  void UpdateLuckyBoxInfo(const QmLuckyBoxView* box);
};

class CDLuckyBoxResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLuckyBoxResult);
  static CDLuckyBoxResult* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleName)
  QM_BINDABLE(PropertyInt, int32_t, OpenItemCount)
  QM_BINDABLE(PropertyBool, bool, LBButtonEnable)
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)
  QM_BINDABLE(PropertyBool, bool, IsGetMPoint)
  QM_BINDABLE(PropertyBool, bool, IsChangeMPoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MPointValue)

  // `byTicket`: the draw was paid with tickets, which never grants M-points.
  void UpdateLuckyBoxResult(const QmLuckyBoxView* box, bool isTenDraws, bool byTicket);
  // M-points were exchanged for the chosen reward: the lucky-box manager shows it as its result
  // (it hears this for its life, across the reset).
  static rt::Sink<void(int32_t)> OnMPointExchanged();
  static void MPointExchanged(int32_t luckyBoxRewardId);
};

void ResetLuckyBoxSingletons();
