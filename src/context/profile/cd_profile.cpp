/*
 * Keeps a player's profile as bindable properties and derives the dependent ones when their source
 * values are set. Records enter through the SetByDB overloads, which hand balances and deco points
 * to setters that also update the cash sum, the full-hearts flag, the deco gauge and the change
 * signals. Payments and sales check the balances and write back through the same setters.
 * ServerDecoInfo is kept aside so that the home figures can return after another room's were
 * shown. Order counts within a fill: the image slots must be stored before the main image is
 * looked up among them, and the birthday before the age.
 */
#include "context/profile/cd_profile.h"

#include <algorithm>

#include "context/util/qm_util_item.h"
#include "context/profile/qm_expedition_records.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/messages/guild_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_profile.h"
#include "runtime/base/members.h"

using Quenmar::GameData::Ref_PriceType;

RT_RECORD(CDProfile, rt::binding::Context, QM_BIND_FIELD(UserID), QM_BIND_FIELD(NickName),
          QM_BIND_FIELD(TodayMessage), QM_BIND_FIELD(Gold), QM_BIND_FIELD(Heart),
          QM_BIND_FIELD(IsHeartMax), QM_BIND_FIELD(Cash_Free), QM_BIND_FIELD(Cash_Pay),
          QM_BIND_FIELD(Cash), QM_BIND_FIELD(MPoint), QM_BIND_FIELD(DecoBonusRate),
          QM_BIND_FIELD(DecoPenalty), QM_BIND_FIELD(DecoPenaltyRate),
          QM_BIND_FIELD(DecoPenaltyRateMax), QM_BIND_FIELD(DisplayDecoPoint),
          QM_BIND_FIELD(DisplayMaxDecoPoint), QM_BIND_FIELD(WrongPositionPenaltyPoint),
          QM_BIND_FIELD(DecoPoint), QM_BIND_FIELD(PlusDecoPoint), QM_BIND_FIELD(MinusDecoPoint),
          QM_BIND_FIELD(AbsCurDecoPoint), QM_BIND_FIELD(AbsMaxDecoPoint),
          QM_BIND_FIELD(DecoPointPercent), QM_BIND_FIELD(MainProfileUrlIdx),
          QM_BIND_FIELD(MainProfileUrl), QM_BIND_FIELD(ProfileUrl), QM_BIND_FIELD(Profile2Url),
          QM_BIND_FIELD(Profile3Url), QM_BIND_FIELD(Profile4Url), QM_BIND_FIELD(Profile5Url),
          QM_BIND_FIELD(Title), QM_BIND_FIELD(Gender), QM_BIND_FIELD(Age),
          QM_BIND_FIELD(Followers), QM_BIND_FIELD(Following), QM_BIND_FIELD(TodayVisited),
          QM_BIND_FIELD(ShowBirthday), QM_BIND_FIELD(TodayFoodCount),
          QM_BIND_FIELD(TodayHeartCount), QM_BIND_FIELD(PresentAllowType),
          QM_BIND_FIELD(Retention), QM_BIND_FIELD(BadgePoint), QM_BIND_FIELD(GuildID),
          QM_BIND_FIELD(GuildNick), QM_BIND_FIELD(GuildState),
          QM_BIND_FIELD(UserGuildContribution), QM_BIND_FIELD(TodayGuildContribution),
          QM_BIND_FIELD(TotalGuildContribution), QM_BIND_FIELD(MissedGuildContribution),
          QM_BIND_FIELD(GuildPosition), QM_BIND_FIELD(GuildType), QM_BIND_FIELD(GuildLevel),
          QM_BIND_FIELD(GuildMaxMemberCount), QM_BIND_FIELD(IsTodayAttend),
          QM_BIND_FIELD(IsChangeMaster), QM_BIND_FIELD(IsMemberRequest),
          QM_BIND_FIELD(IsGuildOfficMark), RT_GETTER(HudDisplay))

CDProfile::CDProfile() = default;
CDProfile::~CDProfile() = default;

// ---- Setters that do more than store

void CDProfile::SetGold(int64_t value) {
  _privateGoldProperty.SetValue(value);
  m_GoldSet.Raise(value);
}

// The full flag is updated before the signal goes out, so a follower of OnHeartSet that reads
// IsHeartMax sees the value that belongs to the new count. Hearts above the maximum are kept and
// still count as full.
void CDProfile::SetHeart(int32_t value) {
  _privateHeartProperty.SetValue(value);
  SetIsHeartMax(value >= QmServerConstants::Get()->USER_HEART_MAX());
  m_HeartSet.Raise(value);
}

