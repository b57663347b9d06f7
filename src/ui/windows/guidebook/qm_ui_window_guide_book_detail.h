#pragma once
// One page of the guide book in detail (window type Book_Info): an NPC page (the NPC standing,
// friendship level and experience, description, period, a visit to the NPC's home) or a
// collection page (its item, period, progress, required items). Both list the achievements tied
// to the page, and page through the guide book's lists; paging waits half a second after each
// fill.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

class CDGuideBookData;
class QmObjectHandler;
class QmUIChildWidgetAlign;
class QmUIItemIcon;
class QmUISubState;
class QmUIWindowGuideBookMain;
namespace rt::ui {
class UIButton;
class UILabel;
class UIPanel;
class UIProgressBar;
class UIScrollView;
class UIWidget;
}  // namespace rt::ui

enum class BookDetailType : int32_t { NPC = 0, COLLECTION = 1 };

class QmUIWindowGuideBookDetail : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuideBookDetail);
  QmUIWindowGuideBookDetail();
  ~QmUIWindowGuideBookDetail() override;

  rt::Ref<QmUISubState> SubState;
  rt::Ref<QmUIChildWidgetAlign> Widget_Info_Main;
  rt::Ref<rt::GameObject> Group_icon_Like;
  rt::Ref<rt::ui::UILabel> Label_Like_Value;
  rt::Ref<QmObjectHandler> NPC_Handler;
  rt::Ref<rt::ui::UIWidget> UIrect;
  rt::Ref<rt::ui::UIButton> Btn_NPC_Visit;
  rt::Ref<rt::ui::UILabel> Label_NPC_Title, Label_NPC_Name;
  rt::Ref<rt::GameObject> Group_GFProgressbar;
  rt::Ref<rt::ui::UIProgressBar> GF_Progressbar;
  rt::Ref<rt::ui::UILabel> Label_GF_Value;
  rt::Ref<rt::ui::UIScrollView> Scroll_NPC_Desc;
  rt::Ref<rt::ui::UILabel> Label_NPC_Desc, Label_Page;
  rt::Ref<rt::GameObject> Widget_Time_Close_NPC, Widget_Time_Count_NPC;
  rt::Ref<rt::ui::UILabel> Label_Time_Count_NPC;
  rt::Ref<rt::GameObject> Sprite_Icon_Complete;
  rt::Ref<QmUIItemIcon> Group_Item_Icon;
  rt::Ref<rt::GameObject> Widget_Time_Close, Widget_Time_Count;
  rt::Ref<rt::ui::UILabel> Label_Time_Count, Label_Collection_Name;
  rt::Ref<rt::ui::UIProgressBar> Collection_Gauge;
  rt::Ref<rt::ui::UILabel> Label_Collection_Gauge_value, Label_dialogue;
  rt::Ref<rt::ui::UIPanel> UIrect_Collection;
  rt::Ref<QmUILayoutScrollView> CollectionScrollView;
  rt::Ref<rt::ui::UILabel> Label_Page_Collection;
  rt::Ref<rt::ui::UIButton> Btn_Btn_Next, Btn_Btn_Prev;
  rt::Ref<rt::ui::UIPanel> UIrect_Reward;
  rt::Ref<rt::GameObject> Group_Reward;
  rt::Ref<QmUILayoutScrollView> RewardScrollView;
  QmUILayoutScrollView::Records ItemDatas;
  QmUILayoutScrollView::Records ItemDatas_CollectionItem;
  int32_t currentIndex = 0;
  int32_t mNpcId = 0;
  std::string npcName;
  std::string npcPlayerId;
  BookDetailType ViewType = BookDetailType::NPC;
  std::vector<int32_t> m_AchieveIds;
  int32_t m_bookType = 0;
  int32_t CurrentBookId = 0;
  bool ableClick = false;

  static QmUIWindowGuideBookDetail* Get();

  void SetData(int32_t npcId);
  void SetData_Collection(const CDGuideBookData& record);
  void RefreshCollection();
  void RefreshRewardView(int32_t achieveId);
  void UpdateRewardLayoutScroll(const std::vector<int32_t>& achieveIds, int32_t bookType);
  void UpdateLayoutItemScroll(const CDGuideBookData& record, bool sameBook);

  void OnClick_Prev();
  void OnClick_Next();
  void OnClick_Collection_Prev();
  void OnClick_Collection_Next();
  void OnClick_VisitNPC();
  void OnClickClose();
  void SetAbleClick();
  void ResetIsClickSlot();

  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void ClearLayoutScrollView(bool withDrawItem) override;

 private:
  // Paging waits until half a second after a fill; taps are held off meanwhile.
  void HoldPaging();
  void StepNpc(int32_t step);
  void StepCollection(int32_t step);
  void BindPaging(const char* prev, const char* next);
  static void ShowPeriod(rt::GameObject* count, rt::GameObject* closed, rt::ui::UILabel* label, bool hasPeriod,
                         rt::DateTime end);
  QmPacketWaitHold pagingHold_;

  std::vector<rt::ScopedConnection> m_Asked;
};
