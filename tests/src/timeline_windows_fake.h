#pragma once
// Timeline windows that record what reaches them; chains are kept until the test lets go.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "requests/qm_timeline_windows.h"

struct RecordingTimelineWindows : IQmTimelineWindows {
  std::vector<std::string> calls;
  std::map<QmTimelineWindow, bool> shown;
  std::vector<std::string> ids, tagIds, mainBodies, tagBodies, shareSources, tags;
  QmChainHold chain;  // the last chain handed over
  std::string settingArticle = "art-9", sympathyArticle = "art-1";
  static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Article>>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->articleId.value_or(""));
    return out;
  }
  bool IsShown(QmTimelineWindow w) const override { return shown.count(w) && shown.at(w); }
  void Close(QmTimelineWindow w) override { calls.push_back("Close:" + std::to_string(static_cast<int>(w))); }
  void RsfreshMainList(bool) override { calls.push_back("Main"); }
  void AddMainArticle(const std::shared_ptr<Article>& a, bool reset) override {
    calls.push_back("Add:" + a->articleId.value_or("") + (reset ? ":reset" : ""));
  }
  void RemoveLayoutItem(const std::string& id) override { calls.push_back("Remove:" + id); }
  void RsfreshPostList(bool) override { calls.push_back("Post"); }
  void Timeline_GetArticles(const std::vector<std::string>& list, QmChainHold c) override { ids = list; chain = c; }
  void Timeline_TagGetArticles(const std::vector<std::string>& list, QmChainHold c) override { tagIds = list; chain = c; }
  void GetShareArticles(const std::vector<std::shared_ptr<Article>>& list, QmChainHold c) override {
    mainBodies = IdsOf(list);
    chain = c;
  }
  void TagAddArticle(const std::vector<std::shared_ptr<Article>>& list, QmChainHold c) override {
    tagBodies = IdsOf(list);
    chain = c;
  }
  void AddShareArticle(const std::vector<std::shared_ptr<Article>>& list) override { shareSources = IdsOf(list); }
  void OpenPost(const std::shared_ptr<Article>& a) override { calls.push_back("Open:" + a->articleId.value_or("")); }
  void CloseWriteWindow() override { calls.push_back("CloseWrite"); }
  void AddShareTargetArticle(const std::string& id) override { calls.push_back("ShareTarget:" + id); }
  void RequestShared(int32_t, int32_t) override { calls.push_back("RequestShared"); }
  void HideTutorialRewardShare() override { calls.push_back("HideBoxShare"); }
  void UpdateRemoveShareArticle(const std::string& id) override { calls.push_back("ShareCount:" + id); }
  std::string SettingArticleId() const override { return settingArticle; }
  std::string SympathyArticleId() const override { return sympathyArticle; }
  void UpdateLoveCount(QmTimelineWindow w, const std::string& id, int32_t n) override {
    calls.push_back("Love:" + std::to_string(static_cast<int>(w)) + ":" + id + ":" + std::to_string(n));
  }
  void SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t n) override {
    calls.push_back("Players:" + std::to_string(players.size()) + ":" + std::to_string(n));
  }
  void SetTagList(const std::vector<std::string>& list) override { tags = list; }
  void AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& list) override {
    calls.push_back("Notices:" + std::to_string(list.size()));
  }
  void AddComment(const std::vector<std::shared_ptr<Comment>>& list) override {
    calls.push_back("Comments:" + std::to_string(list.size()));
  }
  void RefreshArticleCommentCount(int32_t n) override { calls.push_back("CommentCount:" + std::to_string(n)); }
  void InputClear() override { calls.push_back("InputClear"); }
  void SetWriteCommentNo(int32_t n) override { calls.push_back("Written:" + std::to_string(n)); }
  void ReloadComments() override { calls.push_back("Reload"); }
  void UpdateCommentLoveCount(int32_t no, int32_t n) override {
    calls.push_back("CommentLove:" + std::to_string(no) + ":" + std::to_string(n));
  }
  void RemoveComment(int32_t no) override { calls.push_back("RemoveComment:" + std::to_string(no)); }
  int32_t SettingCommentNo() const override { return 4; }
  int32_t SympathyCommentNo() const override { return 3; }
};
