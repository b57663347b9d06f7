/*
 * Keeps the worn perfumes in a fixed set of timed slots and collects those that ran out. SetByDB
 * turns the records into entries, and Fill spreads them over the slots, each of which starts its
 * own countdown. Countdowns that end and records already marked expired feed one list,
 * ExpiredPerfumeItems, which CheckExpired turns into a request and NoticeExpired into notices
 * before emptying it. Neither acts on the list until Init has set EnableCheckExpired. The buff
 * queries read the slots directly, and the window contexts at the end only copy names and icons
 * from item rows.
 */
#include "context/inventory/cd_perfume.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "context/util/qm_util_item.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_BuffDesc;

RT_RECORD(CDPerfumeSlot, CDTimer, QM_BIND_FIELD(IsEnable), QM_BIND_FIELD(Name), QM_BIND_FIELD(IconId))
RT_RECORD(CDPerfume, rt::binding::Context, QM_BIND_FIELD(SelectedPerfumeName),
          QM_BIND_FIELD(SelectedPerfumeTimeText), QM_BIND_FIELD(IsEmptyPerfume),
          QM_BIND_FIELD(IsShowPerfume), RT_GETTER(Slot1), RT_GETTER(Slot2), RT_GETTER(Slot3))
RT_RECORD(CDPerfumeChange, rt::binding::Context, QM_BIND_FIELD(IsSelected), QM_BIND_FIELD(SelectedName),
          QM_BIND_FIELD(SelectedIconId), QM_BIND_FIELD(ChangeName), QM_BIND_FIELD(ChangeIconId))
RT_RECORD(CDPerfumeNoticeData, rt::binding::Context, QM_BIND_FIELD(ItemName), QM_BIND_FIELD(ItemIconId))

rt::Seam<QmRequestExpiredPerfume>& ExpiredPerfumeRequestSeam() {
  static rt::Seam<QmRequestExpiredPerfume> seam("ExpiredPerfumeRequestSeam", "");
  return seam;
}
RT_SEAM_AT_START(ExpiredPerfumeRequestSeam);

QmWindowAsk<void(int32_t, int32_t)>& PerfumeNoticeAsk() {
  static QmWindowAsk<void(int32_t, int32_t)> ask(eQmWindowType::Room_Hud_Top);
  return ask;
}

namespace {
constexpr int kUnlimitedText = 1170;  // Buff_Time_Unlimit
}

// ---- One slot

CDPerfumeSlot::CDPerfumeSlot(int32_t itemId) {
  // Init sets ItemId to 0, so the id has to be assigned after it. The status stays Empty, so a
  // preview slot never counts as a running buff.
  Init();
  ItemId = itemId;
  UpdateInfo();
}

const DBC_ItemData* CDPerfumeSlot::ItemData() const {
  return ItemId >= 1 ? DBC_ItemData::GetData(ItemId, false) : nullptr;
}

bool CDPerfumeSlot::IsEffectBuff() const { return QmUtil::IsEffectBuffItem(ItemData()); }

// Unlimited is tested before the remaining time because such a buff never starts a countdown:
// BuffTime -1 runs at 0 seconds left, BuffTime 3600 does not.
bool CDPerfumeSlot::IsBuffRunning() const {
  if (ItemId < 1 || CurrentStatus == eStatus::Empty || CurrentStatus == eStatus::End) return false;
  return IsUnlimited() || RealRemainSeconds() > 0;
}

// SlotIndex and the two callbacks are left alone, so a cleared slot keeps its place and its link
// to the owner.
void CDPerfumeSlot::Init() {
  BuffTime = 0;
  ItemId = 0;
  GroupId = 0;
  StartTime = rt::DateTime::MinValue;
  EndTime = rt::DateTime::MinValue;
  SetIsEnable(false);
  SetName(std::string());
  SetIconId(std::string());
  CurrentStatus = eStatus::Empty;
  SetRealRemainTime(0);  // a cleared slot's countdown must not end later
}

// Without a row only IsEnable changes; name, icon and group keep their earlier values, so test
// IsEnable before relying on them.
void CDPerfumeSlot::UpdateInfo() {
  const DBC_ItemData* row = ItemData();
  if (!row) {
    SetIsEnable(false);
    return;
  }
  GroupId = row->BuffItemGroupId();
  SetIsEnable(true);
  SetName(row->Name());
  SetIconId(row->IconId());
}

