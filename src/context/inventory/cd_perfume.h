#pragma once
// Worn perfumes: three timed slots, at most one perfume per buff group, the perfumes that ran
// out and still have to be reported, and the removal window's values.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/date_time.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/seam.h"
#include "runtime/binding/context.h"

struct UserItemConsumingBuff;
struct QmDBPerfume;
struct QmDBPerfumeSlot;
namespace Quenmar::GameData {
class DBC_ItemData;
enum class Ref_BuffDesc : int32_t;
}  // namespace Quenmar::GameData

// The request layer queues the expired-perfume request unless one is queued already; until it
// answers nothing is sent.
using QmRequestExpiredPerfume = std::function<void()>;
rt::Seam<QmRequestExpiredPerfume>& ExpiredPerfumeRequestSeam();

// One home notice for an expired perfume, asked of the home's top bar by type.
QmWindowAsk<void(int32_t itemId, int32_t slotIndex)>& PerfumeNoticeAsk();

class CDPerfumeSlot : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDPerfumeSlot);
  enum class eStatus : int32_t { Empty = 0, Used = 1, End = 2, RemoveByClient = 3 };
  CDPerfumeSlot() { Init(); }
  // A stand-alone slot for previewing an item's buffs (filled by UpdateInfo).
  explicit CDPerfumeSlot(int32_t itemId);

  int32_t ItemId = 0;
  int32_t GroupId = 0;
  int32_t BuffTime = 0;  // seconds; below 0 = unlimited
  rt::DateTime StartTime = rt::DateTime::MinValue;
  rt::DateTime EndTime = rt::DateTime::MinValue;
  int32_t SlotIndex = -1;
  std::function<void(int32_t, int32_t)> AddExpiredFunc;
  std::function<void()> CheckExpiredFunc;
  eStatus CurrentStatus = eStatus::Empty;
  QM_BINDABLE(PropertyBool, bool, IsEnable)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Name)
  QM_BINDABLE(PropertyString, std::optional<std::string>, IconId)

  bool IsUnlimited() const { return BuffTime < 0; }
  bool IsEffectBuff() const;
  // Holds a perfume whose buff still runs (an ended countdown no longer counts).
  bool IsBuffRunning() const;
  const Quenmar::GameData::DBC_ItemData* ItemData() const;

  void Init();
  void UpdateInfo();
  void SetByDB(const UserItemConsumingBuff* record);
  // The local slot: its own buff time is kept unless the item row names one.
  void SetByDB(const QmDBPerfumeSlot* record);
  void UpdateStatus();
  void OnCompleteTimer() override;

 private:
  // Both fills, once the record's fields are in: a buff without a time pauses, any other starts
  // its countdown through `initTimer` (a slot whose time is over completes at once).
  void StartBuff(const std::function<void()>& initTimer);
};

class CDPerfume : public rt::binding::Context {
 public:
  // The home's expired-perfume notices are still running (the top bar keeps it current).
  bool NoticeRunning = false;
  RT_DESCRIBED_VIRTUAL(CDPerfume);
  static constexpr int32_t PERFUME_SLOT_MAX = 3;
  struct ExpiredItem {
    int32_t ItemId = 0;
    int32_t SlotIndex = -1;
    bool operator==(const ExpiredItem&) const = default;
  };

  CDPerfume();
  std::array<std::shared_ptr<CDPerfumeSlot>, PERFUME_SLOT_MAX> PerfumeSlots;
  int32_t SelectedIndex = -1;
  bool EnableCheckExpired = false;
  std::vector<ExpiredItem> ExpiredPerfumeItems;
  QM_BINDABLE(PropertyString, std::optional<std::string>, SelectedPerfumeName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SelectedPerfumeTimeText)
  QM_BINDABLE(PropertyBool, bool, IsEmptyPerfume, true)
  QM_BINDABLE(PropertyBool, bool, IsShowPerfume)

  // Bindable: the windows' slot buttons show each slot's perfume through these.
  const std::shared_ptr<CDPerfumeSlot>& Slot1() const { return PerfumeSlots[0]; }
  const std::shared_ptr<CDPerfumeSlot>& Slot2() const { return PerfumeSlots[1]; }
  const std::shared_ptr<CDPerfumeSlot>& Slot3() const { return PerfumeSlots[2]; }
  CDPerfumeSlot* Current() const { return GetPerfumeSlot(SelectedIndex); }

  void SetByDB(const proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>>& buffs);
  void SetByDB(const QmDBPerfume* record);
  void Init();
  void CheckExpired();
  void NoticeExpired();
  void AddExpiredPerfumeItem(int32_t itemId, int32_t slotIndex);
  void UpdateShowPerfume(bool isUpdateNotice);

  int32_t GetEmptySlot() const;
  CDPerfumeSlot* FindPerfume(int32_t itemId) const;
  CDPerfumeSlot* GetPerfumeSlot(int32_t index) const;
  CDPerfumeSlot* GetCurrentSlot() const { return Current(); }
  bool IsFullSlot() const;
  bool IsSameGroup(int32_t groupId, CDPerfumeSlot** sameSlot) const;
  void SelectSlot(int32_t index);
  void UpdateTimeText();

  std::vector<int32_t> GetBuffValues(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
  int32_t GetBuffValue(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
  std::vector<int32_t> GetItemIDList() const;
  void GetEffectBuffItemIDList(std::vector<int32_t>& list) const;

 private:
  // One record of either fill: its item, whether it is marked expired, and how it fills a slot.
  struct FillEntry {
    int32_t itemId = 0;
    bool expired = false;
    std::function<void(CDPerfumeSlot&)> fill;
  };
  void Fill(const std::vector<FillEntry>* entries);
};

// The replacement window: which worn perfume a new one replaces.
class CDPerfumeChange : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPerfumeChange);
  static CDPerfumeChange* Get();
  QM_BINDABLE(PropertyBool, bool, IsSelected)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SelectedName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SelectedIconId)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangeName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangeIconId)
  void InitChangeData(const Quenmar::GameData::DBC_ItemData* row);
  void SetSelectedData(const Quenmar::GameData::DBC_ItemData* row);
};

// The home's notice of a perfume that ran out.
class CDPerfumeNoticeData : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPerfumeNoticeData);
  static CDPerfumeNoticeData* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemIconId)
  void InitData(const Quenmar::GameData::DBC_ItemData* row);
};
