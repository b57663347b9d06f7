/*
 * Scrolls a notice across the bar as a chain of reusable line objects. SetNotice cuts the message
 * into lines and shows the window, OnShowAfter starts the current line, and OnUpdateUI moves the
 * visible ones and starts the next after a pause. A line object sits either in m_lives while it
 * scrolls or in m_deads while it waits, hidden, for reuse. The line reports its progress through
 * its state, and the bar answers with DoneNextItem so that each pass calls for one successor. The
 * close button is enabled once the whole list has been started.
 */
#include "ui/windows/qm_ui_window_notice_bar.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "network/qm_time_system.h"

RT_ROOT_RECORD(QmUINoticeBarLine, RT_FIELD(m_NoticeBarTextLabel))
RT_COMPONENT(QmUINoticeBarLine)
RT_RECORD(QmUIWindowNoticeBar, QmUIWindow, RT_FIELD(m_NoticeBarPanel), RT_FIELD(m_NoticeBarCloseButton),
          RT_FIELD(m_NoticeBarItem), RT_FIELD(m_speed), RT_FIELD(m_wait))
RT_COMPONENT(QmUIWindowNoticeBar)

// ---- one line ----

void QmUINoticeBarLine::Init(float panelWidth, float speed) {
  m_panelWidth = panelWidth;
  m_speed = speed;
  // Positions are measured from the bar's centre: a 600 wide bar runs from 300 down to -300, and
  // the line starts at 300.
  m_pos = panelWidth / 2;
  m_state = State::Flow;
  Place();
}

void QmUINoticeBarLine::SetText(const std::string& text) {
  if (!m_NoticeBarTextLabel) return;
  m_NoticeBarTextLabel->SetText(text);
  // Measured after the text is set, since the width depends on it. Advance needs this width to
  // know where the line's tail is.
  m_width = m_NoticeBarTextLabel->printedSize().x;
}

void QmUINoticeBarLine::Place() {
  // The label is pivoted on its left: m_pos is where the line starts.
  GetTransform()->SetLocalPosition({m_pos, 0, 0});
}

// For a 600 wide bar, speed 1 and a 200 wide text, the tail starts at 500 and moves 50 units a
// second. It reaches 300 after 4 seconds, which calls for the next line, and passes -300 after 16,
// which finishes this one.
void QmUINoticeBarLine::Advance(float realSeconds) {
  if (m_state == State::None || m_state == State::Finish) return;
  m_pos -= kUnitsPerSecond * m_speed * realSeconds;
  Place();
  const float tail = m_pos + m_width;
  // Only a line in Flow may ask for a successor; after DoneNextItem it just scrolls on to Finish.
  if (m_state == State::Flow && tail <= m_panelWidth / 2) m_state = State::ShowNextItem;
  if (tail < -m_panelWidth / 2) m_state = State::Finish;
}

// ---- the bar ----

#define QM_UI_NOTICE_BAR_MESSAGES(X) X(OnCloseButtonClick)
RT_MESSAGE_NAMES(QmUINoticeBarMessages, QM_UI_NOTICE_BAR_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_NOTICE_BAR_MESSAGES)

QmUIWindowNoticeBar::QmUIWindowNoticeBar() : m_EndTime(QmTimeSystem::MaxValue) {
  RT_MESSAGE_METHODS(QmUINoticeBarMessages, QM_UI_NOTICE_BAR_MESSAGES);
}

void QmUIWindowNoticeBar::OnAwakeUI() {
  if (m_NoticeBarPanel) m_panelWidth = m_NoticeBarPanel->baseClipRegion().z;
  // The template line is itself the first spare, so copies are made only when more lines are on
  // screen than that.
  if (m_NoticeBarItem) {
    m_NoticeBarItem->GetGameObject()->SetActive(false);
    m_deads.push_back(m_NoticeBarItem.Get());
  }
  SetCloseEnabled(false);
}

void QmUIWindowNoticeBar::SetCloseEnabled(bool enabled) {
  if (m_NoticeBarCloseButton) m_NoticeBarCloseButton->SetIsEnabled(enabled);
}

bool QmUIWindowNoticeBar::CloseEnabled() const { return m_NoticeBarCloseButton && m_NoticeBarCloseButton->isEnabled(); }

void QmUIWindowNoticeBar::SetNotice(const std::string& msg, int64_t endTime, bool hasSchedule) {
  m_hasSchedule = hasSchedule;
  // Without a schedule endTime is ignored and the end lies at the largest time. Both fields are
  // set before SetNoticeText, because that call may show the window.
  m_EndTime = hasSchedule ? rt::DateTime::FromUnixTimeSeconds(endTime) : QmTimeSystem::MaxValue;
  SetNoticeText(msg);
}

