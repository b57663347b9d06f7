#pragma once
// One NPC page of the guide book: a met NPC with its friendship level and experience, or a
// locked one with the time left to meet it (counting, the last-day notice or ended). A tap on a
// met NPC opens its detail page, on a locked one what unlocks it.

#include <cstdint>
#include <memory>

#include "runtime/base/date_time.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/cd_guide_book_data.h"
#include "ui/slots/activity/qm_guide_book_row_owner.h"
#include "ui/slots/activity/qm_guide_book_time_limit.h"

class QmObjectHandler;
class QmUISubState;
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
}  // namespace rt::ui

class QmUILayoutGuideBookNPCSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutGuideBookNPCSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(CDGuideBookData page, rt::ui::UIWidget* rect = nullptr)
        : GuideBookData(std::move(page)), UIrect(rect) {}
    CDGuideBookData GuideBookData;
    rt::ui::UIWidget* UIrect = nullptr;
    std::shared_ptr<const QmGuideBookRowOwner> Owner;  // the book that fills the row
  };

  rt::Ref<QmUISubState> SubState;
  rt::Ref<rt::ui::UISprite> Sprite_NPC_OPEN, Sprite_NPC_LOCK;
  rt::Ref<rt::GameObject> Group_GFLevel;
  rt::Ref<rt::ui::UILabel> Label_Like_Value, Label_NPC_Name;
  rt::Ref<rt::GameObject> Group_ExpProgress;
  rt::Ref<rt::ui::UIProgressBar> GF_Exp_Progress;
  rt::Ref<rt::GameObject> Widget_Tag;
  rt::Ref<rt::ui::UILabel> Label_Tag;
  rt::Ref<rt::ui::UISprite> Sprite_Tag;
  rt::Ref<rt::GameObject> Widget_TimeCount;
  rt::Ref<rt::ui::UILabel> Label_TimeCount;
  rt::Ref<rt::GameObject> Widget_TimeLimit;
  rt::Ref<rt::GameObject> Widget_Time_Close_Notice;
  rt::Ref<rt::ui::UILabel> Label_TimeCount_Notice;
  rt::Ref<rt::GameObject> Sprite_icon_Time;
  bool showTime = false;
  bool isDeadLine = false;
  bool isClosed = false;
  rt::DateTime endDate = rt::DateTime::MinValue;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void Update() override;
  void UpdateLayout(QmUILayoutItem* owner);
  void OnClick() override;
  void OnDrawItemClick_Open();
  void OnDrawItemClick_Lock();
  // Draws NPC npcId standing in the view, clipped to rect.
  static void SpawnNPCHandler(QmObjectHandler* view, int32_t npcId, rt::ui::UIWidget* rect);
  // The friendship progress of a level: from the level's threshold (0 below level 2) to next.
  static float GFProgress(int32_t level, int32_t exp, int32_t next);

 private:
  QmGuideBookTimeLimit TimeLimit() const;
  // The click guard: false when the book is busy or the row has no record; else it is raised.
  bool PassClickGuard();
  QmUtil::RemainSecondsWatch remainWatch_;
};
