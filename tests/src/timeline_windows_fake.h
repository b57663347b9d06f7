/*
 * The signals of CDTimelineLists become strings and id lists that a test can compare. Recording
 * starts in the constructor, while Install is a separate step that puts the screen into the
 * presenter seam and sets the articles and comments the menus are about. Feed ids, tag ids,
 * article bodies, share sources and recommended tags overwrite their own vector and leave no entry
 * in `calls`; the other signals append to `calls`, as do the screen's closes, so their order can
 * be checked together. Handlers and screen point into this object, so it must not be moved.
 */
#pragma once
// What the timeline replies tell the windows, recorded as it is raised (chains kept until the
// test lets go), and a screen on which the timeline windows a case lists show, its closes by
// type recorded among the calls.

#include <memory>
#include <string>
#include <vector>

#include "context/timeline/cd_timeline_lists.h"
#include "network/messages/social_records.h"
#include "runtime/base/signal.h"
#include "token_screen.h"

struct RecordingTimelineWindows {
  std::vector<std::string> calls;
  std::vector<std::string> ids, tagIds, mainBodies, tagBodies, shareSources, tags;
  // Shared by the four signals that bring a hold, so a new one replaces the one kept before. A
  // test that needs two at the same time has to copy the first.
  QmChainHold chain;  // the last chain handed over
  // An article without an id gives an empty string rather than being skipped, so positions match
  // the list that was raised.
  static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Article>>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->articleId.value_or(""));
    return out;
  }
  static std::string N(int32_t n) { return std::to_string(n); }

  // A presenter on which the windows `Show` lists exist and show; its closes by type go into
  // `calls` and leave the window shown.
  struct Screen : QmTokenScreen {
    explicit Screen(std::vector<std::string>* calls) : calls_(calls) {}
    // Unlike the base, this neither erases the window from `shown` nor adds to `closed`, so the
    // same window can be closed and recorded again. A window that is not shown has type None and
    // ends up as "Close:other".
    void CloseWindow(rt::Component* window) override {
      const eQmWindowType type = TypeOf(window);
      calls_->push_back(type == eQmWindowType::TimeLine_post      ? "Close:post"
                        : type == eQmWindowType::TimeLine_Setting ? "Close:setting"
                        : type == eQmWindowType::TimeLine_Write   ? "CloseWrite"
                                                                  : "Close:other");
    }

   private:
    // Points at the outer struct's vector, so the screen may be told to close windows only while
    // that struct lives.
    std::vector<std::string>* calls_;
  };
  std::shared_ptr<Screen> screen = std::make_shared<Screen>(&calls);
  // The screen answers the window questions and closes (boxes stay headless); the menus were
  // opened for article art-9 and comment 4, the reader list for art-1's comment 3.
  void Install() {
    UiPresenterSeam().Install(screen);
    CDTimelineLists* l = CDTimelineLists::Get();
    // The two pairs differ in article and in comment number, so a reply handler that took the
    // wrong pair shows up in the recorded ids.
    l->settingArticleId = "art-9";
    l->settingCommentNo = 4;
    l->readersArticleId = "art-1";
    l->readersCommentNo = 3;
  }
  // Works before or after Install, because the set belongs to the screen and not to the seam.
  void Show(eQmWindowType type) { screen->shown.insert(type); }

  RecordingTimelineWindows() {
    CDTimelineLists* l = CDTimelineLists::Get();
    // The flag is dropped here and in the comments refresh, so the record shows that a refresh
    // came but not of which kind.
    heard.emplace_back(l->OnFeedRefresh().Connect([this](bool) { calls.push_back("Main"); }));
    heard.emplace_back(l->OnFeedArticle().Connect([this](const std::shared_ptr<Article>& a, bool reset) {
      // An article art-5 raised with the flag set reads "Add:art-5:reset". The article itself must
      // not be null.
      calls.push_back("Add:" + a->articleId.value_or("") + (reset ? ":reset" : ""));
    }));
    heard.emplace_back(l->OnArticleRemoved().Connect([this](const std::string& id) { calls.push_back("Remove:" + id); }));
    heard.emplace_back(l->OnCommentsRefresh().Connect([this](bool) { calls.push_back("Post"); }));
    heard.emplace_back(l->OnFeedIds().Connect([this](const std::vector<std::string>& list, QmChainHold c) {
      ids = list;
      chain = c;
    }));
    heard.emplace_back(l->OnTagIds().Connect([this](const std::vector<std::string>& list, QmChainHold c) {
      tagIds = list;
      chain = c;
    }));
    heard.emplace_back(l->OnFeedBodies().Connect([this](const CDTimelineLists::Articles& list, QmChainHold c) {
      mainBodies = IdsOf(list);
      chain = c;
    }));
    heard.emplace_back(l->OnTagBodies().Connect([this](const CDTimelineLists::Articles& list, QmChainHold c) {
      tagBodies = IdsOf(list);
      chain = c;
    }));
    heard.emplace_back(l->OnShareSources().Connect([this](const CDTimelineLists::Articles& list) { shareSources = IdsOf(list); }));
    heard.emplace_back(l->OnOpenArticle().Connect(
        [this](const std::shared_ptr<Article>& a) { calls.push_back("Open:" + a->articleId.value_or("")); }));
    heard.emplace_back(l->OnShareTargetKept().Connect([this](const std::string& id) { calls.push_back("ShareTarget:" + id); }));
    heard.emplace_back(l->OnTutorialRewardShared().Connect([this] { calls.push_back("HideBoxShare"); }));
    heard.emplace_back(l->OnShareRemoved().Connect([this](const std::string& id) { calls.push_back("ShareCount:" + id); }));
    heard.emplace_back(l->OnArticleLoveCount().Connect(
        [this](const std::string& id, int32_t n) { calls.push_back("Love:" + id + ":" + N(n)); }));
    heard.emplace_back(l->OnReaders().Connect([this](const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t n) {
      // The list size and the number that came with it are recorded apart, as they need not agree:
      // two players with the number 15 read "Players:2:15".
      calls.push_back("Players:" + std::to_string(players.size()) + ":" + N(n));
    }));
    heard.emplace_back(l->OnRecommendedTags().Connect([this](const std::vector<std::string>& list) { tags = list; }));
    heard.emplace_back(l->OnPlayerNotices().Connect([this](const std::vector<std::shared_ptr<PlayerNotice>>& list) {
      calls.push_back("Notices:" + std::to_string(list.size()));
    }));
    heard.emplace_back(l->OnComments().Connect([this](const std::vector<std::shared_ptr<Comment>>& list, int32_t n) {
      // One signal makes two entries, in this order: three comments with the number 12 give
      // "Comments:3" and then "CommentCount:12".
      calls.push_back("Comments:" + std::to_string(list.size()));
      calls.push_back("CommentCount:" + N(n));
    }));
    heard.emplace_back(l->OnCommentWritten().Connect([this](int32_t n) { calls.push_back("Written:" + N(n)); }));
    heard.emplace_back(l->OnCommentLoveCount().Connect(
        [this](int32_t no, int32_t n) { calls.push_back("CommentLove:" + N(no) + ":" + N(n)); }));
    heard.emplace_back(l->OnCommentRemoved().Connect([this](int32_t no) { calls.push_back("RemoveComment:" + N(no)); }));
  }
  // Declared last and so destroyed first: the connections go before the vectors and the chain that
  // their handlers write to.
  std::vector<rt::ScopedConnection> heard;
};
