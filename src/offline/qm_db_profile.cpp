// The local profile: the new user's wallet, the payment rule and the deco point totals.

#include "offline/qm_db_profile.h"

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/items/ref_item_kinds.h"
#include "network/qm_time_system.h"
#include "offline/qm_local_player_view.h"
#include "offline/qm_local_profile_images.h"

using namespace Quenmar::GameData;

QmDBProfile::QmDBProfile() : Birthday(QmTimeSystem::MinValue), LastPlayTime(QmTimeSystem::MinValue) {}

// Without a preset row the balances keep the values they had, which is 0 for a new profile. The
// three pictures are drawn separately, so two of them may be the same.
void QmDBProfile::InitByServer(const std::string& userid) {
  UserID = userid;
  if (const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset()) {
    Heart = preset->Heart();
    Gold = preset->Gold();
    Cash_Free = preset->CashFree();
    Cash_Pay = preset->CashPay();
  }
  MainProfileUrlIdx = 1;
  ProfileUrl = QmLocalProfileImages::RandomUrl();
  Profile2Url = QmLocalProfileImages::RandomUrl();
  Profile3Url = QmLocalProfileImages::RandomUrl();
}

namespace {
template <class T, class A>
bool Take(T& balance, A amount) {
  // An amount equal to the balance is accepted and leaves 0. A larger one changes nothing.
  if (balance < amount) return false;
  balance -= amount;
  return true;
}
}  // namespace

bool QmDBProfile::SubGold(int64_t gold) { return Take(Gold, gold); }
bool QmDBProfile::SubCash(int32_t value) { return Take(Cash_Pay, value); }
bool QmDBProfile::SubCashfree(int32_t value) { return Take(Cash_Free, value); }
bool QmDBProfile::SubHeart(int32_t value) { return Take(Heart, value); }

bool QmDBProfile::IsCanPayment(Ref_PriceType priceType, int64_t priceValue) const {
  switch (priceType) {
    case Ref_PriceType::GOLD:
      return Gold >= priceValue;
    case Ref_PriceType::CASH:
      // The two cash balances are added in 64 bits, because their sum can exceed int32_t.
      return int64_t{Cash_Free} + Cash_Pay >= priceValue;
    case Ref_PriceType::HEART:
      return Heart >= priceValue;
    case Ref_PriceType::DEFAULT:
      return true;
    // REALCASH ends here: it can be credited through AddPrice, but it is not a kind one can pay
    // with.
    default:
      return false;
  }
}

bool QmDBProfile::PaymentPrice(Ref_PriceType priceType, int64_t priceValue) {
  // Nothing to pay is paid: a free price never refuses a command.
  if (priceValue < 1) return true;
  // This check also bounds the narrowing casts below: what is taken from a balance is at most that
  // balance, so it fits int32_t.
  if (!IsCanPayment(priceType, priceValue)) return false;
  switch (priceType) {
    case Ref_PriceType::HEART:
      Heart -= static_cast<int32_t>(priceValue);
      break;
    case Ref_PriceType::CASH:
      // With 30 paid and 50 free cash, a price of 45 takes all 30 paid and 15 free, leaving 0 and
      // 35.
      if (Cash_Pay < priceValue) {
        Cash_Free -= static_cast<int32_t>(priceValue - Cash_Pay);
        Cash_Pay = 0;
      } else {
        Cash_Pay -= static_cast<int32_t>(priceValue);
      }
      break;
    case Ref_PriceType::GOLD:
      Gold -= priceValue;
      break;
    default:
      break;  // DEFAULT: nothing is taken
  }
  return true;
}

void QmDBProfile::AddPrice(Ref_PriceType priceType, int64_t priceValue) {
  switch (priceType) {
    case Ref_PriceType::GOLD:
      Gold += priceValue;
      break;
    case Ref_PriceType::CASH:
      Cash_Free += static_cast<int32_t>(priceValue);
      break;
    case Ref_PriceType::HEART:
      Heart += static_cast<int32_t>(priceValue);
      break;
    case Ref_PriceType::REALCASH:
      Cash_Pay += static_cast<int32_t>(priceValue);
      break;
    default:
      break;
  }
}

// The counters only add up, so they must be cleared before each new count or the previous totals
// stay in.
void QmDBProfile::ClearCalculateDecoPoint() {
  mCalculateDecoPointPlus = 0;
  mCalculateDecoPointMinus = 0;
  mCalculateTotalTileCount = 0;
  mCalculateUseTileCount = 0;
}

// Minus points keep their sign: adding -5 and -3 gives a minus total of -8. The overall total is
// therefore a plain sum.
void QmDBProfile::AddCalculateDecoPoint(int32_t point) {
  if (point >= 1)
    mCalculateDecoPointPlus += point;
  else
    mCalculateDecoPointMinus += point;
}

void QmDBProfile::GetCalculateDecoPoint(const QmDBUser* dbUser, int32_t& decoPoint, int32_t& plusDeco,
                                        int32_t& minusDeco, float& decoPanelty) const {
  (void)dbUser;
  const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset();
  const int32_t base = preset ? preset->DecoPoint() : 0;
  // With 120 plus points, a base of 10 and -30 minus points, the total is 100 and the plus part
  // 130.
  decoPoint = mCalculateDecoPointPlus + base + mCalculateDecoPointMinus;
  plusDeco = mCalculateDecoPointPlus + base;
  minusDeco = mCalculateDecoPointMinus;
  const int32_t buff = QmLocalPlayerView::Get().BuffValue(static_cast<int32_t>(Ref_BuffDesc::BN_DECOPENALTY));
  // No tiles counted: no penalty (a division by zero would refuse every placement).
  if (buff > 100 || mCalculateTotalTileCount == 0) {
    decoPanelty = 0;
    return;
  }
  // The used share is a percentage: 30 of 120 tiles give 25, and a buff of 20 leaves 80 percent of
  // that, so the penalty is 20. A buff of 100 gives 0, and one above 100 has already returned,
  // which keeps the penalty from turning negative. The product is made in 64 bits so that it
  // cannot overflow.
  const float usedShare = static_cast<float>(int64_t{mCalculateUseTileCount} * 100) /
                          static_cast<float>(mCalculateTotalTileCount);
  decoPanelty = usedShare * 0.01f * static_cast<float>(100 - buff);
}

bool QmDBProfile::ApplyDecoPoint(int32_t newDecoPoint, int32_t newPlusDeco, int32_t newMinusDeco,
                                 float newDecoPenalty) {
  // The bonus rate is not compared, since it is looked up from the total. The result tells the
  // caller whether anything was stored.
  if (newDecoPoint == DecoPoint && newPlusDeco == PlusDecoPoint && newMinusDeco == MinusDecoPoint &&
      newDecoPenalty == DecoPenalty)
    return false;
  DecoBonusRate = QmNetGameData::Get()->GetDecoBonusRate(newDecoPoint);
  DecoPoint = newDecoPoint;
  PlusDecoPoint = newPlusDeco;
  MinusDecoPoint = newMinusDeco;
  DecoPenalty = newDecoPenalty;
  return true;
}
