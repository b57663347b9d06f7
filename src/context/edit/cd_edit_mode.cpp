/*
 * Runs an edit on working copies of the user's profile, inventory, current field and look, and
 * works out deco points, crowding penalty and item counts from them. Init and Rollback fill the
 * copies through CopyFrom, and End clears the inventory, field and look again. Home totals are the
 * live home without the edited field plus the working field; ignoreFieldIDs, taken from the copied
 * field, keeps that field from counting twice. EditMode_CalculateDecoPoint stores the results in
 * EditProfile, so the user's live profile is not written.
 */
#include "context/edit/cd_edit_mode.h"

#include <algorithm>

#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/home/qm_item_count_rule.h"
#include "context/user/cd_user.h"
#include "context/user/derived_access.h"
#include "context/util/qm_util_item.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/ref_item_kinds.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDEditModeProfile, CDProfile)
RT_RECORD(CDEditMode, rt::binding::Context, QM_BIND_FIELD(IsEditMode), QM_BIND_FIELD(CurrentEditKind),
          QM_BIND_FIELD(MainProfileUrl), QM_BIND_FIELD(IsCanRevert), QM_BIND_FIELD(IsCanEditComplete),
          QM_BIND_FIELD(IsShowTooltip), RT_FIELD(EditProfile), RT_FIELD(EditInventory), RT_FIELD(EditField),
          RT_FIELD(EditCharactrEquip))

namespace {
// Random summon actions the local mode starts when an editor closes.
constexpr int32_t kSummonActionFarming = 5;
constexpr int32_t kSummonActionFurniture = 6;
}  // namespace

// ---- Working profile

void CDEditModeProfile::Init(const CDProfile& p) {
// QM_COPY_(Gold) becomes SetGold(p.Gold()); so each value goes through its setter. The list is
// kept by hand: a property added to CDProfile has to be added here too, or the working copy keeps
// its old value.
#define QM_COPY_(X) Set##X(p.X());
  QM_COPY_(UserID) QM_COPY_(NickName) QM_COPY_(TodayMessage) QM_COPY_(Gold) QM_COPY_(Heart) QM_COPY_(IsHeartMax)
  QM_COPY_(Cash_Free) QM_COPY_(Cash_Pay) QM_COPY_(Cash) QM_COPY_(MPoint) QM_COPY_(DecoBonusRate)
  QM_COPY_(DecoPenalty) QM_COPY_(DecoPenaltyRate) QM_COPY_(DecoPenaltyRateMax) QM_COPY_(DisplayDecoPoint)
  QM_COPY_(DisplayMaxDecoPoint) QM_COPY_(WrongPositionPenaltyPoint) QM_COPY_(DecoPoint) QM_COPY_(PlusDecoPoint)
  QM_COPY_(MinusDecoPoint) QM_COPY_(AbsCurDecoPoint) QM_COPY_(AbsMaxDecoPoint) QM_COPY_(DecoPointPercent)
  QM_COPY_(ProfileUrl) QM_COPY_(Profile2Url) QM_COPY_(Profile3Url) QM_COPY_(Profile4Url) QM_COPY_(Profile5Url)
  QM_COPY_(MainProfileUrl) QM_COPY_(MainProfileUrlIdx) QM_COPY_(Title) QM_COPY_(Gender) QM_COPY_(Age)
  QM_COPY_(Followers) QM_COPY_(Following) QM_COPY_(TodayVisited) QM_COPY_(ShowBirthday) QM_COPY_(TodayFoodCount)
  QM_COPY_(TodayHeartCount) QM_COPY_(PresentAllowType) QM_COPY_(Retention) QM_COPY_(BadgePoint) QM_COPY_(GuildID)
  QM_COPY_(GuildNick) QM_COPY_(GuildState) QM_COPY_(UserGuildContribution) QM_COPY_(TodayGuildContribution)
  QM_COPY_(TotalGuildContribution) QM_COPY_(MissedGuildContribution) QM_COPY_(GuildPosition) QM_COPY_(GuildType)
  QM_COPY_(GuildLevel) QM_COPY_(GuildMaxMemberCount) QM_COPY_(IsTodayAttend) QM_COPY_(IsChangeMaster)
  QM_COPY_(IsMemberRequest) QM_COPY_(IsGuildOfficMark)
#undef QM_COPY_
  ServerDecoInfo = p.ServerDecoInfo;
  // These members are assigned directly and, like the list above, need a new line for each new
  // member.
  m_TitleID = p.m_TitleID;
  m_StarTreeID = p.m_StarTreeID;
  GuildLastVisit = p.GuildLastVisit;
  dailyResetTime = p.dailyResetTime;
  Birthday = p.Birthday;
  LastPlayTime = p.LastPlayTime;
  EquippedPetId = p.EquippedPetId;
  EquippedPetEvolutionStep = p.EquippedPetEvolutionStep;
  m_habExpedition = p.m_habExpedition;
  m_habSeasonRecord = p.m_habSeasonRecord;
  m_voyExpedition = p.m_voyExpedition;
  m_voySeasonRecord = p.m_voySeasonRecord;
}

