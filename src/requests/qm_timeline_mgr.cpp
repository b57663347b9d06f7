#include "requests/qm_timeline_mgr.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "network/messages/social_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace {

// No timeline window: chains are let go at once, nothing is kept.
class NoTimelineWindows final : public IQmTimelineWindows {
 public:
  bool IsShown(QmTimelineWindow) const override { return false; }
  void Close(QmTimelineWindow) override {}
  void RsfreshMainList(bool) override {}
  void AddMainArticle(const std::shared_ptr<Article>&, bool) override {}
  void RemoveLayoutItem(const std::string&) override {}
  void RsfreshPostList(bool) override {}
  void Timeline_GetArticles(const std::vector<std::string>&, QmChainHold) override {}
  void Timeline_TagGetArticles(const std::vector<std::string>&, QmChainHold) override {}
  void GetShareArticles(const std::vector<std::shared_ptr<Article>>&, QmChainHold) override {}
  void TagAddArticle(const std::vector<std::shared_ptr<Article>>&, QmChainHold) override {}
  void AddShareArticle(const std::vector<std::shared_ptr<Article>>&) override {}
  void OpenPost(const std::shared_ptr<Article>&) override {}
  void CloseWriteWindow() override {}
  void AddShareTargetArticle(const std::string&) override {}
  void RequestShared(int32_t, int32_t) override {}
  void HideTutorialRewardShare() override {}
  void UpdateRemoveShareArticle(const std::string&) override {}
  std::string SettingArticleId() const override { return {}; }
  std::string SympathyArticleId() const override { return {}; }
  void UpdateLoveCount(QmTimelineWindow, const std::string&, int32_t) override {}
  void SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>&, int32_t) override {}
  void SetTagList(const std::vector<std::string>&) override {}
  void AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>&) override {}
  void AddComment(const std::vector<std::shared_ptr<Comment>>&) override {}
  void RefreshArticleCommentCount(int32_t) override {}
  void InputClear() override {}
  void SetWriteCommentNo(int32_t) override {}
  void ReloadComments() override {}
  void UpdateCommentLoveCount(int32_t, int32_t) override {}
  void RemoveComment(int32_t) override {}
  int32_t SettingCommentNo() const override { return 0; }
  int32_t SympathyCommentNo() const override { return 0; }
};

rt::Ref<QmTimelineMgr> g_instance;

IQmTimelineWindows& Windows() { return TimelineWindowsSeam().Get(); }

}  // namespace

rt::Seam<QmSharedRequestId>& SharedRequestIdSeam() {
  static rt::Seam<QmSharedRequestId> seam("QmSharedRequestId", "windows");
  return seam;
}
RT_SEAM_AT_START(SharedRequestIdSeam);

rt::Seam<IQmTimelineWindows>& TimelineWindowsSeam() {
  static rt::Seam<IQmTimelineWindows> seam("IQmTimelineWindows", "windows", [] {
    return std::shared_ptr<IQmTimelineWindows>(std::make_shared<NoTimelineWindows>());
  });
  return seam;
}

QmTimelineMgr* QmTimelineMgr::Get() {
  if (!g_instance) {
    rt::GameObject* go = rt::GameObject::Create("QmTimelineMgr");
    rt::Object::DontDestroyOnLoad(go);
    g_instance = go->AddComponent<QmTimelineMgr>();
  }
  return g_instance.Get();
}

void QmTimelineMgr::ArticleClear() {
  mArticleList.clear();
  mClientArticleList.clear();
  CommentClear();
}

void QmTimelineMgr::CommentClear() {
  mCommentList.clear();
  mClientCommentList.clear();
}

void QmTimelineMgr::SetByArticle(const proto::List<proto::Obj<Article>>& OrvikAtricles) {
  if (!OrvikAtricles) return;
  mArticleList.reserve(mArticleList.size() + OrvikAtricles->size());
  for (const auto& article : *OrvikAtricles)
    if (article) mArticleList.push_back(article);
  Windows().RsfreshMainList(true);
}

void QmTimelineMgr::SetByArticle(const std::shared_ptr<Article>& OrvikAtricle) {
  if (!OrvikAtricle) return;
  for (auto& stored : mArticleList) {
    if (stored->articleId == OrvikAtricle->articleId) {
      stored = OrvikAtricle;
      return;
    }
  }
  mArticleList.push_back(OrvikAtricle);
  Windows().RsfreshMainList(true);
}

void QmTimelineMgr::AddArticle(const std::shared_ptr<Article>& OrvikAtricle) {
  if (!OrvikAtricle) return;
  mArticleList.push_back(OrvikAtricle);
  Windows().AddMainArticle(OrvikAtricle, true);
}

void QmTimelineMgr::SetByComment(const proto::List<proto::Obj<Comment>>& Orvikcomments) {
  if (Orvikcomments)
    for (const auto& comment : *Orvikcomments)
      if (comment) mCommentList.push_back(comment);
  Windows().RsfreshPostList(true);
}

void QmTimelineMgr::SetByComment(const std::shared_ptr<Comment>& com) {
  if (!com) return;
  for (auto& stored : mCommentList) {
    if (stored->commentNo == com->commentNo) {
      stored = com;
      return;
    }
  }
  mCommentList.push_back(com);
  Windows().RsfreshPostList(true);
}

void QmTimelineMgr::RemoveArticle(const std::string& removedArticleId) {
  auto found = std::find_if(mArticleList.begin(), mArticleList.end(),
                            [&](const auto& a) { return a->articleId.value_or("") == removedArticleId && a->articleId; });
  if (found == mArticleList.end()) return;
  mArticleList.erase(found);
  Windows().RemoveLayoutItem(removedArticleId);
}

void QmTimelineMgr::ResetForTests() {
  if (g_instance) rt::Object::DestroyImmediate(g_instance->GetGameObject());
  g_instance.Reset();
}
RT_GLOBAL_RESET(kQmResetStageRequests, "QmTimelineMgr::ResetForTests", &QmTimelineMgr::ResetForTests)
