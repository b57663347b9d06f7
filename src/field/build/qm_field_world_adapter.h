#pragma once
// The home contexts' view of the field world, answered from the loaded field's tile manager:
// its zones and their areas, the registered field objects, and a moving object's tile and flip
// with the backup the edit mode keeps; the object registry's answers: the field type and its
// flags, the timers, the placed objects, their spots' modes and animations, the mailbox and the
// edit session; the visiting avatars; and the NPCs through the field's NPC seam.

#include <memory>
#include <vector>

#include "context/field/qm_field_world.h"

class QmFieldArea;

class QmFieldWorldAdapter : public IQmFieldWorld {
 public:
  QmFieldWorldAdapter();
  ~QmFieldWorldAdapter() override;
  bool HasObjectManager() const override;
  bool HasPendingSkinMoves() const override;
  void AddInvenToSellList(int64_t itemClientKey, int32_t itemId, int32_t count, int32_t unitPrice) override;
  bool IgnoreTimer() const override;
  bool IsFriendHome() const override;
  bool IsSquare() const override;
  FieldType CurFieldType() const override;
  bool IsEditMode() const override;
  bool InRoom() const override;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override;
  void GetSaveData(rt::Object* placed) override;
  void RemoveFurniture(rt::Object* placed, const std::shared_ptr<CDFieldObject>& object, bool flag) override;
  void SetAttachObject(rt::Object* placed) override;
  bool IsItemOnImpossible() const override;
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t clientKey) const override;
  void EditModeOn(rt::Object* placed) override;
  std::vector<rt::Ref<rt::Object>> PlacedFurnitures() const override;
  bool IsFlip(rt::Object* placed) const override;
  std::optional<std::string> BeginUIMode(rt::Object* placed) const override;
  bool HasSkelAnimControl(rt::Object* placed) const override;
  void SetAniState(rt::Object* placed, const std::string& animation) override;
  std::vector<rt::Ref<rt::Object>> SkeletonAnimations(rt::Object* placed) const override;
  void PlaySlotAnimation(rt::Object* slot, const std::string& animation) override;
  bool HasMailboxObject() const override;
  void PlayMailboxAnimation(const std::string& animation) override;
  bool IsPlaceByUILinkTypeObject(Quenmar::GameData::Ref_UiLinkType link) const override;
  void DespawnAllVisitingAvatars() override;
  bool HasNpcManager() const override;
  void SetSummonNPCActive(bool active, bool refreshBalloon) override;
  void DespawnEveryQuestNPC() override;
  void SetRandomSummonNPCAction(int32_t actionType, float delaySeconds) override;
  std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t zoneId) override;
  bool HasFieldZone(int32_t zoneId) const override;
  bool IsExistCraftingObject(int32_t itemGroupId, int32_t grade) const override;
  bool IsExistUIModeObject(eQmUIMode mode) const override;
  std::vector<QmFieldFurniture> Furnitures() const override;
  QmFieldTileState CurrentTile(rt::Object* object) const override;
  void BackupDynamic(rt::Object* object) override;
  QmFieldTileState RestoreDynamic(rt::Object* object) override;

 private:
  class AreaView;
  std::vector<std::unique_ptr<AreaView>> views_;
};
