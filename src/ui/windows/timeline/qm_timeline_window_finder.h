#pragma once
// Where the timeline and guest-book rows' handlers find the family's windows: with make, a
// window is made when it is not yet; without, none until it was made. By default the screen's
// (the window manager's). The handlers reach each window through what it answers
// (qm_timeline_row_targets.h).

#include <functional>

#include "runtime/engine/object.h"
#include "ui/windows/timeline/qm_timeline_row_targets.h"

class QmUIWindow;
class QmUIWindowTimelineHashTagList;
class QmUIWindowTimelineActivity;

struct QmTimelineWindowFinder {
  std::function<QmTimelinePostTarget*(bool make)> post;
  std::function<QmTimelineTagResultTarget*(bool make)> tagResult;
  std::function<QmUIWindowTimelineHashTagList*(bool make)> tagList;
  std::function<QmTimelineTagListTarget*(bool make)> tagPopup;
  std::function<QmUIWindowTimelineActivity*(bool make)> activity;
  std::function<QmTimelineFeedTarget*(bool make)> main;
  std::function<QmGuestBookTarget*(bool make)> guestBook;
  std::function<QmUIWindow*(bool make)> guestBookActivity;
  std::function<QmGuestBookSettingTarget*(bool make)> guestBookSetting;
  static QmTimelineWindowFinder Screen();
};

// Where the rows of `self`'s list find the family's windows: `find`, with `self` in its own place.
template <class W, class T>
QmTimelineWindowFinder QmTimelineFinderWithSelf(W* self, QmTimelineWindowFinder find,
                                                std::function<T*(bool)> QmTimelineWindowFinder::*place) {
  find.*place = [ref = rt::Ref<W>(self)](bool) -> T* { return ref.Get(); };
  return find;
}