// ---- Edit mode

CDEditMode* CDEditMode::Get() { return QmContextSingleton<CDEditMode>::Get(); }

namespace {
// The editing screens' singletons back to new ones (the shop bottom bar, the room swap and the
// room name reset their own).
void ResetEditSingletons() {
  // Drops the working copies along with the flags, since the constructor makes new ones.
  QmContextSingleton<CDEditMode>::Reset();
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageContext, "ResetEditSingletons", &ResetEditSingletons)

CDEditMode::CDEditMode()
    : EditProfile(std::make_shared<CDEditModeProfile>()),
      EditInventory(std::make_shared<CDEditModeInventory>()),
      EditField(std::make_shared<CDEditModeField>()),
      EditCharactrEquip(std::make_shared<CDEditModeCharacterEquip>()),
      ItemSlotCollection(std::make_shared<rt::binding::Collection>()) {}

CDEditMode::~CDEditMode() = default;

// A missing profile or character leaves that working copy as it was, and a user without a home
// passes a null field on. The rollback flag matters to the field copy alone.
void CDEditMode::CopyFrom(CDUser& user, bool isRollback) {
  if (user.Profile) EditProfile->Init(*user.Profile);
  EditInventory->Init(user.Inventory);
  EditField->Init(user.Home ? user.Home->CurrentField() : nullptr, isRollback);
  if (user.Char) EditCharactrEquip->Init(*user.Char);
}

void CDEditMode::Init(CDUser& user, eKind editKind, const std::vector<int32_t>&) {
  // Has to come first: the ignore list below takes its id from the freshly copied field.
  CopyFrom(user, false);
  SetIsEditMode(true);
  SetIsShowTooltip(true);
  SetIsCanRevert(false);
  SetCurrentEditKind(editKind);
  SetMainProfileUrl(user.Profile ? std::optional<std::string>(user.Profile->GetMainProfileUrl()) : std::nullopt);
  // The live version of this field is left out of the home's sums because the working field is
  // added separately.
  ignoreFieldIDs = {EditField->Field_ID};
  IQmFieldWorld& world = FieldWorldSeam().Get();
  world.DespawnAllVisitingAvatars();
  // End makes the opposite summon call under the same condition.
  if (world.HasNpcManager()) {
    world.SetSummonNPCActive(false, true);
    world.DespawnEveryQuestNPC();
  }
  CDFoodPassword::Get()->ClearLastPassword();
}

// Takes the copies afresh from the live user while the edit goes on. Unlike Init it leaves
// avatars, NPCs and the food password alone, as Init has already dealt with them.
void CDEditMode::Rollback(CDUser& user, eKind editKind, const std::vector<int32_t>&) {
  CopyFrom(user, true);
  SetIsEditMode(true);
  SetIsShowTooltip(true);
  SetIsCanRevert(false);
  SetCurrentEditKind(editKind);
  SetMainProfileUrl(user.Profile ? std::optional<std::string>(user.Profile->GetMainProfileUrl()) : std::nullopt);
  ignoreFieldIDs = {EditField->Field_ID};
  if (user.Profile) EditProfile->SetDisplayDecoPoint(user.Profile->DisplayDecoPoint());
}

// The caller passes the kind that is ending because CurrentEditKind is set to None before the kind
// is needed for the NPC action. EditProfile is not cleared; the next CopyFrom overwrites it when
// the user has a profile.
void CDEditMode::End(eKind editKind) {
  EditInventory->Clear();
  EditField->Clear();
  EditCharactrEquip->Clear();
  SetIsEditMode(false);
  SetIsShowTooltip(false);
  SetCurrentEditKind(eKind::None);
  if (IQmFieldWorld* world = &FieldWorldSeam().Get(); world->HasNpcManager()) {
    world->SetSummonNPCActive(true, false);
    // Under the excluded network kind no action is started here. Otherwise, closing the field
    // editor and closing the farming or ampoule selection start different ones, and other kinds
    // start none.
    if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
      if (editKind == eKind::FieldEdit) world->SetRandomSummonNPCAction(kSummonActionFurniture, 0.5f);
      if (editKind == eKind::FarmingSelect || editKind == eKind::AmpouleSelect)
        world->SetRandomSummonNPCAction(kSummonActionFarming, 0.5f);
    }
  }
  CDFoodPassword::Get()->ClearLastPassword();
}