void CDProfile::SetCash_Free(int32_t value) {
  _privateCash_FreeProperty.SetValue(value);
  // One operand is widened before the addition, so two large 32-bit parts cannot overflow; SetCash
  // then tells the followers the new sum.
  SetCash(static_cast<int64_t>(Cash_Free()) + Cash_Pay());
}

void CDProfile::SetCash_Pay(int32_t value) {
  _privateCash_PayProperty.SetValue(value);
  SetCash(static_cast<int64_t>(Cash_Free()) + Cash_Pay());
}

void CDProfile::SetCash(int64_t value) {
  _privateCashProperty.SetValue(value);
  m_CashSet.Raise(value);
}

// Writes both properties directly because SetCash_Free would announce a sum of the new free part
// and the old paid part. Going from 10 free and 20 paid to 50 and 0 raises the signal once with
// 50, not first with 70.
void CDProfile::SetCashParts(int32_t cashFree, int32_t cashPay) {
  _privateCash_FreeProperty.SetValue(cashFree);
  _privateCash_PayProperty.SetValue(cashPay);
  SetCash(static_cast<int64_t>(cashFree) + cashPay);
}

// Raw points stay as given; the display figures have the penalty taken off and may go negative,
// while the Abs pair is bounded for the gauge. With 50 of 200 and a penalty of 10 the display
// shows 40 of 190 and the gauge 21 percent. The Abs properties are written directly here, since
// their setters would each recompute the percentage, the first time with a stale partner.
void CDProfile::SetDecoFigures(int32_t current, int32_t maximum) {
  _privateDecoPointProperty.SetValue(current);
  _privatePlusDecoPointProperty.SetValue(maximum);
  const int32_t penalty = WrongPositionPenaltyPoint();
  _privateAbsCurDecoPointProperty.SetValue(current - penalty < 1 ? 0 : current - penalty);
  _privateAbsMaxDecoPointProperty.SetValue(maximum - penalty < 1 ? 1 : maximum - penalty);
  SetDisplayDecoPoint(current - penalty);
  SetDisplayMaxDecoPoint(maximum - penalty);
  RecomputeDecoPercent();
}

void CDProfile::SetDecoPenalty(float value) {
  _privateDecoPenaltyProperty.SetValue(value);
  const float limit = QmServerConstants::Get()->DECO_PENALTY_LIMIT();
  // The rate is the penalty as a percentage of the server's limit: 50 against a limit of 200 gives
  // 25. It is not capped, so a penalty over the limit gives more than 100. A limit of zero or less
  // yields 100 and avoids the division.
  SetDecoPenaltyRate(limit > 0.0f ? value * 100.0f / limit : 100.0f);
}

void CDProfile::SetDecoPoint(int32_t value) {
  _privateDecoPointProperty.SetValue(value);
  const int32_t shown = value - WrongPositionPenaltyPoint();
  // The gauge's current value stops at 0, while the display figure below keeps the negative
  // number: 5 points with a penalty of 8 give 0 here and -3 there.
  SetAbsCurDecoPoint(shown < 1 ? 0 : shown);
  SetDisplayDecoPoint(shown);
}

void CDProfile::SetPlusDecoPoint(int32_t value) {
  _privatePlusDecoPointProperty.SetValue(value);
  const int32_t shown = value - WrongPositionPenaltyPoint();
  // The lower bound is 1, not 0, because this value is the divisor in RecomputeDecoPercent.
  SetAbsMaxDecoPoint(shown < 1 ? 1 : shown);
  SetDisplayMaxDecoPoint(shown);
}

// Both display figures are worked out from the raw points and not from the figures shown before,
// so repeated calls do not add up: 50 points show 40 under a penalty of 10 and 50 again once it is
// 0.
void CDProfile::SetWrongPositionPenaltyPoint(int32_t value) {
  _privateWrongPositionPenaltyPointProperty.SetValue(value);
  SetDisplayDecoPoint(DecoPoint() - value);
  SetDisplayMaxDecoPoint(PlusDecoPoint() - value);
}

void CDProfile::SetAbsCurDecoPoint(int32_t value) {
  _privateAbsCurDecoPointProperty.SetValue(value);
  RecomputeDecoPercent();
}

