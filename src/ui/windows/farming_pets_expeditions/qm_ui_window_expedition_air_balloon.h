#pragma once
// The air-balloon expedition (window type AirBalloon_main, UI mode HotAirBalloon_Main): the
// season header and the player's record in it, a party of 3 to 9 pets of the pet house with the
// explore points it would earn and the chance of each reward level, the expedition's state with
// its buttons (free or paid start, instant completion, completion), and a tab of the season's
// reward rows. Everything but the party lives in CDAirBalloon; the window hears what the
// expedition replies and the context's timers tell it while it shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_explore_pet_slot.h"

class CDPet;
class QmMsgBox;
class QmUIExploreRewardSlot;
class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_HabSeasonInfo;
}
namespace rt {
class GameObject;
class Transform;
}  // namespace rt
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace rt::ui

class QmUIWindowAirBalloonMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowAirBalloonMain);
  static constexpr int32_t TodayLimitCount = 3;
  static constexpr int32_t ExpeditionCashPrice = 5;
  static constexpr int32_t PetMinCount = 3;
  static constexpr int32_t PetMaxCount = 9;
  static constexpr int32_t InstantExploreCashPrice = 1;

  enum class Tab_Type : int32_t { Party = 0, State = 1, Max = 2 };
  using SlotData = QmUILayoutExplorePetSlot::SlotData;

  QmUIWindowAirBalloonMain();
  ~QmUIWindowAirBalloonMain() override;

  // ---- Template widgets
  rt::Ref<rt::ui::UILabel> m_npcDesc, m_exploreAreaName, m_explorePeriod;
  rt::Ref<rt::ui::UILabel> m_exploreCount, m_explorePoint, m_explorePercent;
  rt::Ref<rt::ui::UIProgressBar> m_developProgressBar;
  rt::Ref<rt::ui::UILabel> m_acquirePoint;
  std::vector<rt::Ref<QmUIExploreRewardSlot>> m_exploreRewardSlots;
  rt::Ref<rt::GameObject> m_btnExploreFree, m_btnExploreCash, m_btnExploring, m_btnExplorComplete;
  rt::Ref<rt::ui::UILabel> m_freeCount, m_cashPrice, m_exploringTime;
  rt::Ref<rt::ui::UISprite> m_exploring, m_exploreComplete, m_seasonOff;
  rt::Ref<rt::GameObject> m_expeditionParty_on, m_expeditionParty_off, m_expeditionState_on, m_expeditionState_off;
  rt::Ref<rt::GameObject> m_noticeIcon, m_partyWidget, m_rewardSlotWidget, m_stateWidget;
  rt::Ref<QmUILayoutScrollView> m_exploreScrollView, m_stateScrollView;

  // ---- State
  Tab_Type currentTab() const { return m_currType; }
  const std::vector<std::shared_ptr<CDPet>>& selectPetList() const { return m_selectPetList; }
  const std::vector<std::shared_ptr<SlotData>>& petSlotDatas() const { return m_petSlotDatas; }
  const std::vector<int32_t>& getRewardItemIds() const { return m_getRewardItemIds; }
  const std::shared_ptr<QmMsgBox>& messageBox() const { return m_messageBox; }

  // ---- Buttons and the pet list
  void OnButton_ExpeditionParty();
  void OnButton_ExpeditionState();
  void OnButton_Start();
  void OnButton_Exploring();
  void OnButton_Complete();
  void OnButton_Lv1() { OnShowPreviewTreasureBox(0); }
  void OnButton_Lv2() { OnShowPreviewTreasureBox(1); }
  void OnButton_Lv3() { OnShowPreviewTreasureBox(2); }
  void OnButton_Lv4() { OnShowPreviewTreasureBox(3); }
  void OnButton_Lv5() { OnShowPreviewTreasureBox(4); }
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);

  // ---- What the replies, the rows and the context call
  bool IsContainsPet(const CDPet* pet) const;
  void UpdateMyInfo();
  void UpdateExpeditionState();
  void CalculateExplorePoint(int32_t totalPoint);
  void UpdateClosePetCheckIcon();
  void ClearExploringPetList() { m_selectPetList.clear(); }
  void UpdatePetInfo(const std::shared_ptr<CDPet>& pet);
  void UpdateStateTabNotice();
  // displayStateRewardType: CDExpeditionBase::DisplayStateRewardType (Max does nothing).
  void UpdateNotice(int32_t displayStateRewardType);
  void selectTab(Tab_Type tabType);
  void SelectPartyTab() { selectTab(Tab_Type::Party); }
  void CloseInstantCompleteMsgBox();
  void CloseInstantGoBox();
  // A start or completion reply (told apart by the expedition the context now holds) or a
  // season record: the record, the state, the points, and the party and pet rows they touch.
  void RefreshAfterReply();

  // The explore points one pet adds in a season (doubled for its special pets).
  static int32_t PetExplorePoint(const CDPet& pet, int32_t seasonId);
  static int32_t PetExplorePoint(int32_t realLv, int32_t grade, int32_t evolutionStep, int32_t gfPoint, bool special);
  // Toggles a pet in the party: true when it was added.
  bool AddPetList(const std::shared_ptr<CDPet>& pet);
  void SendExpedition();
  void OnShowPreviewTreasureBox(int32_t rewardLv);

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;
  void OnShowBefore() override;

 private:
  void SetSeasonInfo(const Quenmar::GameData::DBC_HabSeasonInfo* row);
  void UpdateStarPetScrollView();
  void UpdateStateScrollView();
  void OnPetRowClicked(QmUILayoutDrawItem* drawItem);

  Tab_Type m_currType = Tab_Type::Max;
  std::vector<std::shared_ptr<CDPet>> m_selectPetList;
  std::vector<std::shared_ptr<SlotData>> m_petSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_petItems, m_stateItems;
  const Quenmar::GameData::DBC_HabSeasonInfo* m_seasonInfo = nullptr;
  std::shared_ptr<QmMsgBox> m_messageBox;
  std::vector<int32_t> m_getRewardItemIds;
  // The expedition record the window last saw, to tell a start reply from a completion.
  const void* m_seenExpedition = nullptr;
};

// The pet-house tooltip over a pet row, centre pivot (tooltipOptions: eQmUITooltipOption bits;
// petOptions: eQmUIPetTooltipOption bits), from which a pet in a bad mood can be fed; its window
// is installed by the wiring.
using QmAirBalloonPetTooltip =
    std::function<void(const std::shared_ptr<CDPet>& pet, rt::Transform* at, int32_t tooltipOptions, int32_t petOptions)>;
rt::Seam<QmAirBalloonPetTooltip>& AirBalloonPetTooltipSeam();
