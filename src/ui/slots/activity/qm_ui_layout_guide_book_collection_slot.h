#pragma once
// One collection page of the guide book: its item, name and progress (completed in its own
// colour), its tag and the time left to complete it. A tap opens the page's detail.

#include <memory>

#include "runtime/engine/math/color.h"
#include "runtime/base/date_time.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/cd_guide_book_data.h"
#include "ui/slots/activity/qm_guide_book_row_owner.h"
#include "ui/slots/activity/qm_guide_book_time_limit.h"

class QmUIItemIcon;
class QmUISubState;
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
}  // namespace rt::ui

class QmUILayoutGuideBookCollectionSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutGuideBookCollectionSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // The book keeps the page: a progress the book refreshes shows at the row's next layout.
  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(std::shared_ptr<CDGuideBookData> page, rt::ui::UIWidget* rect)
        : GuideBookData(std::move(page)), UIrect(rect) {}
    std::shared_ptr<CDGuideBookData> GuideBookData;
    rt::ui::UIWidget* UIrect = nullptr;
    std::shared_ptr<const QmGuideBookRowOwner> Owner;  // the book that fills the row
  };

  static constexpr const char* kEndColor = "#FFF292";

  rt::Ref<QmUISubState> SubState;
  rt::Ref<QmUIItemIcon> Group_Item_Icon;
  rt::Ref<rt::ui::UISprite> Sprite_Tag;
  rt::Ref<rt::ui::UILabel> Label_tab_tag, Label_Collection_Name;
  rt::Ref<rt::GameObject> Widget_Time_Count;
  rt::Ref<rt::ui::UILabel> Label_Time_Count;
  rt::Ref<rt::GameObject> Widget_Time_Close;
  rt::Ref<rt::ui::UILabel> Label_Time_Close;
  rt::Ref<rt::GameObject> Sprite_Amount_gauge;
  rt::Ref<rt::ui::UIProgressBar> Sprite_Amount_gauge_fg;
  rt::Ref<rt::ui::UILabel> Label_Collection_Amount;
  rt::Ref<rt::GameObject> Widget_Time_Close_Notice;
  rt::Ref<rt::ui::UILabel> Label_TimeCount_Notice;
  rt::Ref<rt::GameObject> Sprite_icon_Time;
  rt::Ref<rt::GameObject> Sprite_closed;
  rt::Color endColor = rt::Color(1, 1, 1, 1);
  bool showTime = false;
  bool isDeadLine = false;
  rt::DateTime endDate = rt::DateTime::MinValue;

  void Awake() override;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void Update() override;
  void UpdateLayout(QmUILayoutItem* owner);
  void OnClick() override;
  void OnDrawItemClick_Open();
  // The share of the collection gathered; a page that asks for nothing reads full.
  static float Progress(int32_t progress, int32_t target);

 private:
  QmGuideBookTimeLimit TimeLimit() const;
  QmUtil::RemainSecondsWatch remainWatch_;
};