void CDProfile::SetAbsMaxDecoPoint(int32_t value) {
  _privateAbsMaxDecoPointProperty.SetValue(value);
  RecomputeDecoPercent();
}

// Integer division drops the fraction, so 3 of 8 gives 37. The check on the maximum guards the
// division, as the property can be set from outside with any value, and the clamp holds the gauge
// at 100 when the current points exceed the maximum.
void CDProfile::RecomputeDecoPercent() {
  const int32_t max = AbsMaxDecoPoint();
  SetDecoPointPercent(max < 1 ? 0 : std::clamp(AbsCurDecoPoint() * 100 / max, 0, 100));
}

namespace {
// One signal serves all profiles, so a listener learns that some title was set but not whose.
// Being a function-local static, it is built on first use and does not depend on the start order
// of other globals.
rt::Signal<void()>& AnyTitleSet() {
  static rt::Signal<void()> signal;
  return signal;
}
}  // namespace

rt::Sink<void()> CDProfile::OnAnyTitleSet() { return AnyTitleSet().GetSink(); }

// The title is stored before the signal is raised, so listeners can read the new one. The signal
// goes out for an empty or unchanged title too.
void CDProfile::SetTitle(std::optional<std::string> value) {
  _privateTitleProperty.SetValue(std::move(value));
  AnyTitleSet().Raise();
}

// ---- Fills

void CDProfile::SetByDB(const UserMoney* money) {
  if (!money) return;
  SetGold(money->gold);
  SetHeart(money->heart);
  SetCashParts(money->cashFree, money->cashPay);
  SetMPoint(money->mPoint);
  SetBadgePoint(money->dBadge);
}

// Carries the daily counters and the guild id besides the balances, but no M-points, so MPoint
// keeps its former value.
void CDProfile::SetByDB(const UserGameData* data) {
  if (!data) return;
  SetGold(data->gold);
  SetHeart(data->heart);
  SetCashParts(data->cashFree, data->cashPay);
  SetTodayFoodCount(data->foodCount);
  SetTodayHeartCount(data->heartCount);
  dailyResetTime = data->dailyResetTime;
  SetRetention(data->retentionType);
  SetBadgePoint(data->dBadge);
  SetGuildID(data->guildId);
}

void CDProfile::SetByDB(const UserBriefProfile* brief) {
  if (!brief) return;
  SetUserID(brief->playerId);
  SetNickName(brief->nickname);
  SetTodayMessage(brief->todayWord);
}

void CDProfile::SetByDB(const UserProfile* profile) {
  if (!profile) return;
  SetUserID(profile->playerId);
  SetMainProfileUrl(profile->profileUrl);
  SetProfileUrl(profile->profile1Url);
  SetProfile2Url(profile->profile2Url);
  SetProfile3Url(profile->profile3Url);
  SetProfile4Url(profile->profile4Url);
  SetProfile5Url(profile->profile5Url);
  // SetMainProfileUrl above already searched, but among the slots of the previous fill. The search
  // is repeated now that all five slots hold the new urls.
  SetMainProfileUrlIdx();
  SetNickName(profile->nickname);
  // Ids of zero or less mean no title and give an empty string without a lookup.
  SetTitle(profile->titleId > 0 ? QmUtil::GetTitle(profile->titleId) : std::string());
  m_TitleID = profile->titleId;
  SetTodayMessage(profile->todayWord);
  m_StarTreeID = profile->starTree;
  SetGender(profile->gender);
  SetShowBirthday(profile->showBirthday);
  Birthday = QmUtil::UnixTimeStampToDateTime(profile->birthday);
  LastPlayTime = QmUtil::UnixTimeStampToDateTime(profile->lastLoginTime);
  // Reads ShowBirthday and Birthday, so both must be set before this line. A hidden birthday shows
  // a question mark instead of the age.
  SetAge(ShowBirthday() ? QmUtil::GetAgeText(Birthday) : std::string("?"));
  SetPresentAllowType(profile->presentAllowType);
  EquippedPetId = profile->equippedPetId;
  EquippedPetEvolutionStep = profile->equippedPetEvolutionStep;
}

