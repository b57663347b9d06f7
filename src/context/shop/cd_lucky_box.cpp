/*
 * Turns one box's plain values into the bindable properties that the lucky-box windows show, and
 * does the same for the result of a draw. UpdateLuckyBoxInfo sorts the price type into money, free
 * or material, compares the wallet and the tickets with the cost, and sets the flags that follow
 * from this. Several later properties are computed from ones set earlier in the same call, so the
 * order of the setters matters. Both contexts are singletons that ResetLuckyBoxSingletons drops,
 * while the exchange signal lives outside them.
 */
#include "context/shop/cd_lucky_box.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

// Names the properties declared with QM_BINDABLE in the header, so a new one is added in both
// places. ShowLuckyBoxGroup is a plain field and is not listed.
RT_RECORD(CDLuckyBoxInfo, rt::binding::Context, QM_BIND_FIELD(TitleName), QM_BIND_FIELD(ProductAtlasType),
          QM_BIND_FIELD(ProductSpriteName), QM_BIND_FIELD(HasDiscount), QM_BIND_FIELD(DiscountRate),
          QM_BIND_FIELD(HasTicket), QM_BIND_FIELD(Goods_1Time), QM_BIND_FIELD(Goods_10Time),
          QM_BIND_FIELD(FreeLuckybox), QM_BIND_FIELD(Material_1Time), QM_BIND_FIELD(Material_10Time),
          QM_BIND_FIELD(EnoughPrice_1), QM_BIND_FIELD(EnoughPrice_10), QM_BIND_FIELD(HasGoodsDiscount_1),
          QM_BIND_FIELD(HasGoodsDiscount_10), QM_BIND_FIELD(PriceNum_1), QM_BIND_FIELD(PriceNum_10),
          QM_BIND_FIELD(PriceDiscountNum_1), QM_BIND_FIELD(PriceDiscountNum_10), QM_BIND_FIELD(PriceIconAtlas),
          QM_BIND_FIELD(PriceIconName), QM_BIND_FIELD(FreeLBAvailable), QM_BIND_FIELD(ShowFreeLBRemainTime),
          QM_BIND_FIELD(FreeLBRemainTime), QM_BIND_FIELD(FreeLBRemainCount), QM_BIND_FIELD(FreeLBRemainString),
          QM_BIND_FIELD(TicketHavCount), QM_BIND_FIELD(TicketNum), QM_BIND_FIELD(TicketLBMaxCount),
          QM_BIND_FIELD(TicketNum_10), QM_BIND_FIELD(TicketIconAtlas), QM_BIND_FIELD(TicketIconName),
          QM_BIND_FIELD(TicketLBBuyDesc), QM_BIND_FIELD(UseBaseTip), QM_BIND_FIELD(UseFreeLBTip),
          QM_BIND_FIELD(UseFreeLBDisableTip), QM_BIND_FIELD(UseExchangeTip), QM_BIND_FIELD(BaseTipString),
          QM_BIND_FIELD(FreeLBTipString), QM_BIND_FIELD(UseMPoint), QM_BIND_FIELD(UserMPoint),
          QM_BIND_FIELD(PresentMPointValueDesc), QM_BIND_FIELD(UseLBRateInfo))
RT_RECORD(CDLuckyBoxResult, rt::binding::Context, QM_BIND_FIELD(TitleName), QM_BIND_FIELD(OpenItemCount),
          QM_BIND_FIELD(LBButtonEnable), QM_BIND_FIELD(IsBtnShare), QM_BIND_FIELD(IsGetMPoint),
          QM_BIND_FIELD(IsChangeMPoint), QM_BIND_FIELD(MPointValue))

CDLuckyBoxInfo* CDLuckyBoxInfo::Get() { return QmContextSingleton<CDLuckyBoxInfo>::Get(); }
CDLuckyBoxResult* CDLuckyBoxResult::Get() { return QmContextSingleton<CDLuckyBoxResult>::Get(); }

namespace {

// A function-local static is built on first use, so it can be connected to during static
// initialisation. Being no member of CDLuckyBoxResult, it keeps its connections when that
// singleton is reset.
rt::Signal<void(int32_t)>& MPointExchanges() {
  static rt::Signal<void(int32_t)> signal;
  return signal;
}

}  // namespace

rt::Sink<void(int32_t)> CDLuckyBoxResult::OnMPointExchanged() { return MPointExchanges().GetSink(); }
void CDLuckyBoxResult::MPointExchanged(int32_t luckyBoxRewardId) { MPointExchanges().Raise(luckyBoxRewardId); }

