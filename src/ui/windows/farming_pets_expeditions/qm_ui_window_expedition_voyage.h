#pragma once
// The voyage expedition (window type Voyage_main, UI mode Voyage_Main), the air balloon's twin
// for saved avatars: the crew is the first nine presets not in use whose worn pieces earn
// points, the best-equipped member captains (and counts twice), and the window shows the
// player's ranking badge, three reward buttons with their marks and two tip balloons.
// Everything but the crew lives in CDVoyage; the replies and the context's timers call back.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_voy_explore_pet_slot.h"

class CDAvatar;
class QmMsgBox;
class QmUIExploreRewardSlot;
class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_VoySeasonInfo;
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

class QmUIWindowVoyageMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowVoyageMain);
  static constexpr int32_t TodayLimitCount = 3;
  static constexpr int32_t ExpeditionCashPrice = 5;
  static constexpr int32_t PetMinCount = 1;
  static constexpr int32_t PetMaxCount = 9;
  static constexpr int32_t InstantExploreCashPrice = 1;
  static constexpr int32_t MinAvatarPoint = 1;
  using SlotData = QmUILayoutVoyExplorePetSlot::SlotData;

  QmUIWindowVoyageMain();
  ~QmUIWindowVoyageMain() override;

  // ---- Template widgets
  rt::Ref<rt::ui::UILabel> m_npcDesc, m_exploreAreaName, m_explorePeriod;
  rt::Ref<rt::ui::UILabel> m_exploreCount, m_explorePoint, m_explorePercent;
  rt::Ref<rt::ui::UIProgressBar> m_developProgressBar;
  rt::Ref<rt::ui::UILabel> m_acquirePoint;
  std::vector<rt::Ref<QmUIExploreRewardSlot>> m_exploreRewardSlots;
  rt::Ref<rt::GameObject> m_btnExploreFree, m_btnExploreCash, m_btnExploring, m_btnExplorComplete;
  rt::Ref<rt::ui::UILabel> m_freeCount, m_cashPrice, m_exploringTime;
  rt::Ref<rt::ui::UISprite> m_exploring, m_exploreComplete, m_seasonOff;
  rt::Ref<QmUILayoutScrollView> m_exploreScrollView;
  rt::Ref<rt::ui::UISprite> m_rankingIcon;
  rt::Ref<rt::ui::UILabel> m_rankingMyName, m_rankingText;
  rt::Ref<rt::GameObject> m_btnTrialReward_On, m_btnTrialReward_Off, m_btnPioneerReward_On, m_btnPioneerReward_Off,
      m_btnRankCheck_On, m_btnRankCheck_Off;
  rt::Ref<rt::GameObject> m_countNotice, m_pioneerNotice, m_rankNotice;
  rt::Ref<rt::GameObject> m_btnPointTip_Expand, m_btnBuffInfo_Expand, m_btnBuffInfo_Collapse;

  // ---- State
  const std::vector<int32_t>& selectAvatarList() const { return m_selectAvatarList; }
  int32_t captainAvatarId() const { return m_captainAvatarId; }
  const std::vector<std::shared_ptr<SlotData>>& petSlotDatas() const { return m_petSlotDatas; }
  const std::shared_ptr<QmMsgBox>& messageBox() const { return m_messageBox; }

  // ---- Buttons and the crew list
  void OnButton_Start();
  void OnButton_Exploring();
  void OnButton_Complete();
  void OnButton_Lv1() { OnShowPreviewTreasureBox(0); }
  void OnButton_Lv2() { OnShowPreviewTreasureBox(1); }
  void OnButton_Lv3() { OnShowPreviewTreasureBox(2); }
  void OnButton_Lv4() { OnShowPreviewTreasureBox(3); }
  void OnButton_Lv5() { OnShowPreviewTreasureBox(4); }
  void OnButton_CountReward();
  void OnButton_DevelopReward();
  void OnButton_RankingReward();
  void OnButton_Badge_View();
  void OnButton_PointTip_On();
  void OnButton_PointTip_Off() { CloseTipBalloon(); }
  void OnButton_BuffTip_On();
  void OnButton_BuffTip_Off() { CloseTipBalloon(); }
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);

  // ---- What the replies and the context call
  void UpdateInfo();
  void RefreshAfterReply() { UpdateInfo(); }
  void UpdateExpeditionState();
  // displayStateRewardType: CDExpeditionBase::DisplayStateRewardType; no argument: all three.
  void UpdateNotice(int32_t displayStateRewardType);
  void UpdateNotice();
  // The ranking badge (the context's ranking reply while the window shows).
  void SetRankingData(int32_t seasonRewardId, int64_t myRank, int64_t total);
  void CloseInstantCompleteMsgBox();
  void CloseInstantGoBox();

  // The points an avatar's worn pieces earn in a season; the crew's total with its captain
  // (counted twice; 0 for none).
  static int32_t GetEquipPoint(int32_t avatarId);
  static int32_t GetEquipPointAll(const std::vector<int32_t>& crew, int32_t& captainId);
  void CalculateExplorePoint(int32_t totalPoint, int32_t leaderId);
  void SendExpedition();
  void OnShowPreviewTreasureBox(int32_t rewardLv);
  void CloseTipBalloon();

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;
  void OnShowBefore() override;
  void OnShowAfter() override;

 private:
  void SetSeasonInfo(const Quenmar::GameData::DBC_VoySeasonInfo* row);
  void UpdateExploreInfo();
  void UpdateButton();
  void UpdateExploreAvatarList();
  void UpdateAvatarSlotDatas();

  std::vector<int32_t> m_selectAvatarList;
  int32_t m_captainAvatarId = 0;
  std::vector<std::shared_ptr<SlotData>> m_petSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
  const Quenmar::GameData::DBC_VoySeasonInfo* m_seasonInfo = nullptr;
  std::shared_ptr<QmMsgBox> m_messageBox;
  std::vector<int32_t> m_getRewardItemIds;
};

// The voyage's own popups and tooltip the window opens (the count-reward list, the badge list,
// the avatar tooltip beside a crew row), installed by the wiring with the windows of this folder.
class IQmVoyagePopups {
 public:
  virtual ~IQmVoyagePopups() = default;
  virtual void ShowCountRewardPopup() {}
  virtual void ShowBadgeListPopup() {}
  // tooltipOptions: eQmUITooltipOption bits, centre pivot.
  virtual void ShowAvatarTooltip(const std::shared_ptr<CDAvatar>& /*avatar*/, rt::Transform* /*follow*/,
                                 int32_t /*tooltipOptions*/) {}
};
rt::Seam<IQmVoyagePopups>& VoyagePopupsSeam();
