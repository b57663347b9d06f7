// The collection book: the items the server lists as collected, the book items still missing,
// the per-book progress, and the collection achievements fed from it.

#include <algorithm>

#include "context/context_neighbours.h"
#include "context/achievement/cd_achievement.h"
#include "context/user/cd_user.h"
#include "gamedata/items/book_tables.h"
#include "network/messages/shared_records.h"

using Quenmar::GameData::DBC_BookCollection;

namespace {
bool Has(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// Replaces the whole list, and a null map leaves it empty. The item id comes from the record and
// not from the map key. The missing list and the progress counts are not updated here, so
// InitTotalCollectionItem has to run afterwards.
void CDUser::SetUserCollectionItemData(const proto::Map<int32_t, proto::Obj<UserCollectionBookItem>>& data) {
  UserCollectionBookItemList.clear();
  if (!data) return;
  for (const auto& [key, item] : *data)
    if (item && !Has(UserCollectionBookItemList, item->itemId)) UserCollectionBookItemList.push_back(item->itemId);
}

// Sorts each book row into missing or collected. For a book with items 10, 11 and 12 of which 10
// and 11 are collected, its progress is 2 and 12 is missing. An item used by two books is listed
// as missing once but counts for both when collected.
void CDUser::InitTotalCollectionItem() {
  CollectionProgressValues.clear();
  TotalCollectionBookItemList.clear();
  if (const auto* rows = DBC_BookCollection::GetAll()) {
    for (const DBC_BookCollection* row : *rows) {
      if (!IsCollectedItem(row->ReqItemId())) {
        if (!Has(TotalCollectionBookItemList, row->ReqItemId())) TotalCollectionBookItemList.push_back(row->ReqItemId());
      } else {
        ++CollectionProgressValues[row->BookId()];
      }
    }
  }
  // While hasAchieveGSM is false the achievements are not fed. Clearing the success flag lets a
  // later quiet call do the work instead of returning early.
  if (QmCollectionFlags::hasAchieveGSM)
    CheckCollectionAchievement(false, false);
  else
    QmCollectionFlags::Success_Update_Collection_Achieve = false;
}

bool CDUser::IsCollectedItem(int32_t itemId) const { return Has(UserCollectionBookItemList, itemId); }
bool CDUser::IsNewCollectionItem(int32_t itemId) const { return Has(TotalCollectionBookItemList, itemId); }

// Hooked to the inventory, so it runs for items of every kind; those not on the missing list end
// here.
void CDUser::CheckCollectionStatus(int32_t itemId) {
  if (!IsNewCollectionItem(itemId)) return;
  QmCollectionFlags::GetNewItem = true;
  // Taken off the missing list so that a second copy of the item does not raise the progress
  // again.
  std::erase(TotalCollectionBookItemList, itemId);
  if (UpdateCollectionProgressValue(itemId)) CheckCollectionAchievement(true, true);
}

// Raises every book that has a row for this item. False means the table is not available, not that
// no row matched.
bool CDUser::UpdateCollectionProgressValue(int32_t itemId) {
  const auto* rows = DBC_BookCollection::GetAll();
  if (!rows) return false;
  for (const DBC_BookCollection* row : *rows)
    if (row->ReqItemId() == itemId) ++CollectionProgressValues[row->BookId()];
  return true;
}

int32_t CDUser::GetCollectionProgressValue(int32_t bookId) const {
  auto it = CollectionProgressValues.find(bookId);
  return it == CollectionProgressValues.end() ? 0 : it->second;
}

// A quiet call does its work once and then returns early, while a new item gets through
// regardless.
void CDUser::CheckCollectionAchievement(bool needAlarm, bool getNewItem) {
  if (!getNewItem && QmCollectionFlags::Success_Update_Collection_Achieve) return;
  // With no progress at all the flag stays unset, so a later quiet call can still run.
  if (!CollectionProgressValues.empty()) QmCollectionFlags::Success_Update_Collection_Achieve = true;
  std::vector<int32_t> ready;
  for (const auto& [book, count] : CollectionProgressValues) {
    const std::vector<int32_t> ids = Achievement->UpdateCollectionProgressAchievement(book, count);
    ready.insert(ready.end(), ids.begin(), ids.end());
  }
  // The achievements have been updated by now either way; only the alarm depends on needAlarm.
  if (!needAlarm || ready.empty()) return;
  AchievementAlarmSeam()->ShowObtainAlarmByCollection(ready);
}
