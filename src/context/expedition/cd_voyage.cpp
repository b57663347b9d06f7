/*
 * Keeps the server's voyage records and hands the shared expedition core plain copies of the
 * values it reads. Each setter stores the record first and then refreshes the core, so the two
 * change together. A held voyage also drives the ship in the home: the arrival of a voyage, the
 * placing of the ship and the completion each play an animation and refresh the leader on deck,
 * whichever of ship and record comes first. Reward lookups pass through the core as table-neutral
 * rows and are cast back to voyage rows here.
 */
#include "context/expedition/cd_voyage.h"

#include <algorithm>

#include "context/character/cd_char.h"
#include "context/field/qm_field_world.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/pets_shops/voy_season_info.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDVoyage, rt::binding::Context)

using namespace Quenmar::GameData;

namespace {
std::unique_ptr<CDVoyage>& Instance() {
  static std::unique_ptr<CDVoyage> instance;
  return instance;
}
}  // namespace

CDVoyage::CDVoyage()
    : CDExpeditionBase(eQmExpeditionKind::Voyage, std::make_unique<CDVoyExpeditionTimer>(),
                       std::make_unique<CDVoySeasonRewardWaitingTimer>(), std::make_unique<CDVoySeasonRewardTimer>()) {}

CDVoyage* CDVoyage::Get() {
  if (!Instance()) Instance() = std::make_unique<CDVoyage>();
  return Instance().get();
}
// Asks without creating the context, which Get would do.
bool CDVoyage::IsCDVoyageExist() { return Instance() != nullptr; }
void CDVoyage::ResetForTests() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDVoyage::ResetForTests", &CDVoyage::ResetForTests)

void CDVoyage::SetGMVoySeasonRecord(std::shared_ptr<GmVoySeasonRecord> record) {
  m_gmVoySeasonRecord = record;
  SeasonView view;
  // Without a record the view stays not held, and the core then reads the season id and times as
  // 0.
  if (record) view = {true, record->seasonId, record->developPoint, record->startTime, record->endTime, record->rewardEndTime};
  ApplySeason(view);
}

void CDVoyage::SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record) {
  m_voySeasonRecord = record;
  // Cleared first, so a null record makes the core's getters answer 0 and false instead of the
  // previous player values.
  player_ = {};
  if (record)
    player_ = {true, record->epoint, record->ecount, record->todayECount, record->countRewardPoint,
               record->developRewardPoint, record->isTakeRankReward};
}

void CDVoyage::SetVoyExpedition(std::shared_ptr<UserVoyExpedition> voyage) {
  // Stored before the timer starts: an end already passed runs the timer's callback inside the
  // set-up, and CompleteExpedition reads this record.
  m_voyExpedition = voyage;
  ApplyExpedition(voyage ? ExpeditionView{true, voyage->endTime} : ExpeditionView{});
  if (!voyage) return;
  RebuildExploreBalloons();
  PlayVoyageAnimation("voy_obj_stand01");
  UpdateVoyageAvatar();
}

int32_t CDVoyage::RegionId() const { return m_gmVoySeasonRecord ? m_gmVoySeasonRecord->regionId : 0; }
int32_t CDVoyage::expectLeader() const { return m_voyExpedition ? m_voyExpedition->leader : 0; }
int32_t CDVoyage::expectPoint() const { return m_voyExpedition ? m_voyExpedition->expectEPoint : 0; }

int32_t CDVoyage::rewardItemId() const {
  // Only the first reward of the list is given; 0 stands for no voyage, no list or an empty list.
  if (!m_voyExpedition || !m_voyExpedition->rewardItemIdList || m_voyExpedition->rewardItemIdList->empty()) return 0;
  return m_voyExpedition->rewardItemIdList->front();
}

int32_t CDVoyage::rewardItemCount() const {
  if (!m_voyExpedition || !m_voyExpedition->rewardItemCountList || m_voyExpedition->rewardItemCountList->empty())
    return 0;
  return m_voyExpedition->rewardItemCountList->front();
}

// Tells two cases apart: no voyage gives nullopt, while a voyage without a member list gives an
// empty crew.
std::optional<std::vector<int32_t>> CDVoyage::GetExpeditionMemberList() const {
  if (!m_voyExpedition) return std::nullopt;
  return m_voyExpedition->memberList.value_or(std::vector<int32_t>{});
}

