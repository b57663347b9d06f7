#pragma once
// The local user's perfume slots, one per buff group.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBPerfumeSlot : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPerfumeSlot);
  int32_t ItemId = 0;
  int32_t GroupId = 0;
  int32_t BuffTime = 0;  // seconds; below 0 = unlimited
  rt::DateTime StartTime = rt::DateTime::MinValue;
  rt::DateTime EndTime = rt::DateTime::MinValue;
  bool IsExpired = false;

  // Seconds from the game clock's now to EndTime, never below 0.
  float RemainSeconds() const;
  bool IsUnlimited() const { return BuffTime < 0; }
  // Filled from the item row: its group and buff time, running from now (unlimited: no times).
  void SetInfo(int32_t itemId, int32_t groupId, int32_t buffTime);
};

struct QmDBPerfume : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPerfume);
  std::map<int32_t, std::shared_ptr<QmDBPerfumeSlot>> Slots;  // by buff item group id

  // The values the running slots' items give for a buff kind, and their sum. A slot whose time
  // ran out gives nothing even before a refresh marks it expired.
  std::vector<int32_t> GetBuffValues(int32_t buffDesc) const;
  int32_t GetBuffValue(int32_t buffDesc) const;

  // Result codes of the perfume replies.
  enum eResult : int32_t { Success = 0, UnDefinedError = 1, NotPerfumeItem = 2 };

  // The group of the first slot holding the item (0 and false when none does).
  bool TryGetGroupId(int32_t itemId, int32_t& groupId) const;
  // Fills the slot of the item's group (replacing what it held) after the slot of the perfume
  // to replace is emptied. An item without a row changes nothing.
  int32_t UsePerfume(int32_t itemId, int32_t replaceItemId);
  int32_t RemovePerfume(int32_t itemId);
  // Removes the limited slots marked expired.
  int32_t ExpiredPerfume();
};
