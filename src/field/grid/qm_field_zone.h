#pragma once
// Zones of the field template (opened by the player over time) and visibility groups, which show
// the objects under them by the zones' states.

#include <map>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"

class QmFieldArea;

struct QmFieldConditionZoneState {
  RT_DESCRIBED(QmFieldConditionZoneState);
  int32_t ZoneID = 0;
  eQmZoneState ZoneState = eQmZoneState::Opened;
};

struct QmFieldConditionData {
  RT_DESCRIBED(QmFieldConditionData);
  std::vector<QmFieldConditionZoneState> ZoneStateList;
};

class QmFieldZone : public rt::Component {
 public:
  RT_DESCRIBED(QmFieldZone);
  enum class eKind : int32_t { ToggleActive = 0, ColorTint = 1 };

  QmFieldZone() { ++sMadeOrGone; }
  ~QmFieldZone() override { ++sMadeOrGone; }
  // Moves whenever a zone or a visibility group is made or destroyed: an area's kept control
  // zone is looked up again after it.
  static inline uint64_t sMadeOrGone = 0;

  int32_t ZoneID = 0;
  eQmZoneState PresetState = eQmZoneState::Closed;
  eQmZoneState CurrentState = eQmZoneState::Closed;
  eKind DefaultFieldObject_VisibleKind = eKind::ToggleActive;
  rt::Color DefaultFieldObject_VisibleColorTrue = rt::Color::White();
  rt::Color DefaultFieldObject_VisibleColorFalse{1, 1, 1, 0.5f};
  std::vector<QmFieldArea*> MyAreaList;

  bool IsOpened() const { return CurrentState == eQmZoneState::Opened; }
  // The first listed area of the kind (defined with the area, whose record it reads).
  QmFieldArea* GetFieldArea(eQmFieldAreaKind kind) const;

 protected:
  void Awake() override { CurrentState = PresetState; }
};

class QmFieldVisible : public rt::Component {
 public:
  RT_DESCRIBED(QmFieldVisible);
  using eKind = QmFieldZone::eKind;
  QmFieldVisible() { ++QmFieldZone::sMadeOrGone; }
  ~QmFieldVisible() override { ++QmFieldZone::sMadeOrGone; }

  std::vector<QmFieldConditionData> ConditionList;
  eKind DisplayKind = eKind::ToggleActive;
  rt::Color ColorTrue = rt::Color::White();
  rt::Color ColorFalse{0.5f, 0.5f, 0.5f, 1};
  bool mIsVisible = true;

  bool IsConditionOk(const std::map<int32_t, QmFieldZone*>& zones) const;
  // The zone of a group made of one condition asking one zone to be exactly open; else -1.
  int32_t GetUniqueZoneID() const;
  bool IsHaveZoneIDInCondition(int32_t zoneId) const;
  int32_t ConditionZoneCount() const;
};