bool CDVoyage::isUsingAvatar(int32_t avatarId) const {
  if (!m_voyExpedition || !m_voyExpedition->memberList) return false;
  const auto& crew = *m_voyExpedition->memberList;
  return std::find(crew.begin(), crew.end(), avatarId) != crew.end();
}

const DBC_VoyGradeDesc* CDVoyage::GetVoyGradeDesc(int64_t rank, int64_t total) const {
  // Besides meaning unranked, a total of 0 must not reach the percent division below.
  if (rank == 0 || total == 0) return nullptr;
  const DBC_VoyGradeDesc::List* all = DBC_VoyGradeDesc::GetAll();
  if (!all) return nullptr;
  // A sorted copy: the shared row list keeps its table order for every other reader.
  std::vector<const DBC_VoyGradeDesc*> rows(all->begin(), all->end());
  // Where ranges overlap, the lowest grade id wins, because the first matching row is returned.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->GradeId() < b->GradeId(); });
  for (const DBC_VoyGradeDesc* row : rows) {
    // Criteria type 0 compares the rank itself, the others a whole percent rounded down: rank 7 of
    // 300 is 700 / 300 = 2.
    const int64_t value = row->CriteriaType() == 0 ? rank : rank * 100 / total;
    // The lower bound belongs to the range and the upper does not, so a value of 10 falls in 10 to
    // 20 and not in 1 to 10.
    if (row->CriteriaValue1() <= value && value < row->CriteriaValue2()) return row;
  }
  return nullptr;
}

// With a voyage held, marks it as done in the window, the badge and the ship; without one, only
// puts the ship back to its plain stand and refreshes the deck.
void CDVoyage::CompleteExpedition() {
  const char* anim = "voy_obj_stand01";
  if (m_voyExpedition) {
    if (IsMainWindowShown()) {
      WindowCall(eQmExpeditionWindowCall::CloseInstantCompleteMsgBox);
      WindowCall(eQmExpeditionWindowCall::UpdateExpeditionState);
    }
    // Set whether or not the main window is shown, unlike the two calls above.
    SetNewBadge(true);
    anim = "voy_obj_stand02";
  }
  PlayVoyageAnimation(anim);
  RebuildExploreBalloons();
  UpdateVoyageAvatar();
}

// ---- Ship

void CDVoyage::SetVoyagePlacement(rt::Object* placement) {
  if (!placement) return;
  // A ship still held is kept; another placement is taken only once the reference is empty.
  if (!m_objVoyage) m_objVoyage = placement;
  PlayVoyageAnimation("voy_obj_stand01");
  UpdateVoyageAvatar();
}

void CDVoyage::UpdateVoyageAnim(bool /*isStart*/, bool isEnd) {
  PlayVoyageAnimation(isEnd ? "voy_obj_stand02" : "voy_obj_stand01");
}

void CDVoyage::PlayVoyageAnimation(const std::string& anim) {
  rt::Object* ship = m_objVoyage.Get();
  IQmFieldWorld& world = FieldWorldSeam().Get();
  // The ship animations all pass through here, so asking for one before a ship is placed, or on a
  // ship without skeletal animation, does nothing.
  if (!ship || !world.HasSkelAnimControl(ship)) return;
  // Any field type other than the two below leaves the ship's animation as it is.
  const FieldType field = world.CurFieldType();
  if (field == FieldType::Dovrel)
    world.SetAniState(ship, anim);
  else if (field == FieldType::FriendHome)
    world.SetAniState(ship, "voy_obj_stand01");  // a friend's ship only stands
}

