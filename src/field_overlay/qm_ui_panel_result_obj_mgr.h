#pragma once
// Reward fly-outs: markers for experience, items and money hop on the spot where the reward came
// from (in real time), pause, then fly a curved path to the HUD counter of their kind, which
// counts up to the new total when they land. Each marker carries the total it brings, and every
// way a marker ends gives its counter back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/pools/qm_ui_pool.h"

class CDHudValue;
class QmUIItemIcon;
class QmUITweenAnimPlayer;
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
namespace rt::sprites {
class Sprite;
class SpriteCollectionData;
}  // namespace rt::sprites

using QmRewardType = Quenmar::GameData::Ref_RewardType;
using QmPriceType = Quenmar::GameData::Ref_PriceType;

class QmFarmingResultMove : public rt::Component {
 public:
  RT_DESCRIBED(QmFarmingResultMove);
  using _OnActionFinished = std::function<void(QmFarmingResultMove*)>;

  _OnActionFinished OnActionFinished;
  float SpawnGapSeconds = 0.1f;
  float BounceSeconds = 0.5f;
  int32_t BounceCount = 1;
  float BounceRandomMinRange = 1, BounceRandomMaxRange = 2;
  float BounceStartHeight = 1;
  float BounceMaxHeight = 2;
  float BounceRangeAttenuationRatio = 0.5f;
  float BounceHeightAttenuationRatio = 0.5f;
  float BounceSecondsAttenuationRatio = 1;
  float AbsorbWaitSeconds = 0.5f;
  float Control0Pos = 0.25f, Control0Size = 0.5f;
  float Control1Pos = 0.75f, Control1Size = 0.5f;
  // The flight: seconds of game time along the curve.
  float FlightSeconds = 0.6f;
  rt::Vector3 mStartPos, mBounceGoal, mTargetPos;

  // Starts the motion (positions in the manager's local space); the routine runs on `host`,
  // which outlives the marker's own activity.
  virtual void ShowAction(int32_t createIndex, rt::Vector3 currentPos, rt::Vector3 targetPos);
  virtual void OnSpawned() {}
  virtual void OnDespawned() { OnActionFinished = nullptr; }
  virtual void OnComplete() {}
  // The point at t of the flight's curve from `from` to `to`.
  rt::Vector3 FlightPoint(rt::Vector3 from, rt::Vector3 to, float t) const;

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  static rt::Routine _ShowAction(rt::Ref<QmFarmingResultMove> self, float delay);
};

class QmFarmingResultExp : public QmFarmingResultMove {
 public:
  RT_DESCRIBED(QmFarmingResultExp);
  rt::Ref<rt::ui::UILabel> expText;
  rt::Ref<rt::ui::UISprite> ItemIcon, ItemIconLayerA, ItemIconLayerB;
  rt::Ref<QmUIResultTargetHandler> TargetHandler;
  int32_t PoolKind = 0;
  QmRewardType RewardType = QmRewardType::NONE;
  int64_t RewardValue = 0;
  int64_t TotalValue = 0;

  void InitText(QmUIResultTargetHandler* target, QmRewardType reward, int64_t value, int64_t total, int32_t& createIndex,
                rt::Vector3 start, rt::Vector3 targetPos, int32_t poolKind, _OnActionFinished finished);
  void InitPrice(QmUIResultTargetHandler* target, QmPriceType priceType, int64_t value, int64_t total, rt::Color tint,
                 int32_t& createIndex, rt::Vector3 start, rt::Vector3 targetPos, int32_t poolKind,
                 _OnActionFinished finished);
  // The total travels with the marker: the counter counts up to what the caller said.
  void InitItem(QmUIResultTargetHandler* target, int32_t itemId, int64_t count, int64_t total, int32_t textShowCount,
                int32_t& createIndex, rt::Vector3 start, rt::Vector3 targetPos, int32_t poolKind,
                _OnActionFinished finished);
  void OnDespawned() override;
  void OnComplete() override;

 private:
  void ShowText(bool show, const std::string& text);
};

// A marker whose icon is a sprite of a sprite collection (no fly-out of the game makes one yet):
// the sprite by name, "dummy_item_icon" when the collection has no such sprite, at its pixel
// size; it flies like the others and does nothing when it lands.
class QmFarmingResultObject : public QmFarmingResultMove {
 public:
  RT_DESCRIBED(QmFarmingResultObject);
  static inline const std::string kFallbackIconName = "dummy_item_icon";
  rt::Ref<rt::sprites::Sprite> IconSprite;

