#pragma once
// One quest of the home quest list: its NPC, a colour by quest type, new and clear tags, the
// progress gauge and, for a quest with an end, the remaining time with a last-hour alarm. A quest
// whose time runs out uncompleted leaves the list.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/routine.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
enum class Type_QuestType : int32_t;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
class UIWidget;
}  // namespace rt::ui
class CDQuestInfo;
class QmObjectHandler;

class QmUILayoutQuestSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutQuestSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // What the list that owns the rows gives them: its colours by quest type and what a tap opens.
  struct Owner {
    rt::Color main = rt::Color::White();
    rt::Color sub = rt::Color::White();
    rt::Color event = rt::Color::White();
    std::function<void(int32_t questId)> openQuest;
    rt::Color TypeColour(Quenmar::GameData::Type_QuestType type) const;
  };

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(std::shared_ptr<CDQuestInfo> questInfo, rt::ui::UIPanel* rect, std::shared_ptr<const Owner> owner = nullptr)
        : mQuestInfo(std::move(questInfo)), mRect(rect), mOwner(std::move(owner)) {}
    const std::shared_ptr<CDQuestInfo>& QuestInfo() const { return mQuestInfo; }
    rt::ui::UIPanel* Rect() const { return mRect.Get(); }
    const Owner* ListOwner() const { return mOwner.get(); }
    std::shared_ptr<CDQuestInfo> mQuestInfo;
    rt::Ref<rt::ui::UIPanel> mRect;
    std::shared_ptr<const Owner> mOwner;
  };

  rt::Ref<QmObjectHandler> ObjectHandler;  // the NPC's character view
  rt::Ref<rt::ui::UISprite> NpcShieldFg, NpcFg;
  rt::Ref<rt::ui::UILabel> eventTag;
  rt::Ref<rt::ui::UILabel> LeftTimeValue;
  rt::Ref<rt::ui::UIWidget> WidgetRemainTime;
  rt::Ref<rt::ui::UISprite> TagTimeAlarm;
  rt::Ref<rt::GameObject> TagClear, TagNew, GroupEvent;
  rt::Ref<rt::ui::UIProgressBar> GaugeProgress;
  rt::Ref<rt::ui::UISprite> QuestGaugeFg;
  rt::Ref<rt::GameObject> QuestType;
  rt::Ref<rt::ui::UILabel> QuestTypelabel;
  rt::Color ColorTimeNormal = rt::Color::White();
  rt::Color ColorTimeAlarm{1, 0.3f, 0.3f, 1};

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void OnDrawItemClick();
  void Empty();
  bool IsTimerRunning() const { return timer_.IsRunning(); }

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  void SetSlotInfo(CDQuestInfo& quest, rt::ui::UIPanel* rect, const Owner* owner);
  // The quest's NPC plays an animation once, then goes back to standing.
  void PlayNpcAnim(const std::string& anim);
  void RemoveNpc();
  void StopTimer();
  static int64_t SecondsLeft(const CDQuestInfo& quest);
  static void RemoveUnlessCompletable(const std::shared_ptr<CDQuestInfo>& quest);
  static rt::Routine UpdateExpireTime(rt::Ref<QmUILayoutQuestSlot> self, std::shared_ptr<CDQuestInfo> quest);

  rt::RoutineHandle timer_;
  QmUtil::RemainSecondsWatch remainWatch_;
};
