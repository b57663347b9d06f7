#pragma once
// What the home and edit-mode contexts ask of the home's requests before those are built on top
// of them. Installed into HomeRequestsSeam; until then nothing is queued. The edit windows listen
// to the contexts (CDFoodPassword's signal, CDShopEditBottom's shown goods).

#include <cstdint>
#include <memory>
#include <optional>
#include <functional>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/object.h"

class CDRoomInfo;
struct SetPasswordFoodObject;

class IQmHomeRequests {
 public:
  virtual ~IQmHomeRequests() = default;
  // Queues the step that leaves the room for the home field; the object of that client key is
  // then put into edit mode.
  virtual void RequestRoomLeave(int64_t clientKey) = 0;
  // Queues the room-swap step for the room (a second step of the same name is refused).
  virtual void RequestRoomSwap(std::shared_ptr<CDRoomInfo> room) = 0;
  virtual void SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foods) = 0;
  virtual void ReleaseFoodPassword(std::vector<int64_t> uniqueKeys) = 0;
  // The friend's placed object, the balloon icon type that led to it and the typed symbols.
  virtual void EatFriendFood(rt::Ref<rt::Object> placed, int32_t balloonIconType, std::vector<int32_t> symbols) = 0;
};

class QmNoHomeRequests : public IQmHomeRequests, public rt::SeamFallback {
 public:
  void RequestRoomLeave(int64_t) override {}
  void RequestRoomSwap(std::shared_ptr<CDRoomInfo>) override {}
  void SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>>) override {}
  void ReleaseFoodPassword(std::vector<int64_t>) override {}
  void EatFriendFood(rt::Ref<rt::Object>, int32_t, std::vector<int32_t>) override {}
};

rt::Seam<IQmHomeRequests>& HomeRequestsSeam();

class CDFieldObject;

// The placed objects of the edit's working field (the edit stands above the home): none
// outside an edit. The wiring fills it from the edit mode.
using QmEditFieldObjects = std::function<std::vector<std::shared_ptr<CDFieldObject>>()>;
rt::Seam<QmEditFieldObjects>& EditFieldObjectsSeam();