// With isTime false the stored GuildLastVisit stays, for records whose visit time should not be
// taken over. A member without a profile still updates the membership, and guild level and nick
// keep their values.
void CDProfile::SetByDB(const GuildMember* member, bool isTime) {
  if (!member) return;
  SetGuildState(static_cast<int32_t>(member->state));
  SetUserGuildContribution(member->userContribution);
  SetTodayGuildContribution(member->todayGuildContribution);
  SetTotalGuildContribution(member->totalGuildContribution);
  SetGuildPosition(static_cast<int32_t>(member->position));
  SetGuildType(static_cast<int32_t>(member->type));
  SetIsTodayAttend(member->isTodayAttend);
  SetIsChangeMaster(member->changedMaster);
  if (isTime) GuildLastVisit = QmUtil::UnixTimeStampToDateTime(member->lastVisitTime);
  SetGuildProfileByDB(member->profile.get());
}

void CDProfile::SetGuildProfileByDB(const UserBriefProfile* brief) {
  if (!brief) return;
  SetGuildLevel(brief->level);
  SetGuildNick(brief->nickname);
}

void CDProfile::SetByDB(const GuildProfile* guild) {
  if (guild) SetGuildID(guild->id);
}

// Spreads a whole user record over the other fills. Missing parts for member, profile and game
// data are skipped by the null checks of those overloads. The deco record and the four expedition
// and season records are taken over even when null, so an absent one clears what was held.
void CDProfile::SetByDB(const UserInfo* info) {
  if (!info) return;
  if (const DecoInfo* deco = info->decoInfo.get()) {
    SetDecoFigures(deco->currentDecoPoint, deco->maxDecoPoint);
    SetMinusDecoPoint(deco->usedDecoPoint);
    SetDecoPenalty(deco->fieldComplexity);
    SetDecoBonusRate(deco->decoBonusRate);
  }
  ServerDecoInfo = info->decoInfo;
  SetByDB(info->guildMember.get(), true);
  SetByDB(info->profile.get());
  SetByDB(info->gameData.get());
  SetByDB(info->userHabExpedition);
  SetByDB(info->userHabSeasonRecord);
  SetByDB(info->userVoyExpedition);
  SetByDB(info->userVoySeasonRecord);
}

// The seam is created on first use, and the lambda supplies the fallback that ignores the records,
// so the SetByDB overloads below can forward without asking whether a receiver is present.
rt::Seam<IQmExpeditionRecords>& ExpeditionRecordsSeam() {
  static rt::Seam<IQmExpeditionRecords> seam("ExpeditionRecordsSeam", "", [] {
    return std::shared_ptr<IQmExpeditionRecords>(std::make_shared<QmNoExpeditionRecords>());
  });
  return seam;
}
RT_SEAM_AT_START(ExpeditionRecordsSeam);

// The profile keeps one reference and the receiver gets the other, so both share the same record
// and a change made through one is seen by the other. The copy into the member must come before
// the move. The three overloads below work alike.
void CDProfile::SetByDB(std::shared_ptr<UserHabExpedition> record) {
  m_habExpedition = record;
  ExpeditionRecordsSeam()->SetHabExpedition(std::move(record));
}
void CDProfile::SetByDB(std::shared_ptr<UserHabSeasonRecord> record) {
  m_habSeasonRecord = record;
  ExpeditionRecordsSeam()->SetHabSeasonRecord(std::move(record));
}
void CDProfile::SetByDB(std::shared_ptr<UserVoyExpedition> record) {
  m_voyExpedition = record;
  ExpeditionRecordsSeam()->SetVoyExpedition(std::move(record));
}
void CDProfile::SetByDB(std::shared_ptr<UserVoySeasonRecord> record) {
  m_voySeasonRecord = record;
  ExpeditionRecordsSeam()->SetVoySeasonRecord(std::move(record));
}

// Friends count on both sides: 10 followed, 7 follow and 5 friends give 15 followers and 12
// following. Without counts nothing changes, not even today's visits.
void CDProfile::SetSocialInfo(int32_t todayVisitCount, const OrvikSocialEntity* social) {
  if (!social || !social->counts) return;
  const SocialCounts& counts = *social->counts;
  SetFollowers(counts.followedCount + counts.friendCount);
  SetFollowing(counts.followCount + counts.friendCount);
  SetTodayVisited(todayVisitCount);
}

