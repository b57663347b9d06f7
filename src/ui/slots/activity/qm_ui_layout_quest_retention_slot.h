#pragma once
// One quest of a returning-player set: title, NPC line, up to three steps with progress, icons,
// pass price and shortcut marks, the rewards and the complete button. The buttons, the
// hand-over fly-outs and the reward fly-outs go to the set's window through the handlers it
// gives each record. The quest's remaining time is the window's.
//
// The step display (QmFillQuestStep) is shared with the quest window, which shows the same
// steps one quest at a time.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "context/quest/qm_reward_action_info.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDQuestRetention;
class CDQuestStep;
class CDQuestStepInfo;
class QmUIBaseItemSlotInfo;
class QmUIChildWidgetAlign;
class QmUILayoutQuestRetentionSlot;
struct GivenReward;

// The item a hand-over step takes when its quest completes (0: none).
struct QmQuestStepItem {
  int32_t itemId = 0;
  int32_t count = 0;
};

// Fills one step row: text and target with the gender rule, clear mark, pass offer and price,
// where-to-get mark, progress by step kind, and the icon (by link, icon kind or value kind; a
// placeable item as a model in `iconView`, clipped to `clip`). `quickMove` answers whether the
// step's items can be fetched somewhere.
QmQuestStepItem QmFillQuestStep(CDQuestStep& step, const CDQuestStepInfo& info, rt::Component* iconView,
                                rt::ui::UIPanel* clip, const std::function<bool(const CDQuestStepInfo&)>& quickMove);

class QmUILayoutQuestRetentionSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutQuestRetentionSlot);
  static constexpr int kStepSlots = 3;
  QmUILayoutQuestRetentionSlot();
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // What the window that lists the rows gives them: where their buttons and reward fly-outs go,
  // whether a step's items can be fetched somewhere, and the "-count" fly-out of an item the
  // quest takes (its duration, or none when none was shown). A row without one does nothing.
  struct Owner {
    std::function<void(QmUILayoutQuestRetentionSlot& row, int index)> shortCut;
    std::function<void(QmUILayoutQuestRetentionSlot& row, int index)> pass;
    std::function<void(QmUILayoutQuestRetentionSlot& row)> complete;
    std::function<void(const std::vector<RewardActionInfo>& rewards)> playRewards;
    std::function<bool(const CDQuestStepInfo& info)> quickMove;
    std::function<std::optional<float>(int32_t itemId, int32_t count, rt::Vector3 pos)> minusItem;
  };

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(std::shared_ptr<CDQuestRetention> context, rt::ui::UIPanel* rect,
                 std::shared_ptr<const Owner> owner = nullptr)
        : Context(std::move(context)), FirstRect(rect), ListOwner(std::move(owner)) {}
    std::shared_ptr<CDQuestRetention> Context;
    rt::Ref<rt::ui::UIPanel> FirstRect;
    std::shared_ptr<const Owner> ListOwner;
  };

  std::vector<rt::Ref<rt::Component>> ObjectHandlerStepIcon;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> RewardItemIcon;
  rt::Ref<QmUIChildWidgetAlign> Widget_Reward_Align;
  std::vector<rt::Ref<rt::GameObject>> objMinusItem;
  rt::Ref<rt::GameObject> objRewGold, objRewCash, objRewHeart, objRewExp;
  std::vector<rt::Ref<rt::GameObject>> objRewItem, objRewGF;

  std::array<int32_t, kStepSlots> MinusItemID{};
  std::array<int32_t, kStepSlots> MinusItemCount{};
  std::shared_ptr<CDQuestRetention> mQuestRetention;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void UpdateQuestInfo();

  void OnClickShortCut1() { OnClickShortCut(0); }
  void OnClickShortCut2() { OnClickShortCut(1); }
  void OnClickShortCut3() { OnClickShortCut(2); }
  void OnClickPassStep1() { OnClickPassStep(0); }
  void OnClickPassStep2() { OnClickPassStep(1); }
  void OnClickPassStep3() { OnClickPassStep(2); }
  void OnClickQuestComplete();

  // The hand-over fly-outs of the steps; true when any was shown, with the last one's duration.
  bool ActionMinusItem(float& waitTime);
  // The quest was completed: the row shows it rewarded and flies the given rewards out.
  void OnRes_QuestComplete(const std::vector<std::shared_ptr<GivenReward>>* givenRewards);

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  void SetQuestDefaultInfo();
  void SetQuestRewardInfo();
  void SetQuestStepInfo();
  rt::ui::UIPanel* ClipRect() const;
  // The owner of the row's record, or none.
  const Owner* ListOwner() const;
  void OnClickShortCut(int index);
  void OnClickPassStep(int index);
};
