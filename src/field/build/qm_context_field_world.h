#pragma once
// The field world's answer to the contexts' set-up requests: a change of the home's records
// becomes a field set-up or zone-state step run next on the main task group, so what the
// server (or the local mode) changed shows on the field.

#include <memory>

#include "context/context_neighbours.h"

struct QmFieldChangeSet;

class QmContextFieldWorld final : public IQmContextFieldWorld {
 public:
  void QueueSettingField(CDField* field, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) override;
  void QueueSettingZoneState(CDField* field, std::vector<int64_t> zones) override;
  void QueueSettingFieldLocal(CDField* field, const QmPacketFieldModifiedInfo& info) override;

  // The change sets the steps are made with (tests read them).
  static QmFieldChangeSet ChangeSetOf(const ModifiedInfo<int64_t, UserFieldObject>& objects);
  static QmFieldChangeSet ChangeSetOf(const QmPacketFieldModifiedInfo& info);
};