void CDPerfumeSlot::SetByDB(const UserItemConsumingBuff* record) {
  IsPause = false;
  BuffTime = 0;
  // Starting again from Empty lets a slot that had reached End be filled anew, since UpdateStatus
  // never leaves End.
  CurrentStatus = eStatus::Empty;
  if (record) {
    ItemId = record->itemId;
    StartTime = QmUtil::UnixTimeStampToDateTime(record->startTime);
    EndTime = QmUtil::UnixTimeStampToDateTime(record->endTime);
    // BuffTime was zeroed above, so an item without a row is treated as timed, not as unlimited.
    if (const DBC_ItemData* row = ItemData()) BuffTime = row->BuffTime();
    // A remaining time of 0 or less completes at once (and reports the slot as expired).
    return StartBuff([this] { InitTimer(QmNetwork::PacketRecvServerTime, EndTime); });
  }
  UpdateInfo();
  UpdateStatus();
}

void CDPerfumeSlot::StartBuff(const std::function<void()>& initTimer) {
  if (BuffTime < 0) {
    IsPause = true;
  } else {
    // The timer may complete inside initTimer, and UpdateStatus reaches End only from Used, so the
    // status must be Used beforehand.
    CurrentStatus = eStatus::Used;
    initTimer();
    // With 0 seconds left, OnCompleteTimer has already set End and reported the slot. Going on
    // would reset it to Empty and then to Used, and the ended perfume would look worn.
    if (CurrentStatus == eStatus::End) {
      UpdateInfo();
      return;
    }
    // Back to Empty so that the UpdateStatus below decides: an item id of 1 or more becomes Used,
    // an id of 0 stays Empty.
    CurrentStatus = eStatus::Empty;
  }
  UpdateInfo();
  UpdateStatus();
}

// Moves at most one step per call, Empty to Used or Used to End. End and RemoveByClient stay until
// Init or SetByDB resets the slot.
void CDPerfumeSlot::UpdateStatus() {
  switch (CurrentStatus) {
    case eStatus::Used:
      if (BuffTime >= 0 && RealRemainSeconds() <= 0) CurrentStatus = eStatus::End;
      break;
    case eStatus::Empty:
      if (ItemId >= 1) CurrentStatus = eStatus::Used;
      break;
    default:
      break;
  }
}

void CDPerfumeSlot::OnCompleteTimer() {
  if (IsUnlimited()) return;
  CDTimer::OnCompleteTimer();
  UpdateStatus();
  // The item must be on the list before the check runs, because CheckExpired reads that list.
  // Stand-alone slots have no callbacks, hence the tests.
  if (AddExpiredFunc) AddExpiredFunc(ItemId, SlotIndex);
  if (CheckExpiredFunc) CheckExpiredFunc();
}

// ---- The slots

CDPerfume::CDPerfume() {
  for (int32_t i = 0; i < PERFUME_SLOT_MAX; ++i) {
    auto slot = std::make_shared<CDPerfumeSlot>();
    slot->SlotIndex = i;
    // Both callbacks capture this, so a slot held elsewhere must not complete its timer after this
    // object is gone.
    slot->AddExpiredFunc = [this](int32_t itemId, int32_t index) { AddExpiredPerfumeItem(itemId, index); };
    slot->CheckExpiredFunc = [this] { CheckExpired(); };
    PerfumeSlots[static_cast<size_t>(i)] = std::move(slot);
  }
}

void CDPerfume::SetByDB(const proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>>& buffs) {
  // A missing map leaves the slots as they are, whereas an empty map goes through Fill and clears
  // them all.
  if (!buffs) return Fill(nullptr);
  std::vector<FillEntry> entries;
  for (const auto& [key, record] : *buffs) {
    if (!record) continue;
    // The raw pointer may be captured because Fill runs the entries before this call returns,
    // while the map still holds the records.
    const UserItemConsumingBuff* buff = record.get();
    entries.push_back({buff->itemId, buff->isDisplayExpired, [buff](CDPerfumeSlot& slot) { slot.SetByDB(buff); }});
  }
  Fill(&entries);
}

