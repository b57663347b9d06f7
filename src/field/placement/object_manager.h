#pragma once
// The registry of the placed objects of the loaded field, keyed by the records' client keys (in
// insertion order), with the field type and its flags, the wandering locks, and the edit session:
// one object attached at a time, dragged tile by tile, flipped, kept, cancelled or saved.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "context/field/qm_field_world.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/routine.h"
#include "field/placement/qm_placement_object.h"

class CDField;
class QmFieldTileMgr;
class CDFieldObject;
class CDInventoryItem;
namespace rt {
class Material;
}
namespace Quenmar::GameData {
class DBC_ItemData;
}

enum class eQmWanderingLock : int32_t {
  None = 0,
  EditMode = 1,
  ShopMain = 2,
  ShopEdit = 4,
  FlatMode = 8,
  UIPerformance = 16,
  LowSpec = 32,
};

enum class QmObjectType : int32_t { FARMING = 0, CRAFTING = 1, FOOD = 2, DECO = 3, FURNITURE = 4, MAX = 5 };

class ObjectManager : public rt::Component {
 public:
  static ObjectManager* instance() { return sInstance; }
  // The global reset forgets the instance (its object may outlive a test).
  static void ForgetInstance() { sInstance = nullptr; }

  // ---- Field type and its flags
  FieldType CurFieldType() const { return m_CurFieldType; }
  void SetCurFieldType(FieldType type);
  bool InRoom() const { return m_CurFieldType == FieldType::Room; }
  bool UseRoomEditMode() const { return m_CurFieldType == FieldType::Room || m_CurFieldType == FieldType::Dovrel; }
  bool UseDecoPenalty() const { return m_CurFieldType == FieldType::Dovrel; }
  bool UseSummonNpc() const { return UseRoomEditMode(); }
  bool isFriendHome() const { return m_CurFieldType == FieldType::FriendHome; }
  bool isSquare() const { return m_CurFieldType == FieldType::Square; }

  bool isEditMode = false;
  bool selectedFurniture = false;
  int64_t tempObjectClientKey = 0;
  ViewModeType CurrentViewMode = ViewModeType::NORMAL;
  // A registry switched to the mode (told before its objects change), to the view-mode window.
  static rt::Sink<void(ViewModeType mode)> OnViewModeSwitched();
  bool IgnoreTimer = false;
  bool isShowTimer = false;
  bool isSkinEditMode = false;
  // The skin edit: placed furniture fades to half so walls and floors show through, and back.
  void SetEditSkinMode();
  void EndEditSkinMode();
  rt::Vector3 mouseDownScreenPoint;
  std::string attachedObjectName;
  rt::Color SystemColor_Possible = rt::Color::Black();
  rt::Color SystemColor_Impossible = rt::Color::Black();
  // The edit area's "stands where it may not" flag.
  bool isItemOnImpossible = false;
  // The outlines' line material.
  std::shared_ptr<rt::Material> lineMat;

  // ---- Flat colours (the flat-colour table; black without a matching row)
  static rt::Color GetSystemTileColor(int32_t systemType);
  static rt::Color GetFlatTileColor(const Quenmar::GameData::DBC_ItemData& item);
  static rt::Color GetFlatTileOutLineColor(const Quenmar::GameData::DBC_ItemData& item);
  // A colour of 8-bit components (each divided by 255).
  static rt::Color ConvertColor(int32_t r, int32_t g, int32_t b, int32_t a);