void QmUIWindowNoticeBar::SetNotice(const std::string& msg) { SetNotice(msg, 0, false); }

void QmUIWindowNoticeBar::SetNoticeText(const std::string& msg) {
  m_NoticeList.clear();
  if (msg.empty()) return;
  // The server writes line breaks as the two characters backslash and n.
  std::string text = msg;
  // A backslash followed by n becomes one real line break, and the search resumes at the same
  // place because the inserted character cannot match again.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  size_t start = 0;
  // The <= admits a start equal to the length, where substr is still valid and gives an empty
  // piece. Empty pieces are dropped: "A", two breaks, "B" and a final break give just A and B.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) m_NoticeList.push_back(std::move(piece));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (m_NoticeList.empty()) return;
  m_count = 0;
  // A new notice locks the close button again until its own lines have been started once.
  SetCloseEnabled(false);
  ShowWindow();
}

void QmUIWindowNoticeBar::StartLine(int index) {
  if (index < 0 || index >= static_cast<int>(m_NoticeList.size())) return;
  QmUINoticeBarLine* line = nullptr;
  // Takes a hidden line first and copies the template only when none is left. An index outside the
  // list, as with an empty one, starts nothing.
  if (!m_deads.empty()) {
    line = m_deads.front();
    m_deads.pop_front();
  } else if (m_NoticeBarItem && m_NoticeBarPanel) {
    rt::GameObject* copy = rt::GameObject::Instantiate(m_NoticeBarItem->GetGameObject(), m_NoticeBarPanel->GetGameObject());
    line = copy ? copy->GetComponent<QmUINoticeBarLine>() : nullptr;
  }
  if (!line) return;
  line->GetGameObject()->SetActive(true);
  line->SetText(m_NoticeList[static_cast<size_t>(index)]);
  line->Init(m_panelWidth, m_speed);
  m_lives.push_back(line);
  ++m_started;
}

// SetNoticeText sets m_count to 0 for a new notice; a bar shown again without one resumes at the
// line it had reached.
void QmUIWindowNoticeBar::OnShowAfter() { StartLine(m_count); }

void QmUIWindowNoticeBar::OnUpdateUI() {
  // Tested before any movement, so an expired notice closes without scrolling further.
  if (m_hasSchedule && m_EndTime < QmTimeSystem::UtcNow()) {
    CloseWindow();
    return;
  }
  // Unscaled time keeps the ticker moving when the game's time scale is slowed or stopped.
  const float dt = rt::Time::UnscaledDeltaTime();
  // Runs backwards because finished lines are erased on the way; going forwards would skip the
  // entry after each one.
  for (int i = static_cast<int>(m_lives.size()) - 1; i >= 0; --i) {
    QmUINoticeBarLine* line = m_lives[static_cast<size_t>(i)];
    line->Advance(dt);
    const auto state = line->curState();
    if (state == QmUINoticeBarLine::State::Finish || state == QmUINoticeBarLine::State::None) {
      line->GetGameObject()->SetActive(false);
      m_deads.push_back(line);
      m_lives.erase(m_lives.begin() + i);
    } else if (state == QmUINoticeBarLine::State::ShowNextItem && !m_bAddNext) {
      // Starts the pause before the next line. While m_bAddNext is set no other line can restart
      // the timer.
      m_timer = 0;
      m_bAddNext = true;
      line->DoneNextItem();
    }
  }
  if (!m_bAddNext) return;
  m_timer += dt;
  if (m_timer < m_wait) return;
  // With two lines the count goes 0, 1, then wraps to 0, and that first wrap enables the close
  // button. A single-line notice wraps as its second pass begins.
  if (++m_count >= static_cast<int>(m_NoticeList.size())) {
    m_count = 0;
    SetCloseEnabled(true);
  }
  StartLine(m_count);
  m_bAddNext = false;
}

// Returns the visible lines to the spares and cancels a pending pause; otherwise the next show
// would start an extra line beside the one from OnShowAfter.
void QmUIWindowNoticeBar::OnHideAfter() {
  for (QmUINoticeBarLine* line : m_lives) {
    line->GetGameObject()->SetActive(false);
    m_deads.push_back(line);
  }
  m_lives.clear();
  m_timer = 0;
  m_bAddNext = false;
}

void QmUIWindowNoticeBar::OnCloseButtonClick() { CloseWindow(); }