void CDPerfume::Fill(const std::vector<FillEntry>* entries) {
  // Cleared before the slots are filled, since a fill whose time is already over adds its item to
  // this list.
  ExpiredPerfumeItems.clear();
  if (entries) {
    std::vector<int32_t> expired;
    std::array<bool, PERFUME_SLOT_MAX> used{};
    for (const FillEntry& entry : *entries) {
      if (entry.expired) {
        expired.push_back(entry.itemId);
        continue;
      }
      // An item already worn is refreshed in its own slot, so it keeps its index; only a new item
      // looks for a free one.
      CDPerfumeSlot* slot = FindPerfume(entry.itemId);
      if (!slot) slot = GetPerfumeSlot(GetEmptySlot());
      if (!slot) continue;
      used[static_cast<size_t>(slot->SlotIndex)] = true;
      entry.fill(*slot);
    }
    for (int32_t i = 0; i < PERFUME_SLOT_MAX; ++i)
      if (!used[static_cast<size_t>(i)]) PerfumeSlots[static_cast<size_t>(i)]->Init();
    // Expired records take the free slots in order; beyond them they name no slot.
    std::vector<int32_t> free;
    for (int32_t i = 0; i < PERFUME_SLOT_MAX; ++i) {
      const auto status = PerfumeSlots[static_cast<size_t>(i)]->CurrentStatus;
      if (status == CDPerfumeSlot::eStatus::Empty || status == CDPerfumeSlot::eStatus::RemoveByClient)
        free.push_back(i);
    }
    // If only slot 0 is taken, free is {1, 2}: three expired items get the indexes 1, 2 and -1.
    for (size_t k = 0; k < expired.size(); ++k)
      AddExpiredPerfumeItem(expired[k], k < free.size() ? free[k] : -1);
    SetIsEmptyPerfume(std::none_of(used.begin(), used.end(), [](bool u) { return u; }));
  }
  CheckExpired();
}

// Items that expired before this call have waited in the list; the check here picks them up.
void CDPerfume::Init() {
  EnableCheckExpired = true;
  CheckExpired();
}

void CDPerfume::CheckExpired() {
  if (EnableCheckExpired && !ExpiredPerfumeItems.empty())
    if (const QmRequestExpiredPerfume& request = ExpiredPerfumeRequestSeam().Get()) request();
  // Passing true forces the display on while notices run; otherwise pending expiries or a worn
  // perfume keep it visible.
  if (NoticeRunning)
    UpdateShowPerfume(true);
  else
    UpdateShowPerfume(!ExpiredPerfumeItems.empty());
}

void CDPerfume::NoticeExpired() {
  if (!EnableCheckExpired || ExpiredPerfumeItems.empty()) return;
  for (const ExpiredItem& item : ExpiredPerfumeItems)
    PerfumeNoticeAsk().Raise(item.ItemId, item.SlotIndex);
  ExpiredPerfumeItems.clear();
}

// One entry per item id, and the first slot index wins, so an item reported by its countdown is
// not listed again by a record.
void CDPerfume::AddExpiredPerfumeItem(int32_t itemId, int32_t slotIndex) {
  for (const ExpiredItem& item : ExpiredPerfumeItems)
    if (item.ItemId == itemId) return;
  ExpiredPerfumeItems.push_back({itemId, slotIndex});
}

void CDPerfume::UpdateShowPerfume(bool isUpdateNotice) { SetIsShowPerfume(isUpdateNotice || !IsEmptyPerfume()); }

int32_t CDPerfume::GetEmptySlot() const {
  for (const auto& slot : PerfumeSlots)
    if (slot->CurrentStatus == CDPerfumeSlot::eStatus::Empty ||
        slot->CurrentStatus == CDPerfumeSlot::eStatus::RemoveByClient)
      return slot->SlotIndex;
  return -1;
}

// Matches on the id alone, whatever the status, so an ended perfume is still found.
CDPerfumeSlot* CDPerfume::FindPerfume(int32_t itemId) const {
  for (const auto& slot : PerfumeSlots)
    if (slot->ItemId == itemId) return slot.get();
  return nullptr;
}