  void InitObject(std::shared_ptr<rt::sprites::SpriteCollectionData> collection, const std::string& iconName,
                  int32_t& createIndex, rt::Vector3 currentPos, rt::Vector3 targetPos);
  static void Spawn() {}

 private:
  void DespawnObject(QmFarmingResultMove*) {}
};

// The "-N" marker of an item a quest takes: shown on the spot by its tween player's show
// animation, then handed back to the manager's pool once that has played.
class QmQuestMinusItem : public rt::Component {
 public:
  RT_DESCRIBED(QmQuestMinusItem);
  static constexpr int32_t kPoolKind = 8;
  rt::Ref<QmUIItemIcon> itemicon;
  rt::Ref<QmUITweenAnimPlayer> tweenPlayer;
  rt::Ref<rt::ui::UILabel> lacount;
  // Shown behind the icon only while it shows a placed object's copy.
  rt::Ref<rt::ui::UISprite> spriteTemp;
  float WaitTime = 0.5f;

  void SetItem(int32_t ItemID);
  void SetCount(int32_t count);
  void OnSpawned();
  void OnDespawned();

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  static rt::Routine _ReturnAfterShow(rt::Ref<QmQuestMinusItem> self, float seconds);
};

class QmUIPanelResultObjMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmUIPanelResultObjMgr);
  static QmUIPanelResultObjMgr* Get();

  std::map<eQmUIResultTargetKind, rt::Ref<QmUIResultTargetHandler>> ResultTargetDic;
  std::map<eQmUIResultTargetKind, rt::Vector3> ResultTargetLastPosDic;
  rt::Ref<rt::GameObject> Farming_Exp, Farming_Item, Farming_Price;
  rt::Color Famring_Gold_TintColor{1, 0.85f, 0.2f, 1}, Famring_Cash_TintColor{0.4f, 0.8f, 1, 1},
      Famring_Heart_TintColor{1, 0.45f, 0.55f, 1};
  rt::Ref<rt::GameObject> UI_Exp, UI_Item, UI_Gold, UI_Cash, UI_Heart;
  rt::Ref<rt::GameObject> Quest_ItemMinus;
  QmUIPool mObjPool;

  void SetTargetObject(eQmUIResultTargetKind kind, QmUIResultTargetHandler* handler, rt::Vector3 worldPos);
  void ClearTargetObject() { ResultTargetDic.clear(); }
  QmUIResultTargetHandler* GetHandler(eQmUIResultTargetKind kind) const;
  bool GetHandlerPos(eQmUIResultTargetKind kind, QmUIResultTargetHandler*& handler, rt::Vector3& worldPos) const;

  void AddExp(int64_t exp, int64_t totalExp, int32_t& createIndex, bool isFieldWorldPos, rt::Vector3 worldPos);
  void AddItem(int32_t itemID, int32_t itemCount, int64_t totalCount, int32_t& createIndex, bool isFieldWorldPos,
               rt::Vector3 worldPos);
  void AddPrice(QmPriceType priceType, int64_t priceValue, int64_t totalValue, int32_t& createIndex,
                bool isFieldWorldPos, rt::Vector3 worldPos);
  // One "-count" marker of the item at a UI world position: the seconds the caller should wait
  // before going on (the marker's WaitTime when it has a tween player, else 0). `shown` tells
  // whether a marker was handed out at all.
  float QuestItemMinus(int32_t ItemID, int32_t count, rt::Vector3 pos, bool* shown = nullptr);
  void OnQuestMinusItemFinished(QmQuestMinusItem* marker);
  void OnFarmingResultFinished(QmFarmingResultMove* move);
  int32_t GetResultObjectCount(QmRewardType rewardType) const;

  // The HUD counter of a reward kind, or none.
  static CDHudValue* Counter(QmRewardType reward);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  rt::Vector3 LocalStart(bool isFieldWorldPos, rt::Vector3 worldPos) const;
  QmFarmingResultExp* Take(rt::GameObject* tpl, int32_t poolKind, rt::Vector3 localStart);
  // A counter told it has markers on the way gets them, or is given back (no marker stays
  // owed): the backstop for every path that ends without a landing.
  void ReleaseIdleCounters();
};

// The HUD targets' selection reaches the manager through this (none while the home has none).
class QmResultObjectTargets final : public IQmUIResultObjectTargets {
 public:
  void ClearTargets() override;
  void SetTarget(eQmUIResultTargetKind kind, QmUIResultTargetHandler* place, rt::Vector3 worldPos) override;
};
