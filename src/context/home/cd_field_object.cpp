/*
 * Keeps the state of one object placed on a field: keys, tile position, food password, upgrade
 * progress, farm and the slots of those eating from it. A server record enters through SetByDB,
 * which stores the members, turns the server's upgrade end into a local one and passes the record
 * on to the farm; ApplyToVO writes members back into a record. Farming, selling, upgrade and food
 * rules are read from the item row found by Item_ID, so Item_ID must be set before they are asked.
 * Clone, CopyTo and SetByOther share CopyMembersTo and differ in how they treat the farm.
 */
#include "context/home/cd_field_object.h"

#include <algorithm>

#include "context/condition/context_utills.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/qm_key_generator.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_FarmType;
using Quenmar::GameData::Type_ItemPlaceType;

RT_RECORD(CDFieldObject, rt::binding::Context)

CDFieldObject::CDFieldObject()
    : CDFieldObject(Quenmar::Network::QmKeyGenerator::Instance()->NewKey("CDFieldObject", "FieldObject_ClientKey")) {}

// One empty list shared by the objects without digits, so none has to allocate its own. It is
// const and must stay empty.
const FoodPasswordList& CDFieldObject::NoFoodPassword() {
  static const FoodPasswordList none = std::make_shared<const std::vector<int32_t>>();
  return none;
}

CDFieldObject::CDFieldObject(int64_t clientKey) : CDFieldObject(clientKey, QmTimeSystem::UtcNow().Ticks()) {}

CDFieldObject::CDFieldObject(int64_t clientKey, int64_t placementClientTime)
    : FieldObject_ClientKey(clientKey), UpgradeTime(QmTimeSystem::MinValue), PlacementClientTime(placementClientTime) {}

// The row is cached and looked up again once Item_ID no longer matches it, so Item_ID can be
// assigned directly. An id without a row gives null, and the lookup is then repeated on the next
// call.
const DBC_ItemData* CDFieldObject::ItemData() const {
  if (!m_ItemData || m_ItemData->ItemId() != Item_ID) m_ItemData = DBC_ItemData::GetData(Item_ID, false);
  return m_ItemData;
}