void CDLuckyBoxInfo::UpdateLuckyBoxInfo(const QmLuckyBoxView* box) {
  if (!box) return;
  SetTitleName(box->title);
  SetProductAtlasType(box->LBIconAtlasType);
  SetProductSpriteName(box->LBIcon);
  const Type_LBBuyPriceType type = box->priceType;
  // Money types are those paid from a wallet of the profile; only they can be replaced by tickets
  // here.
  const bool money = type == Type_LBBuyPriceType::GOLD || type == Type_LBBuyPriceType::CASH ||
                     type == Type_LBBuyPriceType::HEART;
  const bool isFree = type == Type_LBBuyPriceType::FREE;
  const CDUser* user = ClientData::MyUser();
  const CDProfile* profile = user ? user->Profile.get() : nullptr;
  int64_t wallet = 0;
  if (profile) {
    if (type == Type_LBBuyPriceType::HEART) wallet = profile->Heart();
    else if (type == Type_LBBuyPriceType::CASH) wallet = profile->Cash();
    else if (type == Type_LBBuyPriceType::GOLD) wallet = profile->Gold();
  }
  // The wallet is held against the discounted price, not the list price. The profile test matters
  // at a price of 0, which an absent profile's wallet of 0 would otherwise cover.
  const bool enough1 = money && profile && wallet >= box->discountValue_1;
  const bool enough10 = money && profile && wallet >= box->discountValue_10;
  bool ticketDraw = false;
  if (money) {
    SetTicketHavCount(user ? user->GetItemCurrentCount(box->ticketId, true, false, false) : 0);
    // Reads back the count set just above. At least one ticket must be held, so an amount of 0
    // does not turn a player without tickets into a ticket draw.
    ticketDraw = TicketHavCount() >= 1 && TicketHavCount() >= box->ticketAmount;
    SetPriceIconAtlas(box->priceIconAtlas);
    SetPriceIconName(box->priceIconName);
    if (ticketDraw) {
      // Draws the tickets can pay for, capped at 10: 23 tickets at 5 each give 4, and 57 give 11,
      // cut to 10. The test for 0 avoids a division by zero.
      SetTicketLBMaxCount(box->ticketAmount == 0 ? 0 : std::min(10, TicketHavCount() / box->ticketAmount));
      SetTicketNum(box->ticketAmount);
      // Needs TicketLBMaxCount from above: 4 draws at 5 tickets show 20.
      SetTicketNum_10(box->ticketAmount * TicketLBMaxCount());
      SetTicketIconAtlas(box->ticketIconAtlas);
      SetTicketIconName(box->ticketIconName);
      const DBC_ItemData* ticket = DBC_ItemData::GetData(box->ticketId, false);
      SetTicketLBBuyDesc(QmString::Get(static_cast<Ref_MessageBox>(7207), {ticket ? ticket->Name() : std::string()}));
    }
    SetPriceNum_1(box->priceValue_1);
    SetPriceNum_10(box->priceValue_10);
    SetPriceDiscountNum_1(box->discountValue_1);
    SetPriceDiscountNum_10(box->discountValue_10);
  } else if (isFree) {
    SetFreeLBRemainCount(box->freeCount);
    SetFreeLBRemainString(rt::Format("{0}/{1}", {box->freeCount, box->freeMaxCount}));
  }
  // The ticket texts and icons keep their former values when this is false, so they have meaning
  // only together with HasTicket.
  SetHasTicket(ticketDraw);
  SetEnoughPrice_1(enough1);
  SetEnoughPrice_10(enough10);
  // Tickets take the place of the single money draw, while the ten-draw money offer stays beside
  // them.
  SetGoods_1Time(money && !ticketDraw);
  SetGoods_10Time(money);
  SetFreeLuckybox(isFree);
  SetMaterial_1Time(type == Type_LBBuyPriceType::MATERIAL);
  SetMaterial_10Time(type == Type_LBBuyPriceType::MATERIAL);
  SetUseLBRateInfo(type == Type_LBBuyPriceType::CASH);
  SetHasDiscount(!isFree && box->hasDiscount);
  SetDiscountRate(isFree ? 0.0f : box->discountRate);
  // Uses HasDiscount and EnoughPrice as just set; moved above them, it would read the previous
  // box's values.
  SetHasGoodsDiscount_1(HasDiscount() && EnoughPrice_1());
  SetHasGoodsDiscount_10(HasDiscount() && EnoughPrice_10());
  SetUseBaseTip(!isFree && box->mustItemCnt > 0);
  SetUseFreeLBTip(isFree && box->freeCount > 0);
  SetUseFreeLBDisableTip(isFree && box->freeCount < 1);
  SetUseExchangeTip(box->useExchangeTip);
  SetBaseTipString(QmString::Get(static_cast<Ref_GameString>(1140), {box->mustItemCnt}));
  // Integer division drops the remainder: 86400 gives 24 and 5400 gives 1.
  SetFreeLBTipString(QmString::Get(static_cast<Ref_GameString>(1141), {box->freeCoolTime / 3600}));
  SetUseMPoint(box->isUseMPoint);
  if (box->isUseMPoint) {
    SetUserMPoint(profile ? profile->MPoint() : 0);
    SetPresentMPointValueDesc(
        QmString::Get(static_cast<Ref_GameString>(1195), {box->MPointValue_10, box->MPointValue_1}));
  }
}

void CDLuckyBoxResult::UpdateLuckyBoxResult(const QmLuckyBoxView* box, bool isTenDraws, bool byTicket) {
  if (!box) return;
  SetOpenItemCount(isTenDraws ? 10 : 1);
  const int64_t points = isTenDraws ? box->MPointValue_10 : box->MPointValue_1;
  SetIsGetMPoint(points >= 1 && !byTicket);
  // Without points the old text stays in MPointValue, so IsGetMPoint decides whether it applies.
  if (IsGetMPoint()) SetMPointValue(rt::Format("{0:n0}", {points}));
}

void ResetLuckyBoxSingletons() {
  QmContextSingleton<CDLuckyBoxInfo>::Reset();
  QmContextSingleton<CDLuckyBoxResult>::Reset();
}
