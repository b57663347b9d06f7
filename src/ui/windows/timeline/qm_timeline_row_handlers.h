#pragma once
// The handlers the timeline and guest-book windows give the rows they list (the rows stand below
// the windows and reach them only through these), built from where the other windows of the
// family are found (qm_timeline_window_finder.h).

#include <memory>
#include <string>

#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/timeline/qm_timeline_window_finder.h"

// The article, comment and banner rows' handlers: the feed's share sources and love mirror, the
// blocking author's posts leaving the shown feed and hashtag results, the article, setting,
// reader, write, hashtag and item windows.
std::shared_ptr<const QmTimelineRowOwner> QmTimelineRowHandlers(const QmTimelineWindowFinder& find);

// The guest-book rows' handlers: whose book is shown and its colours, its sub-state, the reply
// write window and the entry menu.
std::shared_ptr<const QmGuestBookRowOwner> QmGuestBookRowHandlers(const QmTimelineWindowFinder& find);

// A blocking author's posts leave the feed, when it was made.
void QmTimelineDropFromFeed(const QmTimelineWindowFinder& find, const std::string& authorId);

// The comment rows' menu and lovers.
void QmTimelineOpenCommentSetting(const std::shared_ptr<Comment>& comment);
void QmTimelineOpenCommentLovers(const std::string& articleId, int32_t commentNo);
