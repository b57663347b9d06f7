#pragma once
// The taming field: its manager fills the forest's collection tiles with wild objects chosen at
// random from its list when the scene starts, and a taming object sends the player's character
// to its action spot when tapped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/objects/qm_field_object.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"

class IQmSpotCharacter;
class QmPlacementObject;

// The player's own character as a spot sees it; none without one (waits for "characters").
using QmMySpotCharacter = std::function<std::shared_ptr<IQmSpotCharacter>()>;
rt::Seam<QmMySpotCharacter>& MySpotCharacterSeam();

// The taming scene takes the tapped spot's background picture (its name; empty for the default
// one) before the character walks there (waits for "windows").
using QmTamingCutScene = std::function<void(const std::string& cutSceneName)>;
rt::Seam<QmTamingCutScene>& TamingCutSceneSeam();

class QmFieldTamingMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmFieldTamingMgr);
  static constexpr int32_t kWildItemIds[2] = {2800, 2801};
  static constexpr int32_t kWildFarmId = 802;

  std::vector<std::string> m_tamingObjects;
  int32_t m_maxCount = 0;

  // The wild objects placed when the scene started (tests read them).
  const std::vector<rt::Ref<QmPlacementObject>>& Placed() const { return placed_; }

 protected:
  void Start() override;

 private:
  std::vector<rt::Ref<QmPlacementObject>> placed_;
};

class QmFieldTamingObject : public QmFieldObject {
 public:
  RT_DESCRIBED(QmFieldTamingObject);
  int32_t m_baseTileCoord_X = 0;
  int32_t m_baseTileCoord_Y = 0;
  // The background picture of the taming scene this spot opens; empty for the default one.
  std::string m_cutSceneName;

  QmFieldActionCtrl* ActionCtrl() const { return m_actionCtrl.Get(); }
  void SetPositionByCoord(int32_t x, int32_t y);
  // The own character walks to the nearest free tile around the object and acts at its spot
  // there; with no free tile around, it stays and shows it cannot go. Always handled.
  bool OnReleaseObject(bool isCancel) override;

 protected:
  void Awake() override;

 private:
  rt::Ref<QmFieldActionCtrl> m_actionCtrl;
};