// An item that is not a placeable of the produce type, or has no row, does not farm. Any produce
// item whose farm type is not COLLECTTYPE counts as BaseFarming.
eFarmingKind CDFieldObject::FarmingKind() const {
  const DBC_ItemData* row = ItemData();
  if (!row || row->ItemType != Ref_ItemType::PLACEITEM || row->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
    return eFarmingKind::None;
  return row->FarmType == Type_FarmType::COLLECTTYPE ? eFarmingKind::CollectFarming : eFarmingKind::BaseFarming;
}

// The farm is made on the first call for an item that farms; for others the result is null. Const
// methods read m_CurrentFarm directly and so must allow for a farm not made yet.
std::shared_ptr<CDFarm> CDFieldObject::CurrentFarm() {
  if (!m_CurrentFarm && FarmingKind() != eFarmingKind::None) m_CurrentFarm = std::make_shared<CDFarm>();
  return m_CurrentFarm;
}

// The listener runs after the new value is stored and gets the old and new bits. Setting the same
// value again does not call it.
void CDFieldObject::SetClientStatus(int32_t value) {
  if (value == mStatus) return;
  const int32_t prev = mStatus;
  mStatus = value;
  if (OnStatusChanged) OnStatusChanged(prev, value);
}

void CDFieldObject::SetIsWrongPosition(bool value) {
  SetClientStatus(value ? (mStatus | WrongPosition) : (mStatus & ~WrongPosition));
}

bool CDFieldObject::IsMove() const {
  const DBC_ItemData* row = ItemData();
  return row && row->IsMove();
}

namespace {
// True from the moment the crop is complete until the harvest begun on the client is settled; an
// object without a farm is not busy.
bool FarmBusy(const std::shared_ptr<CDFarm>& farm) {
  if (!farm) return false;
  const auto s = farm->CurrentStatus();
  return s == CDFarm::eStatus::Complete || s == CDFarm::eStatus::HarvestByClientStart ||
         s == CDFarm::eStatus::HarvestByClientEnd;
}
}  // namespace

// Collect spots cannot be sold, nor can an object with a crop to harvest or an upgrade that is
// running or waiting to be finished. Past those checks the item row decides. IsKeep applies the
// same blocks to storing.
bool CDFieldObject::IsSell() const {
  if (FarmingKind() == eFarmingKind::CollectFarming) return false;
  const DBC_ItemData* row = ItemData();
  if (!row || FarmBusy(m_CurrentFarm) || (UpgradeState() & (UpgradeProgress | UpgradeFinish))) return false;
  return row->IsSell();
}

bool CDFieldObject::IsKeep() const {
  if (FarmingKind() == eFarmingKind::CollectFarming) return false;
  const DBC_ItemData* row = ItemData();
  if (!row || FarmBusy(m_CurrentFarm) || (UpgradeState() & (UpgradeProgress | UpgradeFinish))) return false;
  return row->IsStore();
}

// The farm takes a shared record, so the caller's record is copied into one first.
void CDFieldObject::SetByDB(const UserFieldObject& vo, bool initCollectFarmPos, int32_t option) {
  SetByDB(std::make_shared<UserFieldObject>(vo), initCollectFarmPos, option);
}

void CDFieldObject::SetByDB(const std::shared_ptr<UserFieldObject>& record, bool initCollectFarmPos,
                            int32_t option) {
  if (!record) return;
  const UserFieldObject& vo = *record;
  FieldObject_UniqueKey = vo.id;
  Parent_UniqueKey = vo.parentId;
  Item_ID = vo.itemId;
  Zone_UniqueKey = vo.zoneSeq;
  isFlip = vo.isFlip;
  baseTileCoord_X = vo.posX;
  baseTileCoord_Y = vo.posY;
  // Looked up after Item_ID is stored, so the row belongs to the new item and not to the one held
  // before.
  const DBC_ItemData* row = ItemData();
  // With IgnoreFoodRemainCount an eatable item keeps its local RemainCount; other items take the
  // record's count regardless.
  if (!((option & IgnoreFoodRemainCount) && row && row->Eatable())) RemainCount = vo.remainedCount;
  IsHavePassword = vo.isSetPassword;
  FoodPasswordColor = vo.passwordColor;
  // Another player's code is never kept: only whether there is one, and its colour.
  const bool keepDigits = !(option & DropFoodPassword) && vo.password && !vo.password->empty();
  // Digits go into a new list. Without them, a missing list or one with digits becomes the shared
  // empty list, and a list that is already empty stays.
  if (keepDigits) {
    FoodPassword = std::make_shared<std::vector<int32_t>>(*vo.password);
  } else if (!FoodPassword || !FoodPassword->empty()) {
    // A list with digits is replaced, never emptied in place: a copy may share it.
    FoodPassword = NoFoodPassword();
  }
  if (vo.state != 0) {
    // The record gives the end in server time, so the time left is measured against the server
    // time of the received packet and then added to the local clock. An end 90 seconds after the
    // packet gives UpgradeProgress and an UpgradeTime 90 seconds from now; 0 or less gives
    // UpgradeFinish.
    const rt::TimeSpan remain = QmUtil::UnixTimeStampToDateTime(vo.upgradeTime) - QmNetwork::PacketRecvServerTime;
    SetUpgradeState(remain.TotalSeconds() > 0 ? UpgradeProgress : UpgradeFinish);
    UpgradeTime = QmTimeSystem::UtcNow() + remain;
  } else {
    SetUpgradeState(FieldObjectState_None);
    UpgradeTime = QmTimeSystem::MinValue;
  }
  // Must follow the block above: it offers UpgradeReady only while no upgrade state is set.
  SettingFieldObjectState();
  if (row && row->FarmType != Type_FarmType::NOFARMTYPE)
    if (auto farm = CurrentFarm()) farm->SetByDB(record);
  // Adds the flag to the status bits already there, so the others survive.
  if (initCollectFarmPos && row && row->FarmType == Type_FarmType::COLLECTTYPE)
    SetClientStatus(mStatus | CollectFarm_Need_PosSetting);
}

// Derives the states that come from item data. An item that cannot be upgraded is reset to none,
// and one without a next grade becomes UpgradeMax. Without the game data the state is left as it
// is.
void CDFieldObject::SettingFieldObjectState() {
  const DBC_ItemData* row = ItemData();
  if (!row || !row->Upgradeable()) {
    SetUpgradeState(FieldObjectState_None);
    return;
  }
  const auto* data = Quenmar::GameData::QmNetGameData::Get();
  if (!data) return;
  // A grade 2 item asks for grade 3 of its own group; -1 means the group has no such grade.
  const int32_t next = data->GetNextGradeItemID(row->ItemGroupId(), row->Grade() + 1);
  if (next == -1) {
    SetUpgradeState(UpgradeMax);
    return;
  }
  const DBC_ItemData* nextRow = DBC_ItemData::GetData(next, false);
  // The state must be 0, so a running or finished upgrade is not turned back to ready. The open
  // conditions are those of the next grade's row, not of the current one.
  if (nextRow && UpgradeState() == 0 &&
      ContextUtills::IsCheckOpenCondition(nextRow->OpenDataIdArray, nextRow->OpenValueArray, nullptr, false))
    SetUpgradeState(UpgradeReady);
}

// The end time is stored before the state, so whatever reacts to the state change reads the new
// end.
void CDFieldObject::SetUpgradeEndTime(int32_t seconds) {
  UpgradeTime = QmTimeSystem::UtcNow().AddSeconds(seconds);
  SetUpgradeState(UpgradeProgress);
}

namespace {
// One signal serves all objects and is built on first use, so subscribing does not depend on the
// order of static initialisation.
rt::Signal<void(const CDFieldObject&)>& UpgradeStartedSignal() {
  static rt::Signal<void(const CDFieldObject&)> signal;
  return signal;
}
}  // namespace

rt::Sink<void(const CDFieldObject&)> CDFieldObject::UpgradeStarted() { return UpgradeStartedSignal().GetSink(); }

void CDFieldObject::SetFieldObjectState(int32_t value) {
  // Worked out before the assignment, while the old state can still be read. Only a change into
  // UpgradeProgress counts; setting it again raises nothing. Masking with UpgradeFlags keeps other
  // bits from hiding a start.
  const bool started = (value & UpgradeFlags) == UpgradeProgress && UpgradeState() != UpgradeProgress;
  FieldObjectState = value;
  if (started) UpgradeStartedSignal().Raise(*this);
}

// Returns true once per upgrade, because the state is then UpgradeFinish and the next call stops
// at the first check. An end time equal to now counts as reached.
bool CDFieldObject::CheckFinishUpgrade() {
  if (UpgradeState() != UpgradeProgress || UpgradeTime > QmTimeSystem::UtcNow()) return false;
  SetUpgradeState(UpgradeFinish);
  return true;
}

// Compares keys, placement and password data. Item, zone, remaining food, upgrade and farm do not
// count as a modification.
bool CDFieldObject::IsModifed(const CDFieldObject& o) const {
  return FieldObject_ClientKey != o.FieldObject_ClientKey || FieldObject_UniqueKey != o.FieldObject_UniqueKey ||
         Parent_ClientKey != o.Parent_ClientKey || Parent_UniqueKey != o.Parent_UniqueKey || isFlip != o.isFlip ||
         baseTileCoord_X != o.baseTileCoord_X || baseTileCoord_Y != o.baseTileCoord_Y ||
         IsHavePassword != o.IsHavePassword || FoodPassword != o.FoodPassword ||
         FoodPasswordColor != o.FoodPasswordColor;
}

// Food slots and farms are left to the callers, which treat them differently.
void CDFieldObject::CopyMembersTo(CDFieldObject& d) const {
  // The status listener belongs to the placement binding of each object and is not copied.
  d.FieldObject_ClientKey = FieldObject_ClientKey;
  d.Parent_ClientKey = Parent_ClientKey;
  d.FieldObject_UniqueKey = FieldObject_UniqueKey;
  d.Parent_UniqueKey = Parent_UniqueKey;
  d.Item_UniqueKey = Item_UniqueKey;
  d.Zone_UniqueKey = Zone_UniqueKey;
  d.Item_ID = Item_ID;
  d.LockedZone_ID = LockedZone_ID;
  d.RemainCount = RemainCount;
  d.startZone_GroupID = startZone_GroupID;
  d.endZone_GroupID = endZone_GroupID;
  d.FoodPasswordColor = FoodPasswordColor;
  d.IsHavePassword = IsHavePassword;
  d.FoodPassword = FoodPassword;  // shared until one side is given a new list
  d.isFlip = isFlip;
  d.baseTileCoord_X = baseTileCoord_X;
  d.baseTileCoord_Y = baseTileCoord_Y;
  // Copied before the state, since SetFieldObjectState can raise the started signal for d and a
  // listener may read the end time.
  d.UpgradeTime = UpgradeTime;
  d.SetFieldObjectState(FieldObjectState);
  d.PlacementClientTime = PlacementClientTime;
  // Written directly, so the status listener of d is not called.
  d.mStatus = mStatus;
}

namespace {
// Copies each farm, so the two objects do not share them; null entries stay null and keep their
// place.
std::vector<std::shared_ptr<CDFarm>> CloneFarms(const std::vector<std::shared_ptr<CDFarm>>& farms) {
  std::vector<std::shared_ptr<CDFarm>> out;
  out.reserve(farms.size());
  for (const auto& farm : farms) out.push_back(farm ? farm->Clone() : nullptr);
  return out;
}
}  // namespace

std::shared_ptr<CDFieldObject> CDFieldObject::Clone() const {
  // The copy takes this object's client key, so no new key is drawn (a large field would
  // otherwise wait on the key generator).
  auto copy = std::make_shared<CDFieldObject>(FieldObject_ClientKey);
  CopyMembersTo(*copy);
  copy->EatingUserSlotList = EatingUserSlotList;
  copy->ReservedFarmDataList = CloneFarms(ReservedFarmDataList);
  if (m_CurrentFarm) copy->m_CurrentFarm = m_CurrentFarm->Clone();
  return copy;
}

// Writes into the farm dest already has instead of replacing it, and only when both sides have
// one. Copying onto itself is skipped.
void CDFieldObject::CopyTo(CDFieldObject& dest) const {
  if (&dest == this) return;
  CopyMembersTo(dest);
  dest.EatingUserSlotList = EatingUserSlotList;
  dest.ReservedFarmDataList = CloneFarms(ReservedFarmDataList);
  if (m_CurrentFarm && dest.m_CurrentFarm) m_CurrentFarm->CopyTo(*dest.m_CurrentFarm);
}

// The object keeps its own CDFarm instance, so pointers handed out by CurrentFarm stay valid; its
// contents are refreshed when both sides have a farm.
void CDFieldObject::SetByOther(const CDFieldObject& other) {
  if (&other == this) return;
  auto keep = m_CurrentFarm;
  other.CopyMembersTo(*this);
  EatingUserSlotList = other.EatingUserSlotList;
  ReservedFarmDataList = CloneFarms(other.ReservedFarmDataList);
  m_CurrentFarm = keep;
  if (m_CurrentFarm && other.m_CurrentFarm) m_CurrentFarm->SetByOther(*other.m_CurrentFarm);
}

// The client keys live on the outer record. An inner record already there is filled in place.
void CDFieldObject::ApplyToVO(UserFieldObjectEx& ex) const {
  ex.clientParentKey = Parent_ClientKey;
  ex.clientKey = FieldObject_ClientKey;
  if (!ex.fieldObject) ex.fieldObject = std::make_shared<UserFieldObject>();
  ApplyToVO(*ex.fieldObject);
}

// The counterpart of SetByDB for placement, food and farm; upgrade state and end time are not
// written here.
void CDFieldObject::ApplyToVO(UserFieldObject& vo) const {
  vo.id = FieldObject_UniqueKey;
  vo.parentId = Parent_UniqueKey;
  vo.itemId = Item_ID;
  vo.zoneSeq = Zone_UniqueKey;
  vo.isFlip = isFlip;
  vo.posX = baseTileCoord_X;
  vo.posY = baseTileCoord_Y;
  vo.remainedCount = RemainCount;
  vo.isSetPassword = IsHavePassword;
  vo.passwordColor = FoodPasswordColor;
  vo.password = FoodPassword ? std::optional<std::vector<int32_t>>(*FoodPassword) : std::nullopt;
  if (m_CurrentFarm) m_CurrentFarm->ApplyToVO(vo);
}

// regTime identifies a reservation: a matching farm is refreshed in place, otherwise a new one
// goes to the end of the list.
void CDFieldObject::SetReservedFarmDataToCDFarm(const std::shared_ptr<UserFarmData>& data) {
  if (!data) return;
  for (const auto& farm : ReservedFarmDataList) {
    if (farm && farm->userFarmData() && farm->userFarmData()->regTime == data->regTime) {
      farm->SetByDB(data);
      return;
    }
  }
  auto farm = std::make_shared<CDFarm>();
  farm->SetByDB(data);
  ReservedFarmDataList.push_back(farm);
}

// Matches by pointer, so a clone of the reserved farm removes nothing; RemoveReservedFarmByRegTime
// matches by value.
void CDFieldObject::RemoveReservedFarmData(const std::shared_ptr<CDFarm>& farm) {
  std::erase(ReservedFarmDataList, farm);
}

void CDFieldObject::RemoveReservedFarmByRegTime(int64_t regTime) {
  std::erase_if(ReservedFarmDataList, [regTime](const std::shared_ptr<CDFarm>& f) {
    return f && f->userFarmData() && f->userFarmData()->regTime == regTime;
  });
}

// The current farm comes first, then the reserved ones in list order; those without data or with a
// farmingDataId of 0 or less are left out. The result shares the farms with this object.
std::vector<std::shared_ptr<CDFarm>> CDFieldObject::GetAllFarmingData() {
  std::vector<std::shared_ptr<CDFarm>> out;
  auto has = [](const std::shared_ptr<CDFarm>& f) {
    return f && f->userFarmData() && f->userFarmData()->farmingDataId > 0;
  };
  if (has(m_CurrentFarm)) out.push_back(m_CurrentFarm);
  for (const auto& farm : ReservedFarmDataList)
    if (has(farm)) out.push_back(farm);
  return out;
}

// Only adds the slot. RemainCount is not touched, so after the rows are added
// SetFoodInfoRemainCount has to bring it up to date. A missing or empty nickname marks the user
// invalid.
bool CDFieldObject::SetFoodInfo(const UserFoodTableEx& row) {
  CDFoodEaterSlot slot;
  slot.PlayerID = row.eaterId.value_or("");
  slot.ProfileUrl = row.profileUrl.value_or("");
  slot.PlayerNickName = row.eaterNickName.value_or("");
  slot.IsInvalidUser = slot.PlayerNickName.empty();
  slot.IsNpc = IsNpcPlayerId(slot.PlayerID);
  EatingUserSlotList.push_back(std::move(slot));
  return true;
}

void CDFieldObject::SetFoodInfo(const std::string& eaterId, const std::string& eaterNickName,
                                const std::string& eaterProfilUrl, int32_t remainCount) {
  CDFoodEaterSlot slot;
  slot.PlayerID = eaterId;
  slot.ProfileUrl = eaterProfilUrl;
  slot.PlayerNickName = eaterNickName;
  slot.IsNpc = IsNpcPlayerId(eaterId);
  EatingUserSlotList.push_back(std::move(slot));
  const DBC_ItemData* row = ItemData();
  if (!row) {
    QmUtil::Fabric_Exception("CDFieldObject.SetFoodInfo(string, string, int) dbcItemData is null",
                             rt::Format("ItemID = {0}", {Item_ID}), 0);
    return;
  }
  // The new eater is already in the list and is counted. With an EatableCnt of 5 and a third eater
  // the count is 2; a caller passing 3 causes a report, and 2 is still stored.
  const int32_t count = std::max(0, row->EatableCnt() - static_cast<int32_t>(EatingUserSlotList.size()));
  if (count != remainCount)
    QmUtil::Fabric_Exception("CDFieldObject.SetFoodInfo(string, string, int) remainCount miss Matching",
                             rt::Format("newRemainCount = {0}, remainCount = {1}", {count, remainCount}), 0);
  RemainCount = count;
}

void CDFieldObject::SetFoodInfoRemainCount() {
  const DBC_ItemData* row = ItemData();
  if (!row) {
    QmUtil::Fabric_Exception("CDFieldObject.SetFoodInfo(UserFoodTableEx) dbcItemData is null",
                             rt::Format("ItemID = {0}", {Item_ID}), 0);
    return;
  }
  // Clamped at zero: 4 portions with 5 slots give 0, not -1.
  RemainCount = std::max(0, row->EatableCnt() - static_cast<int32_t>(EatingUserSlotList.size()));
}
