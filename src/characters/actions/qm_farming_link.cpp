/*
 * Joins characters and placed objects, which know each other only through interfaces, by one
 * adapter for each direction. A room action wraps the object in a view and hands it to the
 * character's field actions; these call the view's add and remove, which pass the handler's
 * farming character on to the object. Calls from the object travel back through that farming
 * character to the same field actions. Both adapters refer to their target without owning it and
 * test the reference at each use.
 */
#include "characters/actions/qm_farming_link.h"

#include <string>
#include <unordered_map>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "context/home/cd_field_object.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"

namespace {

using Quenmar::GameData::Type_FarmType;

// A view can outlive its object, as a character holds it while farming. Once the object is gone,
// the view reports a zero position, no area and false for both item questions, and adding or
// removing a farmer does nothing.
class PlacedActionObject final : public IQmCharacterActionObject {
 public:
  explicit PlacedActionObject(QmPlacementObject& object) : object_(&object) {}
  QmPlacementObject* Object() const { return object_.Get(); }

  rt::Vector3 WorldPosition() const override {
    QmPlacementObject* object = object_.Get();
    return object ? object->GetTransform()->Position() : rt::Vector3{};
  }
  QmFieldDepthChecker* AreaObject() const override { return object_.Get(); }
  bool IsReserveUseItem() const override {
    QmPlacementObject* object = object_.Get();
    const auto* row = object ? object->dbcItemData() : nullptr;
    // An object without an item row counts as not reserve-use.
    return row && row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE;
  }
  bool IsFarmingActionRowStand() const override {
    QmPlacementObject* object = object_.Get();
    return object && object->IsFarmingActionRowStand();
  }
  void AddFarmingActionChar(QmObjectChar* body) override {
    QmPlacementObject* object = object_.Get();
    if (QmObjectHandler* handler = HandlerOf(body); object && handler)
      object->AddFarmingActionChar(handler->FarmingCharacter());
  }
  void RemoveFarmingActionChar(QmObjectChar* body) override {
    QmPlacementObject* object = object_.Get();
    if (QmObjectHandler* handler = HandlerOf(body); object && handler)
      object->RemoveFarmingActionChar(handler->FarmingCharacter());
  }

 private:
  static QmObjectHandler* HandlerOf(QmObjectChar* body) {
    if (!body) return nullptr;
    // A body whose owner is not a QmCharacterBodyOwner gives no handler, and the add or remove is
    // then skipped.
    auto* owner = dynamic_cast<QmCharacterBodyOwner*>(body->OwnerHandler().get());
    return owner ? &owner->Handler() : nullptr;
  }
  rt::Ref<QmPlacementObject> object_;
};

class HandlerFarmingCharacter final : public IQmFarmingActionChar {
 public:
  explicit HandlerFarmingCharacter(QmObjectHandler& handler) : handler_(&handler) {}

  QmPlacementObject* FarmingTargetPlacementObject() const override {
    // Without a farming target the view is null; the cast in QmPlacementOf passes null through, so
    // the answer is none.
    return handler_ ? QmPlacementOf(handler_->Actions().FarmingTargetPlacementObject().get()) : nullptr;
  }
  void SetFarmingTargetPlacementObject(QmPlacementObject* target) override {
    // Goes through the shared view, so an object writing itself back to its current farmer
    // compares equal in the setter and causes no second add. A target that is no longer alive
    // becomes a null view, which ends the farming.
    if (handler_) handler_->Actions().SetFarmingTargetPlacementObject(QmCharacterFarmObjectOf(target));
  }
  void SetSpriteDepth(const std::string& sortingLayerName, int32_t& depth) override {
    if (QmObjectChar* body = Body()) body->SetSpriteDepth(sortingLayerName, depth);
  }
  void SetSpriteZPos(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos) override {
    if (QmObjectChar* body = Body()) body->SetSpriteZPos(sortingLayerName, depth, zPos);
  }

 private:
  QmObjectChar* Body() const { return handler_ ? handler_->CharObj() : nullptr; }
  rt::Ref<QmObjectHandler> handler_;
};

// The views handed out, so an object keeps one while any is held (the farming target compares them).
std::unordered_map<const QmPlacementObject*, std::weak_ptr<PlacedActionObject>>& Views() {
  static std::unordered_map<const QmPlacementObject*, std::weak_ptr<PlacedActionObject>> views;
  return views;
}
// Clearing forgets only the weak entries; views still held by characters stay valid.
RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmCharacterFarmObjectOf", [] { Views().clear(); })

// On a friend's home the visited friend farms beside the player.
QmObjectHandler* Mirror() {
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  QmObjectHandler* friendHandler = QmObjectHandler::UniqueRoomFriendHandler();
  return friendHandler && friendHandler != own ? friendHandler : nullptr;
}

}  // namespace

// Returns the held view of a live object or makes a new one. Callers must keep the result for as
// long as they need its identity, because the map holds it weakly.
std::shared_ptr<IQmCharacterActionObject> QmCharacterFarmObjectOf(QmPlacementObject* object) {
  if (!rt::IsAlive(object)) return nullptr;
  auto& views = Views();
  if (auto found = views.find(object); found != views.end()) {
    // A view of a destroyed object whose address came back is not reused.
    if (auto view = found->second.lock(); view && view->Object() == object) return view;
  }
  // Expired entries are swept only once the map has more than 256, so at 257 or above. Held views
  // are kept, which means the map can stay larger than that.
  if (views.size() > 256) std::erase_if(views, [](const auto& entry) { return entry.second.expired(); });
  auto view = std::make_shared<PlacedActionObject>(*object);
  // Replaces an expired entry, or one left by an earlier object at the same address.
  views[object] = view;
  return view;
}

QmPlacementObject* QmPlacementOf(const IQmCharacterActionObject* object) {
  auto* view = dynamic_cast<const PlacedActionObject*>(object);
  return view ? view->Object() : nullptr;
}

std::shared_ptr<IQmFarmingActionChar> QmMakeFarmingCharacter(QmObjectHandler& handler) {
  return std::make_shared<HandlerFarmingCharacter>(handler);
}

bool QmRoomFarmingCharacters::HasRoomCharacter() const { return QmObjectHandler::UniqueRoomCharHandler() != nullptr; }

void QmRoomFarmingCharacters::FarmingAction(QmPlacementObject& object, const std::string& animation, bool usePosition,
                                            rt::Vector3 position, bool force, const std::string& attachedSkin) {
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  if (!own) return;
  // The empty layer name and the order 0 have no effect, since FarmingAction leaves both
  // parameters unused.
  own->Actions().FarmingAction(QmCharacterFarmObjectOf(&object), animation, usePosition, {}, 0, force, attachedSkin,
                               position, Mirror());
}

void QmRoomFarmingCharacters::FoodAction(QmPlacementObject& object, const std::string& animation, bool force,
                                         const std::string& attachedSkin) {
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  if (!own) return;
  // Mirror() is null when there is no separate friend, and then only the player's character eats.
  own->Actions().FoodAction(QmCharacterFarmObjectOf(&object), animation, force, attachedSkin, Mirror());
}
