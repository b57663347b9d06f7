#pragma once
// Where the profile's expedition and season records go on to: the air balloon's and the voyage's
// contexts, which stand above the player's core. The fallback keeps them in the profile only.

#include <memory>

#include "runtime/base/seam.h"

struct UserHabExpedition;
struct UserHabSeasonRecord;
struct UserVoyExpedition;
struct UserVoySeasonRecord;

class IQmExpeditionRecords {
 public:
  virtual ~IQmExpeditionRecords() = default;
  virtual void SetHabExpedition(std::shared_ptr<UserHabExpedition> record) = 0;
  virtual void SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record) = 0;
  virtual void SetVoyExpedition(std::shared_ptr<UserVoyExpedition> record) = 0;
  virtual void SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record) = 0;
};

class QmNoExpeditionRecords : public IQmExpeditionRecords, public rt::SeamFallback {
 public:
  void SetHabExpedition(std::shared_ptr<UserHabExpedition>) override {}
  void SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord>) override {}
  void SetVoyExpedition(std::shared_ptr<UserVoyExpedition>) override {}
  void SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord>) override {}
};

rt::Seam<IQmExpeditionRecords>& ExpeditionRecordsSeam();
