#pragma once
// The handlers the timeline and guest-book windows give the rows they list (the rows stand below
// the windows and reach them only through these), built from where the other windows of the
// family are found.

#include <functional>
#include <memory>
#include <string>

#include "runtime/engine/object.h"
#include "ui/slots/social/qm_timeline_row_owner.h"

class QmUIWindowTimelinePost;
class QmUIWindowTimelineHashTagList;
class QmUIWindowTimelinePopupHashTag;
class QmUIWindowTimelineHashTagResult;
class QmUIWindowTimelineActivity;
class QmUIWindowTimelineMain;
class QmUIWindowGuestBookMain;
class QmUIWindowGuestBookActivity;
class QmUIWindowGuestBookSetting;

// Where the family's windows are found: with make, a window is made when it is not yet;
// without, none until it was made. By default the screen's (the window manager's).
struct QmTimelineWindowFinder {
  std::function<QmUIWindowTimelinePost*(bool make)> post;
  std::function<QmUIWindowTimelineHashTagResult*(bool make)> tagResult;
  std::function<QmUIWindowTimelineHashTagList*(bool make)> tagList;
  std::function<QmUIWindowTimelinePopupHashTag*(bool make)> tagPopup;
  std::function<QmUIWindowTimelineActivity*(bool make)> activity;
  std::function<QmUIWindowTimelineMain*(bool make)> main;
  std::function<QmUIWindowGuestBookMain*(bool make)> guestBook;
  std::function<QmUIWindowGuestBookActivity*(bool make)> guestBookActivity;
  std::function<QmUIWindowGuestBookSetting*(bool make)> guestBookSetting;
  static QmTimelineWindowFinder Screen();
};

// The article, comment and banner rows' handlers: the feed's share sources and love mirror, the
// blocking author's posts leaving the shown feed and hashtag results, the article, setting,
// reader, write, hashtag and item windows.
std::shared_ptr<const QmTimelineRowOwner> QmTimelineRowHandlers(const QmTimelineWindowFinder& find);

// Where the rows of `self`'s list find the family's windows: `find`, with `self` in its own place.
template <class W>
QmTimelineWindowFinder QmTimelineFinderWithSelf(W* self, QmTimelineWindowFinder find,
                                                std::function<W*(bool)> QmTimelineWindowFinder::*place) {
  find.*place = [ref = rt::Ref<W>(self)](bool) { return ref.Get(); };
  return find;
}

// The guest-book rows' handlers: whose book is shown and its colours, its sub-state, the reply
// write window and the entry menu.
std::shared_ptr<const QmGuestBookRowOwner> QmGuestBookRowHandlers(const QmTimelineWindowFinder& find);

// A blocking author's posts leave the feed, when it was made.
void QmTimelineDropFromFeed(const QmTimelineWindowFinder& find, const std::string& authorId);

// The comment rows' menu and lovers.
void QmTimelineOpenCommentSetting(const std::shared_ptr<Comment>& comment);
void QmTimelineOpenCommentLovers(const std::string& articleId, int32_t commentNo);