// The range check lets callers pass on the -1 of GetEmptySlot or of an unset SelectedIndex and get
// null.
CDPerfumeSlot* CDPerfume::GetPerfumeSlot(int32_t index) const {
  if (index < 0 || index >= PERFUME_SLOT_MAX) return nullptr;
  return PerfumeSlots[static_cast<size_t>(index)].get();
}

// Counts enabled slots, not statuses: a perfume that ended still fills its slot here until the
// slot is cleared.
bool CDPerfume::IsFullSlot() const {
  return std::count_if(PerfumeSlots.begin(), PerfumeSlots.end(), [](const auto& s) { return s->IsEnable(); }) >=
         PERFUME_SLOT_MAX;
}

bool CDPerfume::IsSameGroup(int32_t groupId, CDPerfumeSlot** sameSlot) const {
  for (const auto& slot : PerfumeSlots) {
    if (slot->IsEnable() && slot->GroupId == groupId) {
      if (sameSlot) *sameSlot = slot.get();
      return true;
    }
  }
  if (sameSlot) *sameSlot = nullptr;
  return false;
}

void CDPerfume::SelectSlot(int32_t index) {
  SelectedIndex = index;
  CDPerfumeSlot* slot = Current();
  if (!slot) return;
  SetSelectedPerfumeName(slot->Name());
  // Only the unlimited text is set here, as it never changes; a timed perfume gets its text from
  // UpdateTimeText.
  if (slot->IsUnlimited()) SetSelectedPerfumeTimeText(QmNeighbourServices::GameString(kUnlimitedText));
}

void CDPerfume::UpdateTimeText() {
  CDPerfumeSlot* slot = Current();
  if (!slot || slot->IsUnlimited()) return;
  slot->UpdateTimeText();
  SetSelectedPerfumeTimeText(slot->RemainTimeText());
}

std::vector<int32_t> CDPerfume::GetBuffValues(Ref_BuffDesc buffDesc) const {
  std::vector<int32_t> values;
  for (const auto& slot : PerfumeSlots) {
    // A perfume whose countdown ended gives nothing, even before the next fill clears it.
    if (!slot->IsBuffRunning()) continue;
    const auto buffs = QmUtil::GetItemBuffValues(slot->ItemData());
    if (auto it = buffs.find(buffDesc); it != buffs.end())
      values.insert(values.end(), it->second.begin(), it->second.end());
  }
  return values;
}

int32_t CDPerfume::GetBuffValue(Ref_BuffDesc buffDesc) const {
  int32_t sum = 0;
  for (int32_t value : GetBuffValues(buffDesc)) sum += value;
  return sum;
}

std::vector<int32_t> CDPerfume::GetItemIDList() const {
  std::vector<int32_t> ids;
  for (const auto& slot : PerfumeSlots)
    if (slot->CurrentStatus == CDPerfumeSlot::eStatus::Used) ids.push_back(slot->ItemId);
  return ids;
}

// Appends to the caller's list without clearing it.
void CDPerfume::GetEffectBuffItemIDList(std::vector<int32_t>& list) const {
  for (const auto& slot : PerfumeSlots)
    if (slot->CurrentStatus == CDPerfumeSlot::eStatus::Used && slot->IsEffectBuff()) list.push_back(slot->ItemId);
}

// ---- The windows' contexts

CDPerfumeChange* CDPerfumeChange::Get() { return QmContextSingleton<CDPerfumeChange>::Get(); }

// The selection is dropped even without a row; the change name and icon then keep their values.
void CDPerfumeChange::InitChangeData(const DBC_ItemData* row) {
  SetIsSelected(false);
  if (!row) return;
  SetChangeName(row->Name());
  SetChangeIconId(row->IconId());
}

void CDPerfumeChange::SetSelectedData(const DBC_ItemData* row) {
  if (!row) return;
  SetIsSelected(true);
  SetSelectedName(row->Name());
  SetSelectedIconId(row->IconId());
}

CDPerfumeNoticeData* CDPerfumeNoticeData::Get() { return QmContextSingleton<CDPerfumeNoticeData>::Get(); }

void CDPerfumeNoticeData::InitData(const DBC_ItemData* row) {
  // A missing row clears both values, so the notice does not go on showing the previous perfume.
  SetItemName(row ? std::optional<std::string>(row->Name()) : std::string());
  SetItemIconId(row ? std::optional<std::string>(row->IconId()) : std::string());
}
