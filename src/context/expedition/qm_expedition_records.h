#pragma once
// The expedition contexts' answer to the profile's records: each goes to the air balloon or the
// voyage (made on first use), as the login and every later record fill them.

#include "context/profile/qm_expedition_records.h"

class QmExpeditionRecords final : public IQmExpeditionRecords {
 public:
  void SetHabExpedition(std::shared_ptr<UserHabExpedition> record) override;
  void SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record) override;
  void SetVoyExpedition(std::shared_ptr<UserVoyExpedition> record) override;
  void SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record) override;
};
