#pragma once
// The one link between a character and a placed object it farms or eats at. The object sees a
// character as an IQmFarmingActionChar, which each handler owns (QmObjectHandler::FarmingCharacter);
// the character sees the object as an IQmCharacterActionObject, one per live object for as long as
// anyone holds it, and the character holds the one it farms at. So the object's weak link lives as
// long as the handler, and the character's as long as the farming action.

#include <memory>

#include "field/placement/qm_placed_object_farming.h"

class IQmCharacterActionObject;
class QmObjectHandler;
class QmPlacementObject;

// The characters' view of a placed object: the same object for the same live one.
std::shared_ptr<IQmCharacterActionObject> QmCharacterFarmObjectOf(QmPlacementObject* object);
// The placed object behind a characters' view made here; none for another kind of object.
QmPlacementObject* QmPlacementOf(const IQmCharacterActionObject* object);
// The object's view of a handler (made once per handler, owned by it).
std::shared_ptr<IQmFarmingActionChar> QmMakeFarmingCharacter(QmObjectHandler& handler);

// The player's room character farming and eating at placed objects; on a friend's home the
// visited friend repeats it.
class QmRoomFarmingCharacters final : public IQmFarmingCharacters {
 public:
  bool HasRoomCharacter() const override;
  void FarmingAction(QmPlacementObject& object, const std::string& animation, bool usePosition, rt::Vector3 position,
                     bool force, const std::string& attachedSkin) override;
  void FoodAction(QmPlacementObject& object, const std::string& animation, bool force,
                  const std::string& attachedSkin) override;
};
