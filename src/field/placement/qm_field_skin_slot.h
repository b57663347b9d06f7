#pragma once
// The field side of one zone's skin slot in a room edit: which zone and which of its areas the
// slot stands for, the zone's wall and floor skins as the slot last saw them, where over the
// field it floats and which placement indicator is lit. The skin manager makes, shows, lights
// and refreshes slots through these calls; the slot widget of the home edit windows adds the
// taps on top.

#include <cstdint>
#include <memory>
#include <string>

#include "context/field/qm_field_world.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

class CDSkinItem;
class QmFieldArea;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UIButton;
}

class QmFieldSkinSlot : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmFieldSkinSlot);
  QmFieldSkinSlot();
  ~QmFieldSkinSlot() override;

  // Type_ItemPlaceSkinType.
  static constexpr int32_t kFloorSkin = 1;
  static constexpr int32_t kWallSkin = 2;

  // ---- Template widgets (the indicators may be missing)
  rt::Ref<rt::ui::UIButton> ItemSlot_Wall, ItemSlot_Floor;
  rt::Ref<rt::GameObject> Indicator_Wall, Indicator_Floor;

  // ---- State
  bool Show_Indicator_Wall = false;
  bool Show_Indicator_Floor = false;
  // The slot's copies of the zone's skins; an empty one has Item_ID 0.
  std::shared_ptr<CDSkinItem> skinItem_Wall, skinItem_Floor;
  rt::Ref<QmFieldArea> mArea_Wall, mArea_Floor;
  int32_t MyZoneId = -1;
  int32_t MyZoneUniqueKey = -1;
  // The field point the slot follows; zero until a wall area is bound.
  rt::Vector3 SlotPos{};

  // Binds the slot to its zone and one of the zone's areas (a wall area places the slot).
  void SetArea(int32_t zoneId, QmFieldArea* area);
  // The floor area for Floor, the wall area for Wall (found by zone id when not bound), else none.
  QmFieldArea* GetArea(eQmFieldAreaKind kind);
  // A new copy of the floor (Floor) or wall (Wall) skin, tagged with its kind and the zone's key.
  std::shared_ptr<CDSkinItem> GetSkinItem(eQmFieldAreaKind kind) const;
  void SetActive(bool active);
  void SetDeActive_Indicators();
  void SetActive_Indicator_Wall();
  void SetActive_Indicator_Floor();
  // The icon of a kind's skin: an empty name hides that kind's button. Floor and Wall only.
  virtual void SetSlotIcon(eQmFieldAreaKind kind, int32_t atlasType, const std::string& iconName);
  // The icon last given to a kind (empty while hidden).
  const std::string& SlotIconName(eQmFieldAreaKind kind) const {
    return kind == eQmFieldAreaKind::Wall ? iconWall_ : iconFloor_;
  }
  // The zone's skins of the working field put into the slot and its icons (the first frame's
  // set-up; a zone the working field lacks shows none).
  void SetUpFromField();

 protected:
  void Start() override;

 private:
  void ShowIndicators();
  std::string iconWall_, iconFloor_;
};
