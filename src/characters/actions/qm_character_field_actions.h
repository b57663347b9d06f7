#pragma once
// A character handler's field actions: attached to an action spot, farming or eating at a placed
// object (in a friend's home the visited friend joins as a mirror image), standing at an NPC's
// action position, and leaving the room through its exit spots. A walk (any status but the
// furniture and farming actions) ends the spot attachment and the farming target.
// The attachment, the farming target, the status rule and the room exits are in
// qm_character_field_actions.cpp, which the movement reads; the actions that pose the body
// (farming, eating, an NPC's action position, a seat) use the movement and are in
// qm_character_field_actions_poses.cpp.

#include <cstdint>
#include <memory>
#include <string>

#include "field/depth/qm_field_depth_trigger.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class IQmCharacterActionSpot;
class QmObjectChar;
class QmObjectHandler;

// A placed object characters farm or eat at (the room objects fill it).
class IQmCharacterActionObject {
 public:
  virtual ~IQmCharacterActionObject() = default;
  virtual rt::Vector3 WorldPosition() const = 0;
  // The drawable whose floor area the characters stand around; none without one.
  virtual QmFieldDepthChecker* AreaObject() const = 0;
  // Its item is a reserve-use farm: the farmer stands on its computed tile.
  virtual bool IsReserveUseItem() const = 0;
  // Its farming characters stand in a row rather than facing across it.
  virtual bool IsFarmingActionRowStand() const = 0;
  virtual void AddFarmingActionChar(QmObjectChar* body) = 0;
  virtual void RemoveFarmingActionChar(QmObjectChar* body) = 0;
};

// The room's three exit spots (the field world's action spots fill them).
class IQmRoomOutSpots {
 public:
  virtual ~IQmRoomOutSpots() = default;
  enum class eActionType : int32_t { RoomOut_Host = 2, RoomOut_Guest = 3, RoomOut_Npc = 4 };
  // None while that exit does not exist.
  virtual std::shared_ptr<IQmCharacterActionSpot> RoomOut(eActionType kind) const = 0;
};
rt::Seam<IQmRoomOutSpots>& RoomOutSpotsSeam();

class QmCharacterFieldActions {
 public:
  using SpotPtr = std::shared_ptr<IQmCharacterActionSpot>;
  using eStatus = QmFieldDepthTrigger::eStatus;

  explicit QmCharacterFieldActions(QmObjectHandler& handler) : handler_(handler) {}

  // The spot the character is attached to; the spot's own link is kept in step.
  SpotPtr DoAttachTargetCtrl() const { return attached_; }
  void SetDoAttachTargetCtrl(const SpotPtr& spot);
  // The object the body farms at; writing another one moves the body between their farmers.
  const std::shared_ptr<IQmCharacterActionObject>& FarmingTargetPlacementObject() const { return farming_; }
  void SetFarmingTargetPlacementObject(const std::shared_ptr<IQmCharacterActionObject>& object);

  // Called by the body before its new status is stored.
  void OnFieldDepthTriggerStatusChanged(eStatus previous, eStatus next);

  bool FarmingAction(const std::shared_ptr<IQmCharacterActionObject>& object, const std::string& stateName,
                     bool useActionPos, const std::string& sortingLayerName, int32_t sortingOrder, bool force,
                     const std::string& attachedSkin, rt::Vector3 actionPos, QmObjectHandler* mirror);
  bool FoodAction(const std::shared_ptr<IQmCharacterActionObject>& object, const std::string& stateName, bool force,
                  const std::string& attachedSkin, QmObjectHandler* mirror);
  // An NPC stands at its action position (or at the NPC object) in its state.
  bool MoveToActionPos(rt::Vector3 npcObjectPos, const std::string& stateName, const rt::Vector3* actionPos,
                       const std::string& sortingLayerName, int32_t sortingOrder, bool force,
                       const std::string& attachedSkin);
  void Attach(const SpotPtr& spot);
  void SetRoomOut(IQmRoomOutSpots::eActionType kind);

 private:
  // The body's tile from the handler's position, then the nearest walkable one within 5 rings.
  TileCoord PlaceTileFromPosition(QmObjectHandler& handler, QmObjectChar& body);
  static void StartState(QmObjectChar& body, const std::string& stateName,
                         const std::string& attachedSkin, int32_t playType, bool force);

  QmObjectHandler& handler_;
  // Held: the character owns its side of the link (the spot holds the handler weakly).
  std::shared_ptr<IQmCharacterActionSpot> attached_;
  // Held while farming, as the attached spot is.
  std::shared_ptr<IQmCharacterActionObject> farming_;
};
