/*
 * Copies a server field record into the room's context and answers whether its next upgrade can be
 * made. The table row is found from Field_ID and cached, and LevelIndex guards each read of the
 * per-level arrays. IsPossibleUpgrade combines the level cap with the material and price checks,
 * which can also be called separately.
 */
#include "context/home/cd_room_info.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "gamedata/world/field_list.h"
#include "network/messages/home_records.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_FieldList;

RT_RECORD(CDRoomInfo, rt::binding::Context, QM_BIND_FIELD(RoomName))

const DBC_FieldList* CDRoomInfo::FieldData() const {
  // The cached row is reused only while its id matches Field_ID, so a changed id triggers a new
  // lookup. A failed lookup stays null and is tried again on the next call.
  if (!m_dbcFieldList || m_dbcFieldList->FieldId() != Field_ID) m_dbcFieldList = DBC_FieldList::GetData(Field_ID, false);
  return m_dbcFieldList;
}

int32_t CDRoomInfo::FieldType() const {
  const DBC_FieldList* row = FieldData();
  return row ? static_cast<int32_t>(row->FieldType) : 0;
}

std::optional<size_t> CDRoomInfo::LevelIndex(size_t arraySize) const {
  // Levels count from 1 and array entries from 0: with five entries, level 5 gives index 4, while
  // levels 0 and 6 give none. Testing below 1 first also keeps a negative level from turning into
  // a huge size_t.
  if (m_Level < 1 || static_cast<size_t>(m_Level) > arraySize) return std::nullopt;
  return static_cast<size_t>(m_Level - 1);
}

int32_t CDRoomInfo::MaxDeco() const {
  const DBC_FieldList* row = FieldData();
  if (!row) return 0;
  const auto i = LevelIndex(row->MaxDecoPointEachLevelListArray.size());
  return i ? row->MaxDecoPointEachLevelListArray[*i] : 0;
}

// Field_ID must be assigned before the name is chosen, because the fallback name comes from
// FieldData(), which looks the row up by that id. A missing or empty name takes the table's name,
// or an empty string without a row.
void CDRoomInfo::SetByDB(const UserField& field, const std::vector<std::shared_ptr<UserZone>>* zones) {
  Field_ID = field.fieldId;
  Field_UniqueKey = field.fieldSeq;
  if (field.fieldName && !field.fieldName->empty()) {
    SetRoomName(*field.fieldName);
  } else if (const DBC_FieldList* row = FieldData()) {
    SetRoomName(row->Name());
  } else {
    SetRoomName(std::string());
  }
  m_LimitedDeco = field.decoPoint;
  m_TotalDeco = field.originDecoPoint;
  m_UseTileCount = field.filledTileCount;
  m_Level = field.level;
  // Cleared even when zones is null, so groups from an earlier record never linger.
  OpenZoneGroupIds.Clear();
  if (zones)
    for (const auto& zone : *zones)
      if (zone) OpenZoneGroupIds.Set(zone->zoneSeq, zone->zoneGroupId);
}

namespace {
CDUser* Player() {
  auto root = ClientData::Current();
  return root ? root->MyData.get() : nullptr;
}

// Adds up all stacks of the item, since one item may be spread over several; without an inventory
// the count is 0.
int32_t StackCount(const CDUser& user, int32_t itemId) {
  int32_t count = 0;
  if (user.Inventory)
    for (const auto& stack : user.Inventory->GetStackItems(itemId)) count += stack->Item_Count();
  return count;
}
}  // namespace

bool CDRoomInfo::HasUpgradeMaterial() const {
  const DBC_FieldList* row = FieldData();
  CDUser* user = Player();
  if (!row || !user) return false;
  // The top level (and a level the table does not cover) has no next entry.
  const auto i = LevelIndex(std::min({row->UpgradeMat1ItemIdListArray.size(), row->Upgrademat1ItemCntListArray.size(),
                                      row->UpgradeMat2ItemIdListArray.size(), row->Upgrademat2ItemCntListArray.size()}));
  // The index is bounded by the shortest of the four arrays, so one check covers all the reads
  // below.
  if (!i) return false;
  return StackCount(*user, row->UpgradeMat1ItemIdListArray[*i]) >= row->Upgrademat1ItemCntListArray[*i] &&
         StackCount(*user, row->UpgradeMat2ItemIdListArray[*i]) >= row->Upgrademat2ItemCntListArray[*i];
}

// The message box appears only when the payment check fails. A missing row, user or profile, or a
// level without an entry, returns false silently.
bool CDRoomInfo::HasUpgradePrice(bool bShowMsgbox) const {
  const DBC_FieldList* row = FieldData();
  CDUser* user = Player();
  if (!row || !user || !user->Profile) return false;
  const auto i = LevelIndex(std::min(row->UpgradePriceTypeListArray.size(), row->UpgradePriceValueArray.size()));
  if (!i) return false;
  const auto type = row->UpgradePriceTypeListArray[*i];
  if (user->Profile->PaymentPrice(type, row->UpgradePriceValueArray[*i], true)) return true;
  if (bShowMsgbox) QmUtil::ShowNotEnoughValueMsgBox(type);
  return false;
}

// Passes false so that merely asking, for example to refresh a button, opens no message box.
bool CDRoomInfo::IsPossibleUpgrade() const {
  const DBC_FieldList* row = FieldData();
  return row && m_Level < row->MaxLv() && HasUpgradeMaterial() && HasUpgradePrice(false);
}
