#pragma once
// The NPCs' speech window: a name, a line and, for a question, up to five answer buttons over a
// countdown bar. The NPC controller opens it, moves it with the NPC, polls it for the answer and
// decides the time-out itself; the bar only shows the time left.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"

class QmNPCAIData;
class QmUIButton;
class QmUIChildWidgetAlign;
class QmUIProgressTimer;
namespace rt::ui {
class UILabel;
}  // namespace rt::ui

class QmUIWindowNPCTalk : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowNPCTalk);
  static constexpr int kAnswerCount = 5;

  rt::Ref<QmUIChildWidgetAlign> MainBGAlign;
  rt::Ref<rt::ui::UILabel> Label_NPC_Name;
  rt::Ref<QmUIProgressTimer> Progress_TimeAlarm;
  rt::Ref<rt::ui::UILabel> Lable_Question;
  rt::Ref<rt::GameObject> Btn_Answer_Group;
  // Five of each in the template; the buttons' objects are "Btn_answer_1".."Btn_answer_5".
  std::vector<rt::Ref<QmUIButton>> Btn_Answer;
  std::vector<rt::Ref<rt::ui::UILabel>> Label_Answer;
  // The step shown; steps are shared by the group that loaded them.
  std::shared_ptr<const QmNPCAIData> AIData;

  void TalkAsk(const std::string& NpcName, std::shared_ptr<const QmNPCAIData> data, rt::Vector3 pos);
  void TalkArrive(const std::string& NpcName, std::shared_ptr<const QmNPCAIData> data, rt::Vector3 pos);
  void TalkArrive(const std::string& NpcName, const std::string& msg, rt::Vector3 pos);
  void ShowNPCTalk(rt::Vector3 pos);
  void SetPosition(rt::Vector3 pos);
  void ActivateButtons(int cnt);
  void Close() { CloseWindow(); }
  bool GetReplyState() const { return ReplyState; }
  void SetReplyState(bool flag) { ReplyState = flag; }
  int32_t GetReplyAIID() const { return selectedReplyAIID; }
  void OnClickAnswerButton(QmUIButton* btn);

 protected:
  void OnAwakeUI() override;
  void OnHideAfter() override;
  void OnShowAfter() override { EventExecuteUpdateInfo(); }

 private:
  void ShowLine(const std::string& NpcName, const std::string& text);
  std::string Formatted(const std::string& text) const;

  bool ReplyState = false;
  int32_t selectedReplyAIID = 0;
};