  // ---- Registry
  void AddFurniture(const std::shared_ptr<CDFieldObject>& record, bool isAttatchObject, bool immediateUpdateStatus);
  bool AddFurnitureToDic(int64_t clientKey, QmPlacementObject* object, bool immediateUpdateStatus);
  void RemoveFurniture(const std::shared_ptr<CDFieldObject>& record, bool immediateUpdateStatus);
  bool RemoveFurniture(int64_t clientKey, bool immediateUpdateStatus);
  bool RemoveFurniture(QmPlacementObject* object, bool immediateUpdateStatus);
  bool RemoveAll_UniqueKeyZeroFurniture(bool immediateUpdateStatus);
  bool IsHaveFurnitureByClientKey(int64_t clientKey) const;
  bool IsHaveFurnitureByFieldObjectUniqueKey(int64_t uniqueKey) const;
  QmPlacementObject* GetFurnitureByClientKey(int64_t clientKey) const;
  // Unsaved objects all carry unique key 0, so 0 (or below) finds none.
  QmPlacementObject* GetFurnitureByFieldObjectUniqueKey(int64_t uniqueKey) const;
  std::vector<QmPlacementObject*> GetFurnituresByItemId(int32_t itemId) const;
  std::vector<QmPlacementObject*> GetFarmItemById(int32_t farmId) const;
  int32_t GetItemCount(int32_t itemId) const;
  QmPlacementObject* GetCraftObject(int32_t craftKind) const;
  // A snapshot in registry order.
  std::vector<QmPlacementObject*> furnitures() const;
  int32_t Count() const { return furnitureDic.Count(); }
  bool ChangeClientKey(int64_t currentKey, int64_t newKey);
  QmPlacementObject* ApplyContextDataByClientKey(int64_t clientKey, const std::shared_ptr<CDFieldObject>& record,
                                                 bool registerTk2dMaterialInfo);
  QmPlacementObject* ApplyContextDataByFieldObjectUniqueKey(int64_t uniqueKey, const std::shared_ptr<CDFieldObject>& record,
                                                            bool registerTk2dMaterialInfo);
  QmPlacementObject* ApplyContextData(QmPlacementObject* object, const std::shared_ptr<CDFieldObject>& record,
                                      bool registerTk2dMaterialInfo);
  void ClearAllObject();
  void ResetField();
  // Rebuilds the field around the edit mode: the field build is queued as the next step.
  void SettingRoom(const std::shared_ptr<CDField>& field, bool isEditMode, bool dynamicIsFirstSet, bool isEditField);
  static int32_t SettingRoomOptions(const CDField* field, bool isEditMode, bool dynamicIsFirstSet);
  void SetObjectActiveAll(bool active);
  // The field's zones take their skin data again (the skin manager loads the wall and floor
  // pictures); in the edit mode the shown skin slots are made again over them.
  void SetRoomSkinItems(const std::shared_ptr<CDField>& field, bool isEditMode);
  // The open zones of the player's home whose floor or wall skin is the item.
  int32_t GetUsingSkinItemCount(int32_t itemId) const;
  // Each collect spot takes its zone's lock and, unless its harvest is still showing and that is
  // asked to be left alone, the look of its farm.
  void SettingCollectFarmsVisible(const std::shared_ptr<CDField>& field, QmFieldTileMgr* tiles,
                                  bool ignoreHarvestDirection);
  // While an ampoule is dragged: the crops of the selected crop's farm that can take it are shown
  // whole, mines whose farm has no ampoule get the no-target balloon, other produce is dimmed.
  void SetFamingAmpouleMode(int32_t ampouleItemId, QmPlacementObject* selected);
  // The looks of the view mode back, and the no-target balloons gone.
  void EndFarmingAmpouleMode();

  // ---- Wandering locks
  int32_t FieldObjectWanderingLock() const { return m_WanderingLock; }
  void SetWanderingLock(int32_t bits, bool on);

  // ---- Edit session
  QmPlacementObject* attachObject() const;
  void SetattachObject(QmPlacementObject* object);
  // An edit of an inventory item to place or of a placed record (either may be none).
  void SetEditMode(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record, bool on,
                   bool callFocusEdit);
  void EditModeStart();
  void EditModeComplete();
  void SetAttatchObject(QmPlacementObject* object);
  void ClearAttatchObject();
  void FlipAttatchObject();
  bool EditCancel();
  bool ItemKeep();
  bool SaveEditPosition(bool attachObjectClear);
  void AllEditComplete();
  void OnDrag(float dx, float dy);
  void OnMouseDown();
  void AutoSetting_Wall_FrontSide();
  static bool CheckShowline(int32_t a, int32_t b);
  // The hold timer over a pressed object (or a point); closeTimer stops it when it is shown.
  void showTimer(QmPlacementObject* object);
  void showTimer(int layer, rt::Vector3 worldPoint, float showSeconds, float coolSeconds);
  void closeTimer();

  // Outlines around every shown object that shares a surface with the attached one (its own hidden).
  void SetOutlines();
  // Every placed object's outline hidden, in registry order.
  void HideOutlines();

  // ---- View modes
  void SetViewMode(ViewModeType button);
  void SetViewMode_Normal();
  void SetViewMode_Carpet();
  void SetViewMode_Flat();

  // ---- Position checks
  bool CheckPositionCorrect(QmPlacementObject* object, QmObjectType kind);
  int32_t CalculateWrongPositionPenalty(QmPlacementObject* object);
  void CheckWorngPosition(bool edit);
  // Counts the wrongly placed objects and, when there are any, waits for the player's answer:
  // the result is true only for OK (and with nothing wrong).
  static rt::Routine CheckPostionEveryObject(rt::Ref<ObjectManager> self, std::shared_ptr<bool> result);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyViewModeTo(QmPlacementObject* object, ViewModeType mode);
  // The edit arrows turned for the object's place and real flip.
  static void TurnEditArrows(QmPlacementObject& object);
  // A template that failed inside AddFurniture: logged, and reported in live play.
  void ReportAddFurnitureFailure(const CDFieldObject& record, const std::string& reason);

  static inline ObjectManager* sInstance = nullptr;
  FieldType m_CurFieldType = FieldType::Dovrel;
  int32_t m_WanderingLock = 0;
  rt::Ref<QmPlacementObject> mAttachObject;
  rt::OrderedMap<int64_t, rt::Ref<QmPlacementObject>> furnitureDic;
  // The live objects of furnitureDic in its order, kept while the dictionary is unchanged and no
  // component died since (rt::ComponentDeaths): the save and the edit ask for the list several
  // times, and each handle's life record is a miss.
  mutable std::vector<QmPlacementObject*> liveKept_;
  mutable uint64_t liveKeptDeaths_ = 0;
  mutable bool liveKeptHolds_ = false;
};