void CDProfile::SetDecoPoint(std::shared_ptr<DecoInfo> deco) {
  if (!deco) return;
  SetDecoFigures(deco->currentDecoPoint, deco->maxDecoPoint);
  SetMinusDecoPoint(deco->usedDecoPoint);
  SetDecoBonusRate(deco->decoBonusRate);
  SetDecoPenalty(deco->fieldComplexity);
  // The record is moved only after its last read. SetRoomDecoPoint passes ServerDecoInfo itself in
  // here; the by-value parameter keeps the record alive through the assignment.
  ServerDecoInfo = std::move(deco);
}

// Other rooms leave ServerDecoInfo alone, so coming back to field type 0 restores the server's
// figures. If no server record has arrived, that branch changes nothing.
void CDProfile::SetRoomDecoPoint(int32_t fieldType, int32_t totalDeco, int32_t maxDeco) {
  if (fieldType == 0) {
    SetDecoPoint(ServerDecoInfo);
    return;
  }
  SetDecoFigures(totalDeco, maxDeco);
  SetMinusDecoPoint(0);
}

// ---- Records made from the profile

std::shared_ptr<UserMoney> CDProfile::GetCurrentMoney() const {
  auto money = std::make_shared<UserMoney>();
  money->gold = Gold();
  money->heart = Heart();
  money->cashFree = Cash_Free();
  money->cashPay = Cash_Pay();
  money->mPoint = MPoint();
  money->dBadge = BadgePoint();
  return money;
}

// Holds only the state, contributions, position and type; attendance, last visit and the nested
// profile stay at the new record's defaults. The decltype casts turn the stored integers back into
// the types of the record's fields.
std::shared_ptr<GuildMember> CDProfile::GetGuildMember() const {
  auto member = std::make_shared<GuildMember>();
  member->state = static_cast<decltype(member->state)>(GuildState());
  member->userContribution = UserGuildContribution();
  member->todayGuildContribution = TodayGuildContribution();
  member->totalGuildContribution = TotalGuildContribution();
  member->position = static_cast<decltype(member->position)>(GuildPosition());
  member->type = static_cast<decltype(member->type)>(GuildType());
  return member;
}

// Fills the same fields that SetByDB reads from this kind of record, so passing the result back
// restores the same values.
std::shared_ptr<UserGameData> CDProfile::GetUserGameData() const {
  auto data = std::make_shared<UserGameData>();
  data->gold = Gold();
  data->heart = Heart();
  data->cashFree = Cash_Free();
  data->cashPay = Cash_Pay();
  data->foodCount = TodayFoodCount();
  data->heartCount = TodayHeartCount();
  data->dailyResetTime = dailyResetTime;
  data->retentionType = Retention();
  data->dBadge = BadgePoint();
  data->guildId = GuildID();
  return data;
}

// ---- Wallet

bool CDProfile::PaymentPrice(Ref_PriceType priceType, int64_t price, bool CheckOnly) {
  switch (priceType) {
    case Ref_PriceType::GOLD:
      if (Gold() < price) return false;
      if (!CheckOnly) SetGold(Gold() - price);
      return true;
    case Ref_PriceType::CASH: {
      // Paid cash is spent first and free cash covers the rest. With 30 paid and 100 free, a price
      // of 50 leaves 0 paid and 80 free; with 80 paid it leaves 30 and the free part is untouched.
      // The old paid amount is held in a local because SetCash_Pay(0) overwrites the property
      // before the remainder is worked out.
      const int64_t paid = Cash_Pay();
      if (static_cast<int64_t>(Cash_Free()) + paid < price) return false;
      if (CheckOnly) return true;
      if (paid > price) {
        SetCash_Pay(static_cast<int32_t>(paid - price));
      } else {
        SetCash_Pay(0);
        SetCash_Free(static_cast<int32_t>(Cash_Free() - (price - paid)));
      }
      return true;
    }
    case Ref_PriceType::HEART:
      if (Heart() < price) return false;
      if (!CheckOnly) SetHeart(static_cast<int32_t>(Heart() - price));
      return true;
    case Ref_PriceType::DBADGE:
      if (BadgePoint() < price) return false;
      if (!CheckOnly) SetBadgePoint(static_cast<int32_t>(BadgePoint() - price));
      return true;
    // Only the paid part counts here; free cash cannot make up a shortfall, unlike the CASH kind.
    case Ref_PriceType::REALCASH:
      if (Cash_Pay() < price) return false;
      if (!CheckOnly) SetCash_Pay(static_cast<int32_t>(Cash_Pay() - price));
      return true;
    default:
      return false;
  }
}

