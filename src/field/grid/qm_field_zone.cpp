/*
 * Tests a visibility group's conditions against the current zone states and answers which zones
 * they name. Conditions and their entries must all hold, so an empty list counts as met.
 */
#include "field/grid/qm_field_zone.h"

bool QmFieldVisible::IsConditionOk(const std::map<int32_t, QmFieldZone*>& zones) const {
  for (const auto& condition : ConditionList) {
    for (const auto& entry : condition.ZoneStateList) {
      auto it = zones.find(entry.ZoneID);
      if (it == zones.end() || !it->second) return false;
      // States are compared as bits: sharing one bit with the wanted state is enough.
      if ((static_cast<int32_t>(it->second->CurrentState) & static_cast<int32_t>(entry.ZoneState)) == 0) return false;
    }
  }
  return true;
}

int32_t QmFieldVisible::GetUniqueZoneID() const {
  if (ConditionList.size() != 1 || ConditionList[0].ZoneStateList.size() != 1) return -1;
  const auto& entry = ConditionList[0].ZoneStateList[0];
  // Equality, not a bit test: a wider state mask gives -1.
  return entry.ZoneState == eQmZoneState::Opened ? entry.ZoneID : -1;
}

bool QmFieldVisible::IsHaveZoneIDInCondition(int32_t zoneId) const {
  for (const auto& condition : ConditionList)
    for (const auto& entry : condition.ZoneStateList)
      if (entry.ZoneID == zoneId) return true;
  return false;
}

int32_t QmFieldVisible::ConditionZoneCount() const {
  int32_t count = 0;
  for (const auto& condition : ConditionList) count += static_cast<int32_t>(condition.ZoneStateList.size());
  return count;
}
