#pragma once
// What the guide book's entry rows share: the time left of a time-limited entry (nothing, the
// count, the last-day notice or the ended mark) and the entry's tag.

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/date_time.h"

class CDGuideBookData;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmGuideBookTimeLimit {
 public:
  enum class Form { None, Counting, Deadline, Ended };

  rt::GameObject* count = nullptr;
  rt::ui::UILabel* countLabel = nullptr;
  rt::GameObject* notice = nullptr;
  rt::ui::UILabel* noticeLabel = nullptr;
  rt::GameObject* noticeIcon = nullptr;
  rt::GameObject* ended = nullptr;

  // Counting while a day or more is left, the notice below that, ended once the server's time
  // has reached the end.
  static Form FormAt(rt::DateTime end);
  // Shows one form; the two flags say whether it counts and whether it is the notice. The row's
  // watch starts again from the count shown.
  void Show(Form form, rt::DateTime end, QmUtil::RemainSecondsWatch& watch, bool& showTime, bool& isDeadLine) const;
  // Rewrites the shown count while the end is ahead, when its whole seconds moved; at the end
  // shows the ended form and answers true. The counting form does not become the notice here:
  // the next layout does it.
  bool Tick(rt::DateTime end, QmUtil::RemainSecondsWatch& watch, bool& showTime, bool& isDeadLine) const;
};

// The entry's tag: its name on a sprite of its colour, the label hidden without a tag (emptied
// too where the row asks for it).
void QmShowGuideBookTag(const CDGuideBookData& page, rt::ui::UILabel* label, rt::ui::UISprite* sprite,
                        bool emptyWithoutTag);
// Lines a row's group up again after its text changed.
void QmGuideBookRealign(rt::GameObject* group);
