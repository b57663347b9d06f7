#pragma once
// The achievement book (window type Achievement_main): the achievements on offer with their
// progress and claim buttons, and the titles of the claimed ones to wear, each list narrowed by
// four category toggles. A claim and a worn title go to the server; a claim's answer shows the
// complete popup. The list is keyed by achievement id and ordered by the table's sort index, so
// two achievements of one index both show.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace Quenmar::GameData {
enum class Ref_CmdResult : int32_t;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UIToggle;
}  // namespace rt::ui
class CDAchievementInfo;
class QmUISubState;
enum class eQmIndicatorOption : int32_t;
struct RES_ACHIEVEMENT_COMPLETE;
struct RES_ACHIEVEMENT_CHECK;

// The complete popup a claim opens; until it lands nothing shows.
using QmShowAchieveCompletePopup = std::function<void(int32_t achieveId)>;
rt::Seam<QmShowAchieveCompletePopup>& AchieveCompletePopupSeam();

// The four categories of one list: quest 1, NPC 2, collection 3, mission 4.
struct QmAchievementFilter {
  RT_DESCRIBED(QmAchievementFilter);
  rt::Ref<rt::ui::UIToggle> Btn_Toggle_Quest, Btn_Toggle_NPC, Btn_Toggle_Collection, Btn_Toggle_Mission;
  bool Check_Toggle_Quest = true, Check_Toggle_NPC = true, Check_Toggle_Collection = true,
       Check_Toggle_Mission = true;

  // Only that category (5, no table row: the collections).
  void SetShortCut(int32_t filterType);
  bool CheckFilter(const CDAchievementInfo& info) const;
};

class QmUIWindowAchievement : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowAchievement);
  QmUIWindowAchievement();
  ~QmUIWindowAchievement() override;

  rt::Ref<QmUILayoutScrollView> AchieveScrollView, AchieveTitleScrollView;
  rt::Ref<rt::ui::UISprite> Sprite_NoAchieve;
  rt::Ref<QmUISubState> UISubState;
  rt::Ref<rt::ui::UILabel> Label_Cnt_Gold, Label_Cnt_Silver, Label_Cnt_Bronze;
  rt::Ref<rt::ui::UIToggle> Toggle_Achievement, Toggle_TitleNames;
  rt::Ref<rt::GameObject> Btn_Google;
  QmAchievementFilter Filter_Achievement, Filter_Title;
  int32_t SelectAchieveTitleId = 0;
  std::vector<rt::ui::EventDelegate> eventTitleButtonChange;
  QmUILayoutScrollView::Records ItemDatas, ItemDatasTitle;
  int32_t completeId_temp = 0;
  int32_t cnt_gold = 0, cnt_sliver = 0, cnt_bronze = 0;
  bool showTitleTabFirst = false;
  int32_t focusAchieveId = 0;
  eQmIndicatorOption FocusIndicatorOption{};

  void UpdateAchieveList();
  bool IsListOpenState() const;
  void SetAchieveComplete(int32_t achieveId);
  void OnRes_AchieveComplete_Orvik();
  void SetUseAchieveTitle(int32_t achieveId);
  void EventExecuteTitleButtonChange();
  void ShowTitleNamesTab();
  void SetAchieveShortCut(int32_t achieveId, bool isRewarded);
  static bool CheckPrecedeAchieve(const CDAchievementInfo& info);
  void Refresh();
  void CheckfocusAchieveId(eQmIndicatorOption IndiOption);
  void CheckGoogleLogin();
  void OnClickGoogleAchievementList();
  // A tab toggle changed: its page shows.
  void OnChange_Tab();

  void OnClick_Achieve_Quest();
  void OnClick_Achieve_NPC();
  void OnClick_Achieve_Collection();
  void OnClick_Achieve_Mission();
  void OnClick_Title_Quest();
  void OnClick_Title_NPC();
  void OnClick_Title_Collection();
  void OnClick_Title_Mission();

  // The local path's claim and check.
  rt::Routine Req_AchieveComplete(int32_t achieveId);
  bool Res_AchieveComplete(Quenmar::GameData::Ref_CmdResult cmdResult, RES_ACHIEVEMENT_COMPLETE& res);
  rt::Routine Req_AchieveCheck(int32_t achieveId);
  static bool Res_AchieveCheck(Quenmar::GameData::Ref_CmdResult cmdResult, RES_ACHIEVEMENT_CHECK& res);

  void ClearLayoutScrollView(bool withDrawItem) override;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  void UpdateLayoutScrollAchieve(const std::vector<std::shared_ptr<CDAchievementInfo>>& DisplayItems);
  void MarkClaimed(int32_t achieveId, bool stepComplete);
};
