#pragma once
// The guide book (window type Book_Main): the NPC pages (met NPCs first, their new marks cleared
// on the server once listed), the collection pages with their progress and a collection-type
// filter, and the search tab. The lists persist between showings and are rebuilt from the
// tables and the player's state; the detail window pages through NPCIdList and BookIdList.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/cd_guide_book_data.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_npc_slot.h"

namespace rt::ui {
class UIToggle;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_BookData;
}

enum class GuideBookCurrentTab : int32_t { NPC = 0, COLLECTION = 1, SEARCH = 2 };
enum class GuideBookFilter : int32_t { TOTAL = 0, CRAFT = 1, FARMCRAFT = 2, SET = 3, SPECIAL = 4 };
enum class GuideBookNPCGetType : int32_t { QUEST = 0, ITEM = 1, CLOSED = 2 };

// The records the guide book's rows are laid out from.
using QmGuideBookNPCRow = QmUILayoutGuideBookNPCSlot::ItemSlotData;
using QmGuideBookCollectionRow = QmUILayoutGuideBookCollectionSlot::ItemSlotData;

class QmUIWindowGuideBookMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuideBookMain);
  QmUIWindowGuideBookMain();
  ~QmUIWindowGuideBookMain() override;

  static constexpr GuideBookCurrentTab TAB_NPC = GuideBookCurrentTab::NPC;
  static constexpr GuideBookCurrentTab TAB_COLLECTION = GuideBookCurrentTab::COLLECTION;
  static constexpr GuideBookCurrentTab TAB_SEARCH = GuideBookCurrentTab::SEARCH;

  GuideBookCurrentTab CurrentTab = GuideBookCurrentTab::NPC;
  rt::Ref<QmUILayoutScrollView> NPCScrollView;
  rt::Ref<rt::ui::UIWidget> m_Rect;
  QmUILayoutScrollView::Records ItemDatas_NPC;
  std::map<int32_t, const Quenmar::GameData::DBC_BookData*> BookDataDic;
  std::vector<int32_t> NPCIdList;
  rt::Ref<QmUILayoutScrollView> CollectionScrollView;
  rt::Ref<rt::ui::UIWidget> Rect_Collection;
  std::map<int32_t, std::shared_ptr<CDGuideBookData>> CollectionBookDataDic;
  QmUILayoutScrollView::Records ItemDatas_Collection;
  std::vector<int32_t> BookIdList;
  bool IsClickSlot = false;
  // What the book hands the rows it fills: its tap guard and the pages a row opens.
  std::shared_ptr<const QmGuideBookRowOwner> RowOwner();
  GuideBookFilter CurrentFilter = GuideBookFilter::TOTAL;
  rt::Ref<rt::ui::UIToggle> Btn_Toggle_Total, Btn_Toggle_Craft, Btn_Toggle_FarmCraft, Btn_Toggle_Set,
      Btn_Toggle_Special;

  void init();
  void Refresh();
  void OnResGetUserCollectionBookItems();
  void OnClickTab(int32_t tab);
  void OnClickTab_NPC() { OnClickTab(0); }
  void OnClickTab_Collection() { OnClickTab(1); }
  void OnClickTab_Search() { OnClickTab(2); }
  void OnClick_Toggle_Total();
  void OnClick_Toggle_Craft();
  void OnClick_Toggle_FarmCraft();
  void OnClick_Toggle_Set();
  void OnClick_Toggle_Special();
  void OnClickShortCut(int32_t missionId, float progressValue, float targetValue);

  void initData_Orvik();
  void UpdateList();
  void UpdateLayoutScroll(const std::vector<const Quenmar::GameData::DBC_BookData*>& rows);
  bool CheckHasNewItem();
  void initCollectionData_Orvik();
  void UpdateLayoutScroll_Collection(std::vector<std::shared_ptr<CDGuideBookData>> records);
  static rt::Routine SaveEtcData(std::vector<int32_t> ids);

  void OnShowAfter() override;
  void OnHideBefore() override;
  void ClearLayoutScrollView(bool withDrawItem) override;

 private:
  std::shared_ptr<const QmGuideBookRowOwner> rowOwner_;
  // The collection replies, heard from the book's making on.
  rt::ScopedConnection collectionItems_;
  // A toggle of the group reports turning off too: only the one turned on chooses.
  void ChooseFilter(GuideBookFilter filter, const rt::ui::UIToggle* toggle);
  std::vector<std::shared_ptr<CDGuideBookData>> CollectionRecords() const;
};
