#pragma once
// The quest list of the home screen, opened and closed by its own buttons. It lists the player's
// quests (not the extra-reward ones) by sort state and then quest id, and is rebuilt only while
// it is open; the quest window takes its previous and next quest from this list.

#include <memory>
#include <vector>

#include "runtime/engine/math/color.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIPanel;
class UIProgressBar;
}  // namespace rt::ui
class CDQuestInfo;
class QmUILayoutScrollView;
class QmUISubState;

class QmUIWindowRoomQuest : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomQuest);
  QmUIWindowRoomQuest();

  rt::Ref<QmUILayoutScrollView> QuestSlotLayout;
  rt::Ref<rt::ui::UIPanel> ListRect;
  rt::Ref<QmUISubState> UISubState;
  rt::Ref<rt::ui::UIProgressBar> m_QuestSlotProgressBar;
  rt::Color QuestTypeMain = rt::Color::White();
  rt::Color QuestTypeSub = rt::Color::White();
  rt::Color QuestTypeEvent = rt::Color::White();

  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> LayoutItems;
  std::vector<std::shared_ptr<CDQuestInfo>> QuestInfoList;

  static QmUIWindowRoomQuest* Get();

  void UpdateQuestList();
  void OnClcikQuestListOpen();
  void OnClcikQuestListClose();
  bool IsListOpenState() const;
  void UpdateStepInfo();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
};