// Builds the leader's look anew on each call, or removes the character when no voyage is held.
void CDVoyage::UpdateVoyageAvatar() {
  rt::Object* ship = m_objVoyage.Get();
  IQmShipCharacters& characters = ShipCharactersSeam().Get();
  // The fallback behind the seam answers false here, so the deck stays untouched until the
  // characters' wiring is installed.
  if (!ship || !characters.HasShipCharacter(ship)) return;
  if (!m_voyExpedition) {
    characters.DespawnShipCharacter(ship);
    return;
  }
  const int32_t leader = m_voyExpedition->leader;
  // From here on a missing preset, user or inventory returns early and leaves the character on the
  // ship as it was.
  if (!characters.HasAvatar(leader)) return;
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Inventory) return;
  std::vector<CDInventoryUniqItemPtr> items = user->Inventory->GetUniqItemByAvatarID(leader);
  // The captain's hat takes the place of whatever the leader wears on the head.
  for (size_t i = items.size(); i-- > 0;) {
    // Walking from the back keeps the indexes still to visit valid after an erase. Null entries
    // are dropped too, because the equip loop below hands over each pointer unchecked; an item
    // without a table row stays.
    const DBC_ItemData* row = items[i] ? items[i]->ItemData() : nullptr;
    if (!items[i] || (row && row->AccPartType == Ref_AccPartType::HEAD)) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
  auto look = std::make_shared<CDChar>();
  // The user's own character gives the base look, and its equipment is then cleared so that only
  // the leader's items and the hat are put on.
  if (user->Char) look->SetByChar(*user->Char);
  look->ClearEquip();
  for (const CDInventoryUniqItemPtr& item : items) look->ItemEquip(item.get());
  auto hat = std::make_shared<CDEquipItem>();
  hat->SetByItemId(VOYAGE_CAPTAIN_HAT, 0, 0);
  look->AddEquip(eEquip::Accessory1, hat);
  characters.ShowShipCharacter(ship, look, "happy01");
}

// ---- Reward tables

std::vector<QmSeasonRewardRow> CDVoyage::RewardRows() const {
  std::vector<QmSeasonRewardRow> rows;
  // A table that is not there gives an empty list. The rows point at the table's own item arrays
  // rather than copying them, so they are valid only as long as the table rows are.
  if (const DBC_VoySeasonReward::List* all = DBC_VoySeasonReward::GetAll()) {
    rows.reserve(all->size());
    for (const DBC_VoySeasonReward* r : *all)
      rows.push_back({r->RewardId(), r->SeasonId(), r->CriteriaType(), r->CriteriaValue1(), r->CriteriaValue2(),
                      &r->GetItemIdsArray, &r->GetItemCountArray, r});
  }
  return rows;
}

// The cast from the untyped pointer is right only for rows that came from this class's RewardRows.
std::vector<const DBC_VoySeasonReward*> CDVoyage::ToRows(const std::vector<QmSeasonRewardRow>& rows) const {
  std::vector<const DBC_VoySeasonReward*> out;
  out.reserve(rows.size());
  for (const QmSeasonRewardRow& row : rows) out.push_back(static_cast<const DBC_VoySeasonReward*>(row.row));
  return out;
}

std::vector<const DBC_VoySeasonReward*> CDVoyage::GetSeasonRewardListByType(SeasonRewardType type, int32_t season) const {
  // The enum value is used directly as the table's criteria type, so renumbering SeasonRewardType
  // would select other rows.
  return ToRows(RowsOf(season, {static_cast<int32_t>(type)}));
}

std::vector<const DBC_VoySeasonReward*> CDVoyage::GetRankingRewardList() const {
  // Rank rows and percent rows come back in one list ordered by id, not grouped by type.
  return ToRows(RowsOf(seasonId(), {static_cast<int32_t>(SeasonRewardType::Ranking_Rank_Reward),
                                    static_cast<int32_t>(SeasonRewardType::Ranking_Percent_reward)}));
}

// Searches the clear rewards of the held season only; null when no range holds the points.
const DBC_VoySeasonReward* CDVoyage::GetVoySeasonRewardByPoint(int64_t point) const {
  const std::optional<QmSeasonRewardRow> row = ClearRewardByPoint(point);
  return row ? static_cast<const DBC_VoySeasonReward*>(row->row) : nullptr;
}

bool CDVoyage::IsSpecialCloth(int32_t season, int32_t clothId) const {
  // Season 0 is what seasonId() gives when no season record is held.
  if (season == 0) return false;
  const DBC_VoySeasonInfo* info = DBC_VoySeasonInfo::GetData(season, false);
  if (!info) return false;
  const auto& clothes = info->SpecialClothesListArray;
  return std::find(clothes.begin(), clothes.end(), clothId) != clothes.end();
}
