/*
 * Orders the collection list, decides when guide-book pages are closed, and answers which capacity
 * step comes next and what it adds. Page dates are stored as text and parsed on each call, so
 * IsClosed compares UTC with UTC. The expansion rules look up neighbouring steps by key, except
 * for the avatar rules, which read the whole list.
 */
#include "gamedata/items/book_expand_rules.h"

#include <cstdint>
#include <algorithm>
#include <tuple>

#include "gamedata/items/book_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/table_dates.h"

namespace Quenmar::GameData {

bool QmBookRules::SortCollections() {
  DBC_BookCollection::List* rows = DBC_BookCollection::GetAll();
  if (rows == nullptr) return false;
  // Rows equal in both SortIndex and ReqItemId keep their previous order, so sorting again changes
  // nothing.
  std::stable_sort(rows->begin(), rows->end(), [](const auto* a, const auto* b) {
    return std::make_tuple(a->SortIndex(), a->ReqItemId()) <
           std::make_tuple(b->SortIndex(), b->ReqItemId());
  });
  return true;
}

std::optional<rt::DateTime> QmBookRules::StartUtc(const DBC_BookData& page) {
  return QmTableDates::ParseKoreaTime(page.StartDate());
}

std::optional<rt::DateTime> QmBookRules::EndUtc(const DBC_BookData& page) {
  return QmTableDates::ParseKoreaTime(page.EndDate());
}

// The comparison is strict, so a page is still open at the exact end time. Without a readable end
// date, a BookType 0 page that has a start date is closed, while a page of another type stays
// open.
bool QmBookRules::IsClosed(const DBC_BookData& page, rt::DateTime nowUtc) {
  const auto end = EndUtc(page);
  if (page.BookType() == 0) {
    if (!StartUtc(page)) return false;
    return !end || nowUtc > *end;
  }
  return end && nowUtc > *end;
}

namespace {

template <class T>
const T* Row(int32_t key) {
  return T::GetData(key, false);
}

}  // namespace

// The next step is offered when its row exists: counting rows assumed keys from 0, and with
// keys from 1 hid the last step.
bool QmExpandRules::HasNextInventoryStep(int32_t currentStep) {
  return currentStep < INT32_MAX && Row<DBC_InventoryExpandData>(currentStep + 1) != nullptr;
}

bool QmExpandRules::HasNextDressroomStep(int32_t currentStep) {
  return currentStep < INT32_MAX && Row<DBC_DressroomExpandData>(currentStep + 1) != nullptr;
}

bool QmExpandRules::HasNextAvatarStep(int32_t currentStep) {
  const auto* rows = DBC_AvatarInventoryExpandData::GetAll();
  // The sum is made in 64 bits so that INT32_MAX + 1 cannot overflow. The test relies on the last
  // row holding the highest AvatarId.
  return rows != nullptr && !rows->empty() && int64_t{currentStep} + 1 <= rows->back()->AvatarId();
}

int32_t QmExpandRules::InventoryGain(int32_t currentStep) {
  const auto* now = Row<DBC_InventoryExpandData>(currentStep);
  const auto* next = Row<DBC_InventoryExpandData>(currentStep + 1);
  return now && next ? next->MaxCnt() - now->MaxCnt() : 0;
}

int32_t QmExpandRules::DressroomGain(int32_t currentStep) {
  const auto* next = Row<DBC_DressroomExpandData>(currentStep + 1);
  return next ? next->AddCnt() : 0;
}

// The match is exact: with MaxCnt values 10 and 20, a count of 15 returns knownStep. The maximum
// keeps the step from going backwards.
int32_t QmExpandRules::AvatarStep(int32_t avatarCount, int32_t knownStep) {
  const auto* rows = DBC_AvatarInventoryExpandData::GetAll();
  if (rows == nullptr) return knownStep;
  for (const auto* row : *rows)
    if (row->MaxCnt() == avatarCount) return std::max(row->AvatarId(), knownStep);
  return knownStep;
}

}  // namespace Quenmar::GameData