// Resets the flags and the kind alone: the working copies, the ignore list and the NPCs stay as
// they are, so this does not replace End.
void CDEditMode::Reset() {
  SetCurrentEditKind(eKind::None);
  SetIsCanRevert(false);
  SetIsEditMode(false);
  SetIsShowTooltip(false);
}

// ---- Deco values of the home with the working field

float CDEditMode::DecoPenaltyOf(int32_t use, int32_t total, int32_t buff) {
  // A home without placeable tiles is not crowded. The order of the single-precision steps is
  // the live placement check's, so that a penalty exactly at the limit reads as at it here too.
  if (buff > 100 || total == 0) return 0.0f;
  // With 30 of 120 tiles used and a buff of 20: 3000 / 120 = 25, then 25 * 80 / 100 = 20. A buff
  // of 100 already gives 0 here; a larger one would turn the factor negative, hence the check
  // above.
  return static_cast<float>(use * 100) / static_cast<float>(total) * static_cast<float>(100 - buff) / 100.0f;
}

// Adds up the home, an optional test item, the working field and the preset. wrongPoint is not
// zeroed here, so the caller passes it in as 0, as EditMode_CalculateDecoPoint does.
void CDEditMode::GetCalculateDecoPoint(int32_t addTestItemID, int32_t& decoPoint, int32_t& plusDeco,
                                       int32_t& minusDeco, int32_t& wrongPoint) const {
  // Running sums that the calls below add to. minus holds negative numbers, so the total adds it:
  // plus 50, minus -10, a test item of -5 and a preset of 7 give 57 + -15 = 42.
  int32_t plus = 0, minus = 0;
  CDUser* user = ClientData::MyUser();
  if (user && user->Home) user->Home->CalculateDecoPoint(plus, minus, wrongPoint, &ignoreFieldIDs, nullptr);
  // Ids below 1 mean no test item, and an id without a row adds nothing.
  if (addTestItemID >= 1)
    if (const DBC_ItemData* row = DBC_ItemData::GetData(addTestItemID, false))
      (row->DecoPoint() >= 1 ? plus : minus) += row->DecoPoint();
  EditField->CalculateDecoPoint(plus, minus, wrongPoint, nullptr);
  const int32_t preset = QmDerivedAccess::UserPresetDecoPoint();
  decoPoint = plus + preset + minus;
  plusDeco = plus + preset;
  minusDeco = minus;
}

namespace {
// Used tiles, total tiles and the penalty buff in percent, as DecoPenaltyOf takes them.
struct PenaltyInputs {
  int32_t use = 0;
  int32_t total = 0;
  int32_t buff = 0;
};

// Both penalty checks start from these inputs, so they agree on the present state. The home and
// the working field add to the same two tile counts; without a user the buff is 0 and the penalty
// applies in full.
PenaltyInputs HomePenaltyInputs(const std::vector<int32_t>& ignoreFieldIDs, const CDEditModeField& field) {
  PenaltyInputs in;
  CDUser* user = ClientData::MyUser();
  if (user && user->Home) user->Home->CalculateDecoPenalty(in.use, in.total, &ignoreFieldIDs, nullptr);
  field.CalculateDecoPenalty(in.use, in.total, nullptr);
  in.buff = user ? user->GetBuffValue(Ref_BuffDesc::BN_DECOPENALTY) : 0;
  return in;
}

int32_t TestItemTiles(int32_t addTestItemID) {
  if (addTestItemID < 1) return 0;
  const DBC_ItemData* row = DBC_ItemData::GetData(addTestItemID, false);
  return row ? row->DecoPanaltyTileCnt() : 0;
}
}  // namespace

