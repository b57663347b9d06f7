/*
 * Works out how much of a guide book entry's time is left, draws it, and sets the entry's tag.
 * FormAt turns an end date into a form, Show draws that form, and Tick keeps the drawn count
 * current. The object holds only widget pointers: the watch and both flags belong to the caller
 * and carry the state from Show to Tick, so both calls must get the same ones. Show comes first,
 * because Tick does nothing until showTime is set.
 */
#include "ui/slots/activity/qm_guide_book_time_limit.h"

#include <string>

#include "context/util/qm_util_look.h"
#include "foundation/util/qm_util_time.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/tweens/ui_tweener.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/activity/cd_guide_book_data.h"

using namespace Quenmar::GameData;

namespace {
constexpr double kDeadlineHours = 24.0;
}  // namespace

void QmGuideBookRealign(rt::GameObject* group) {
  if (!group) return;
  if (auto* align = group->GetComponent<QmUIChildWidgetAlign>()) align->ReAlign();
}

QmGuideBookTimeLimit::Form QmGuideBookTimeLimit::FormAt(rt::DateTime end) {
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // The empty date is the smallest one, so it comes out as Ended. None is never answered here; a
  // caller that wants nothing shown must pass None to Show itself.
  if (now >= end) return Form::Ended;
  // Exactly 24 hours left still counts; 23.5 hours gives the notice.
  return (end - now).TotalHours() >= kDeadlineHours ? Form::Counting : Form::Deadline;
}

namespace {

// Writes the count and lines its group up again, the latter only when the text changed: a count
// of days and hours reads the same through many seconds.
void WriteCount(rt::ui::UILabel* label, rt::GameObject* group, const std::string& text) {
  if (label && label->text() == text) return;
  QmUtil::SetLabelText(label, text);
  QmGuideBookRealign(group);
}

}  // namespace

void QmGuideBookTimeLimit::Show(Form form, rt::DateTime end, QmUtil::RemainSecondsWatch& watch, bool& showTime,
                                bool& isDeadLine) const {
  // None matches none of these three tests, so it hides them all and leaves both flags false.
  QmUtil::SetActive(count, form == Form::Counting);
  QmUtil::SetActive(notice, form == Form::Deadline);
  QmUtil::SetActive(ended, form == Form::Ended);
  showTime = form == Form::Counting || form == Form::Deadline;
  isDeadLine = form == Form::Deadline;
  // Reset comes before the early return, so a pooled row drops its old reading even when it shows
  // no count.
  watch.Reset();
  if (!showTime) return;
  // The same text as QmUtil::GetRemainTime(end), from the watch's reading.
  watch.Moved(end);
  const std::string text = QmUtil::GetLabelTime(watch.Seconds(), false);
  if (form == Form::Counting) {
    QmUtil::SetLabelText(countLabel, text);
    QmGuideBookRealign(count);
  } else {
    QmUtil::SetLabelText(noticeLabel, text);
    QmGuideBookRealign(notice);
    QmUtil::SetActive(noticeIcon, true);
    // Rewound first, so a reused row plays its icon from the start.
    if (noticeIcon)
      if (auto* tween = noticeIcon->GetComponent<rt::ui::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
  }
}

bool QmGuideBookTimeLimit::Tick(rt::DateTime end, QmUtil::RemainSecondsWatch& watch, bool& showTime,
                                bool& isDeadLine) const {
  if (!showTime || end == rt::DateTime::MinValue) return false;
  if (QmNetwork::CalculateServerUtcNow() < end) {
    if (watch.Moved(end))
      WriteCount(isDeadLine ? noticeLabel : countLabel, isDeadLine ? notice : count,
                 QmUtil::GetLabelTime(watch.Seconds(), false));
    return false;
  }
  // Show clears showTime, so the next Tick stops at its first test and the end is reported once.
  Show(Form::Ended, end, watch, showTime, isDeadLine);
  return true;
}

void QmShowGuideBookTag(const CDGuideBookData& page, rt::ui::UILabel* label, rt::ui::UISprite* sprite,
                        bool emptyWithoutTag) {
  const bool tagged = page.IconTag != Ref_IconTagType::NONE;
  if (tagged) {
    QmUtil::SetLabelText(label, rt::Format("{0}", {page.tag}));
    if (sprite) sprite->SetColor(QmUtil::GetColorById(page.tagColorId, 0));
  } else if (emptyWithoutTag) {
    QmUtil::SetLabelText(label, "");
  }
  QmUtil::SetActive(label, tagged);
}
