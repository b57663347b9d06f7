/*
 * Two in-memory doubles let a test run the trade contexts without an engine field or a server. The
 * world answers queries from maps the test fills, and turns each animation or balloon command into
 * an entry the test reads back. A test makes it as a shared pointer, installs it on both seams and
 * places objects; the contexts then reach it through those seams. Nothing here undoes the
 * installation, so the test must reset both seams itself. The request double counts calls and
 * keeps the data writes.
 */
#pragma once
// A shown field for the trade tests: placed objects with their field actions, flips and
// skeletal slots, recording every animation and balloon call.

#include <map>
#include <string>
#include <vector>

#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "context/commerce/qm_trade_ports.h"
#include "runtime/engine/game_object.h"

namespace trade_test {

struct FakeTradeWorld : QmNoFieldWorld, QmNoFieldBalloons {
  bool registry = true;
  FieldType type = FieldType::Dovrel;
  bool friendHome = false;
  std::vector<rt::Ref<rt::Object>> furnitures;
  // An object without an entry begins no UI mode: BeginUIMode gives nullopt, which differs from an
  // entry holding an empty name.
  std::map<rt::Object*, std::string> modes;
  std::map<rt::Object*, bool> flips;
  std::map<rt::Object*, std::vector<rt::Ref<rt::Object>>> skeletons;
  // A second call for the same key overwrites the first, so order and repeats are lost. Reading an
  // unwritten key with operator[] adds an empty entry and raises a later size check.
  std::map<rt::Object*, std::string> animation;  // last animation per object or slot
  std::vector<std::string> balloons;

  bool HasObjectManager() const override { return registry; }
  FieldType CurFieldType() const override { return type; }
  bool IsFriendHome() const override { return friendHome; }
  std::vector<rt::Ref<rt::Object>> PlacedFurnitures() const override { return furnitures; }
  std::optional<std::string> BeginUIMode(rt::Object* placed) const override {
    auto found = modes.find(placed);
    if (found == modes.end()) return std::nullopt;
    return found->second;
  }
  bool IsFlip(rt::Object* placed) const override {
    auto found = flips.find(placed);
    return found != flips.end() && found->second;
  }
  void SetAniState(rt::Object* placed, const std::string& name) override { animation[placed] = name; }
  std::vector<rt::Ref<rt::Object>> SkeletonAnimations(rt::Object* placed) const override {
    auto found = skeletons.find(placed);
    return found == skeletons.end() ? std::vector<rt::Ref<rt::Object>>{} : found->second;
  }
  void PlaySlotAnimation(rt::Object* slot, const std::string& name) override { animation[slot] = name; }
  // Just the visiting flag is recorded; the object and the first bool are dropped, so a test
  // cannot tell from this list which stall got the balloon.
  void AddMarketBalloon(rt::Object*, bool, bool visiting) override {
    balloons.push_back(visiting ? "market-visiting" : "market-own");
  }
  void RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType kind) override {
    balloons.push_back("remove-" + std::to_string(static_cast<int>(kind)));
  }
  void AddDefaultBalloon(Quenmar::GameData::Ref_BalloonIconType kind, rt::Object*, bool) override {
    balloons.push_back("add-" + std::to_string(static_cast<int>(kind)));
  }
  void SettingHottimeEventBalloon(bool) override { balloons.push_back("hot-time"); }

  // Answers both seams the trade contexts read.
  static void Install(const std::shared_ptr<FakeTradeWorld>& world) {
    // Both seams get the same object, so animations and balloons can be checked in one place.
    FieldWorldSeam().Install(world);
    FieldBalloonsSeam().Install(world);
  }

  // A placed object beginning the UI mode.
  rt::GameObject* Place(const std::string& name, const std::string& mode) {
    rt::GameObject* object = rt::GameObject::Create(name);
    furnitures.push_back(rt::Ref<rt::Object>(object));
    modes[object] = mode;
    return object;
  }
  // A board with a root animation and `count` slot animations under it.
  std::vector<rt::GameObject*> AddSlots(rt::GameObject* board, int count) {
    // The returned list leaves out the root. With count 6 the skeleton list holds 7 entries, and
    // slot0 sits at index 1; a second call for the same board would append another root.
    std::vector<rt::GameObject*> slots;
    auto& list = skeletons[board];
    list.push_back(rt::Ref<rt::Object>(rt::GameObject::Create("root")));
    for (int i = 0; i < count; ++i) {
      slots.push_back(rt::GameObject::Create("slot" + std::to_string(i)));
      list.push_back(rt::Ref<rt::Object>(slots.back()));
    }
    return slots;
  }
};

// The trade requests, counting what was queued and recording the etc-data writes.
struct RecordingTradeRequests : QmNoTradeRequests {
  int listRequests = 0, hotTimeRequests = 0, purchaseCountResets = 0;
  std::vector<std::string> writes;  // "type:key=value"
  // The data type of a replacement is not kept, just its pairs.
  std::vector<QmTradeEtcPairs> replaced;
  void GetRequestList(bool) override { ++listRequests; }
  void GetRequestBoardHotTime() override { ++hotTimeRequests; }
  void DailyResetMarketPurchaseCount() override { ++purchaseCountResets; }
  void SetEtcData(eEtcDataType type, std::string key2, std::string value) override {
    writes.push_back(std::to_string(static_cast<int>(type)) + ":" + key2 + "=" + value);
  }
  void ReplaceEtcDatas(eEtcDataType, QmTradeEtcPairs pairs) override { replaced.push_back(std::move(pairs)); }
};

}  // namespace trade_test
