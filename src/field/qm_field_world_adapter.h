#pragma once
// The home contexts' view of the field world, answered from the loaded field's tile manager:
// its zones and their areas, the registered field objects, and a moving object's tile and flip
// with the backup the edit mode keeps. The object registry's answers (field type, timers, the
// edit-mode objects) come with the room objects and keep the contexts' defaults here.

#include <memory>
#include <vector>

#include "context/field/qm_field_world.h"

class QmFieldArea;

class QmFieldWorldAdapter : public QmNoFieldWorld {
 public:
  QmFieldWorldAdapter();
  ~QmFieldWorldAdapter() override;
  bool HasObjectManager() const override { return false; }
  bool IgnoreTimer() const override { return false; }
  bool IsFriendHome() const override { return false; }
  bool IsSquare() const override { return false; }
  std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t zoneId) override;
  bool HasFieldZone(int32_t zoneId) const override;
  bool IsExistCraftingObject(int32_t itemGroupId, int32_t grade) const override;
  std::vector<QmFieldFurniture> Furnitures() const override;
  QmFieldTileState CurrentTile(rt::Object* object) const override;
  void BackupDynamic(rt::Object* object) override;
  QmFieldTileState RestoreDynamic(rt::Object* object) override;

 private:
  class AreaView;
  std::vector<std::unique_ptr<AreaView>> views_;
};
