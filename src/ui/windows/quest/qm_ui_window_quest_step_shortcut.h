#pragma once
// Where to get what a quest step, a retention-quest step or a daily mission asks for: with one
// place the client goes straight there, with several the window offers them as buttons (the
// where-to-get buttons ask this window for its shortcut kind and items), with none nothing
// happens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/world/world_enums.h"
#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
class DBC_DailyMissionInfoTable;
class DBC_ItemData;
class DBC_QuestStepTable;
}  // namespace Quenmar::GameData
class CDQuestStep;
class CDQuestStepInfo;
class QmUIItemIcon;

class QmUIWindowQuestStepShortcut : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowQuestStepShortcut);
  QmUIWindowQuestStepShortcut();

  rt::Ref<QmUIItemIcon> StepIcon;

  std::shared_ptr<CDQuestStepInfo> mStepInfo;
  std::vector<int32_t> itemIdlist;
  bool isMissionShortCut = false;
  Quenmar::GameData::Type_ShortcutType missionShortCutType = Quenmar::GameData::Type_ShortcutType::NONE;

  static QmUIWindowQuestStepShortcut* Get();

  void OpenStepShortCut(std::shared_ptr<CDQuestStepInfo> stepInfo, const CDQuestStep& step);
  void OpenStepShortCut_Retention(std::shared_ptr<CDQuestStepInfo> stepInfo, const CDQuestStep& step);
  void OpenStepShortCut_Mission(const Quenmar::GameData::DBC_DailyMissionInfoTable& row,
                                Quenmar::GameData::Type_ShortcutType shortCutType, int32_t progressValue,
                                int32_t completeValue);
  Quenmar::GameData::Type_ShortcutType GetShortCutType() const;
  // A where-to-get button: the quest's NPC goes out, then the move to the shown items.
  void QuickMoveTo(int32_t quickMove);
  const Quenmar::GameData::DBC_ItemData* GetItemData() const;
  static bool IsGenderGirl(const Quenmar::GameData::DBC_QuestStepTable& row);
  void SetItemID(int32_t stepType, int32_t value);
  void OnClickClose() { CloseWindow(); }

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;

 private:
  enum class Source { Quest, Retention, Mission };
  struct Shown {
    std::string title, desc;
    int32_t progress = 0, complete = 0;
    int32_t value = 0;  // the step's item (or farm)
  };
  // A quest or retention step: its items by the gender rule, then the common part.
  void OpenQuestStep(Source source, std::shared_ptr<CDQuestStepInfo> stepInfo, const CDQuestStep& step);
  // The common part of the three openings once the items are known.
  void Open(Source source, int32_t stepType, const Shown& shown);
};