// Writes the penalty in either case and returns true when it is above the limit; a penalty exactly
// at the limit still passes. The test item adds to the used tiles, not to the total.
bool CDEditMode::GetCalculateDecoPenalty(int32_t addTestItemID, float& decoPenalty) const {
  PenaltyInputs in = HomePenaltyInputs(ignoreFieldIDs, *EditField);
  in.use += TestItemTiles(addTestItemID);
  decoPenalty = DecoPenaltyOf(in.use, in.total, in.buff);
  return decoPenalty > QmServerConstants::Get()->DECO_PENALTY_LIMIT();
}

// Adds copies of the item one at a time until the limit or maxCount is reached. With 20 of 100
// tiles used, 5 per item, no buff and a limit of 30, the penalties are 25 and 30, so the result is
// 2. With a limit of 32 a third try gives 35: the result is still 2, but decoPenalty holds 35, the
// last value tried.
int32_t CDEditMode::GetCalculateDecoPenaltyPossibleCount(int32_t addTestItemID, float& decoPenalty,
                                                         int32_t maxCount) const {
  PenaltyInputs in = HomePenaltyInputs(ignoreFieldIDs, *EditField);
  const int32_t step = TestItemTiles(addTestItemID);
  const float limit = QmServerConstants::Get()->DECO_PENALTY_LIMIT();
  int32_t count = 0;
  while (true) {
    in.use += step;
    decoPenalty = DecoPenaltyOf(in.use, in.total, in.buff);
    if (decoPenalty <= limit) ++count;
    // Going on requires a penalty below the limit, and such a pass has raised count. So the loop
    // also ends for an item that takes up no tiles, once count reaches maxCount.
    if (count >= maxCount || !(decoPenalty < limit)) break;
  }
  return count;
}

// Passes 0 as the test item to get the values of the edit as it stands. Call it again after the
// working field changes, as nothing here refreshes EditProfile by itself.
void CDEditMode::EditMode_CalculateDecoPoint() {
  int32_t decoPoint = 0, plus = 0, minus = 0, wrong = 0;
  GetCalculateDecoPoint(0, decoPoint, plus, minus, wrong);
  float penalty = 0;
  GetCalculateDecoPenalty(0, penalty);
  EditProfile->SetDecoPoint(decoPoint);
  EditProfile->SetPlusDecoPoint(plus);
  EditProfile->SetMinusDecoPoint(minus);
  EditProfile->SetDecoPenalty(penalty);
  EditProfile->SetWrongPositionPenaltyPoint(wrong);
}

// ---- Limited item counts over the working copies

int32_t CDEditMode::GetItemCurrentCount(int32_t itemId) const {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return 0;
  const QmItemCountRule rule(*item);
  int32_t count = rule.InStacks(EditInventory->StackItemList);
  // Place and cloth items can be out of the inventory while in use, so the working field is
  // counted as well; for other types the stacks are the whole count.
  if (item->ItemType != Ref_ItemType::PLACEITEM && item->ItemType != Ref_ItemType::CLOTHITEM) return count;
  return count + rule.OnField(*EditField);
}

std::string CDEditMode::GetItemCountText(int32_t userLevel, const DBC_ItemData* row, int32_t addCount) const {
  if (!row) return {};
  const std::string limit =
      row->IsLimit()
          ? rt::Format("/{0}", {QmUtil::GetItemLimitCount(userLevel, row->LimitCntLevelArray, row->LimitCntArray)})
          : std::string();
  // With 3 counted, addCount 1 and a limit of 10 this gives "4/10"; an item without a limit gives
  // just "4".
  return rt::Format("{0}{1}", {addCount + GetItemCurrentCount(row->ItemId()), limit});
}