// The list must match the cases of PaymentPrice: a kind added to one switch has to be added to the
// other.
bool CDProfile::HasBalanceOf(Ref_PriceType priceType) {
  switch (priceType) {
    case Ref_PriceType::GOLD:
    case Ref_PriceType::CASH:
    case Ref_PriceType::HEART:
    case Ref_PriceType::DBADGE:
    case Ref_PriceType::REALCASH:
      return true;
    default:
      return false;
  }
}

// Accepts fewer kinds than PaymentPrice. Proceeds in cash go to the free part, never the paid one,
// and a refused kind leaves the wallet unchanged.
bool CDProfile::SellPrice(Ref_PriceType sellType, int64_t sellPrice) {
  switch (sellType) {
    case Ref_PriceType::HEART:
      AddHeart(static_cast<int32_t>(sellPrice));
      return true;
    case Ref_PriceType::CASH:
      AddCashFree(static_cast<int32_t>(sellPrice));
      return true;
    case Ref_PriceType::GOLD:
      AddGold(sellPrice);
      return true;
    default:
      return false;
  }
}

void CDProfile::AddGold(int64_t v) { SetGold(Gold() + v); }
void CDProfile::AddCashFree(int32_t v) { SetCash_Free(Cash_Free() + v); }
void CDProfile::AddCashPay(int32_t v) { SetCash_Pay(Cash_Pay() + v); }
void CDProfile::AddHeart(int32_t v) { SetHeart(Heart() + v); }
// Each part goes through its own setter, so followers of the cash signal hear twice: once after
// the free part and once after the paid part.
void CDProfile::AddPrice(int64_t gold, int32_t cashFree, int32_t cashPay, int32_t heart) {
  AddGold(gold);
  AddCashFree(cashFree);
  AddCashPay(cashPay);
  AddHeart(heart);
}

// The sign is record minus wallet, so adding the result to the wallet gives the record's balances:
// 500 gold in the record against 700 held gives -200.
std::shared_ptr<UserMoney> CDProfile::GetAdjustValue(const UserMoney& moneyVO) const {
  auto adjust = std::make_shared<UserMoney>();
  adjust->gold = moneyVO.gold - Gold();
  adjust->heart = moneyVO.heart - Heart();
  adjust->cashFree = moneyVO.cashFree - Cash_Free();
  adjust->cashPay = moneyVO.cashPay - Cash_Pay();
  adjust->mPoint = moneyVO.mPoint - MPoint();
  adjust->dBadge = moneyVO.dBadge - BadgePoint();
  return adjust;
}

std::shared_ptr<UserMoney> CDProfile::GetAdjustValue(const QmDBProfile& record) const {
  auto adjust = std::make_shared<UserMoney>();
  adjust->gold = record.Gold - Gold();
  adjust->heart = record.Heart - Heart();
  adjust->cashFree = record.Cash_Free - Cash_Free();
  adjust->cashPay = record.Cash_Pay - Cash_Pay();
  adjust->mPoint = record.MPoint - MPoint();
  return adjust;
}

void CDProfile::SetByDB(const QmDBProfile* record) {
  if (!record) return;
  SetUserID(record->UserID);
  SetNickName(record->NickName);
  SetTodayMessage(record->TodayMessage);
  SetGold(record->Gold);
  SetHeart(record->Heart);
  SetCash_Free(record->Cash_Free);
  SetCash_Pay(record->Cash_Pay);
  SetMPoint(record->MPoint);
  SetDecoPoint(record->DecoPoint);
  SetDecoBonusRate(record->DecoBonusRate);
  SetPlusDecoPoint(record->PlusDecoPoint);
  SetMinusDecoPoint(record->MinusDecoPoint);
  SetDecoPenalty(record->DecoPenalty);
  // This is the property's plain setter: the record's index is stored as it is, without the search
  // by url that the overload with no argument does.
  SetMainProfileUrlIdx(record->MainProfileUrlIdx);
  SetProfileUrl(record->ProfileUrl);
  SetProfile2Url(record->Profile2Url);
  SetProfile3Url(record->Profile3Url);
  SetTitle(record->Title);
  SetGender(record->Gender);
  SetStarTreeID(record->StarTreeID);
  SetFollowers(record->Followers);
  SetFollowing(record->Following);
  SetTodayVisited(record->TodayVisited);
  SetShowBirthday(record->ShowBirthday);
  Birthday = record->Birthday;
  LastPlayTime = record->LastPlayTime;
  EquippedPetId = record->EquippedPetId;
  EquippedPetEvolutionStep = record->EquippedPetEvolutionStep;
  SetAge(ShowBirthday() ? QmUtil::GetAgeText(Birthday) : std::string("?"));
  // Mirrors the local figures into the server record, so that SetRoomDecoPoint has home figures to
  // return to. An existing record is changed in place, which other holders of the same pointer
  // will see.
  if (!ServerDecoInfo) ServerDecoInfo = std::make_shared<DecoInfo>();
  ServerDecoInfo->currentDecoPoint = DecoPoint();
  ServerDecoInfo->maxDecoPoint = PlusDecoPoint();
  ServerDecoInfo->usedDecoPoint = MinusDecoPoint();
  ServerDecoInfo->decoBonusRate = DecoBonusRate();
  ServerDecoInfo->fieldComplexity = DecoPenalty();
  // Raised last, so listeners that read the profile find it completely filled.
  m_SetByLocalRecord.Raise();
}

