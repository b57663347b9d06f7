#pragma once
// The notice ticker: the server's short notices scroll across the screen from right to left,
// one line after another, repeating until the player closes the bar or a scheduled notice ends
// (on the server clock). The common UI keeps it ("UI/NoticeBar"); the status machine hands it
// each new simple notice through SetNotice.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/base/date_time.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
class UIButton;
}  // namespace rt::ui

// One scrolling line: moves itself 50 x speed units a real second and reports where it is.
class QmUINoticeBarLine : public rt::Component {
 public:
  RT_DESCRIBED(QmUINoticeBarLine);
  enum class State : int32_t { None = 0, Flow = 1, ShowNextItem = 2, DoneNextItem = 3, Finish = 4 };
  static constexpr float kUnitsPerSecond = 50;

  rt::Ref<rt::ui::UILabel> m_NoticeBarTextLabel;

  // Starts at the bar's right edge.
  void Init(float panelWidth, float speed);
  void SetText(const std::string& text);
  void DoneNextItem() { m_state = State::DoneNextItem; }
  void Advance(float realSeconds);
  State curState() const { return m_state; }
  float Position() const { return m_pos; }
  float Width() const { return m_width; }

 private:
  void Place();
  State m_state = State::None;
  float m_pos = 0;
  float m_width = 0;
  float m_panelWidth = 0;
  float m_speed = 1;
};

class QmUIWindowNoticeBar : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowNoticeBar);
  static constexpr const char* kTemplate = "UI/NoticeBar";
  QmUIWindowNoticeBar();

  rt::Ref<rt::ui::UIPanel> m_NoticeBarPanel;
  rt::Ref<rt::ui::UIButton> m_NoticeBarCloseButton;
  rt::Ref<QmUINoticeBarLine> m_NoticeBarItem;
  float m_speed = 1;
  float m_wait = 3;

  // endTime: Unix seconds, used when hasSchedule.
  void SetNotice(const std::string& msg, int64_t endTime, bool hasSchedule);
  void SetNotice(const std::string& msg);
  void OnCloseButtonClick();

  const std::vector<std::string>& Lines() const { return m_NoticeList; }
  const std::vector<QmUINoticeBarLine*>& LinesOnScreen() const { return m_lives; }
  int CurrentLine() const { return m_count; }
  bool CloseEnabled() const;
  // Lines started so far (the first included).
  int StartedLines() const { return m_started; }

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;
  void OnShowAfter() override;

 private:
  void SetNoticeText(const std::string& msg);
  void StartLine(int index);
  void SetCloseEnabled(bool enabled);

  float m_timer = 0;
  float m_panelWidth = 0;
  int m_count = 0;
  int m_started = 0;
  std::vector<std::string> m_NoticeList;
  std::vector<QmUINoticeBarLine*> m_lives;
  std::deque<QmUINoticeBarLine*> m_deads;
  bool m_bAddNext = false;
  bool m_hasSchedule = false;
  rt::DateTime m_EndTime;
};