bool CDProfile::IsRangeDecoPoint(int32_t add) const {
  // Gains pass even when the shown figure is negative. A loss may bring it down to exactly 0: with
  // 30 shown, -30 is allowed and -31 is not.
  return add >= 0 || DisplayDecoPoint() + add >= 0;
}

bool CDProfile::isJoinedGuild() const { return GuildState() == 2; }

// ---- Profile images

namespace {
bool Empty(const std::optional<std::string>& text) { return !text || text->empty(); }
}  // namespace

// Finds the slot whose url equals the main one; the lowest slot wins when several hold the same
// url. No main url gives 0, and a url found in no slot leaves the index as it was.
void CDProfile::SetMainProfileUrlIdx() {
  const std::optional<std::string>& main = MainProfileUrl();
  if (Empty(main)) {
    _privateMainProfileUrlIdxProperty.SetValue(0);
    return;
  }
  for (int32_t idx = 1; idx <= 5; ++idx) {
    const std::string slot = GetProfileUrlByIdx(idx);
    if (*main == slot) {
      _privateMainProfileUrlIdxProperty.SetValue(idx);
      return;
    }
  }
}

void CDProfile::ChangeMainProfileUrlByIdx(int32_t Idx) {
  _privateMainProfileUrlIdxProperty.SetValue(Idx);
  // Setting the url runs the slot search again, which has the last word on the index stored above.
  // An index outside 1 to 5 is stored without touching the url.
  if (Idx >= 1 && Idx <= 5) SetMainProfileUrl(std::optional<std::string>(GetProfileUrlByIdx(Idx)));
}

void CDProfile::SetMainProfileUrl(std::optional<std::string> url) {
  _privateMainProfileUrlProperty.SetValue(std::move(url));
  SetMainProfileUrlIdx();
}

void CDProfile::SetProfileUrlByIdx(int32_t Idx, std::optional<std::string> Url) {
  switch (Idx) {
    case 1: SetProfileUrl(std::move(Url)); break;
    case 2: SetProfile2Url(std::move(Url)); break;
    case 3: SetProfile3Url(std::move(Url)); break;
    case 4: SetProfile4Url(std::move(Url)); break;
    case 5: SetProfile5Url(std::move(Url)); break;
    default: break;
  }
}

// An unknown index and an unset slot both give an empty string, so callers cannot tell them apart.
std::string CDProfile::GetProfileUrlByIdx(int32_t Idx) const {
  const std::optional<std::string>* slot = nullptr;
  switch (Idx) {
    case 1: slot = &ProfileUrl(); break;
    case 2: slot = &Profile2Url(); break;
    case 3: slot = &Profile3Url(); break;
    case 4: slot = &Profile4Url(); break;
    case 5: slot = &Profile5Url(); break;
    default: return {};
  }
  return slot->value_or(std::string());
}

// On the Orvik network the stored url is the answer; on other kinds the index picks the slot, and
// index 0 therefore gives an empty string.
std::string CDProfile::GetMainProfileUrl() const {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    return MainProfileUrl().value_or(std::string());
  return GetProfileUrlByIdx(MainProfileUrlIdx());
}

bool CDProfile::IsEmptyProfileUrl() const {
  return Empty(ProfileUrl()) && Empty(Profile2Url()) && Empty(Profile3Url()) &&
         Empty(Profile4Url()) && Empty(Profile5Url());
}
