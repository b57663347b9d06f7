#include "requests/qm_timeline_mgr.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "network/messages/social_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace {

class NoTimelineWindows final : public IQmTimelineWindows {
 public:
  void RsfreshMainList(bool) override {}
  void AddMainArticle(const std::shared_ptr<Article>&, bool) override {}
  void RemoveLayoutItem(const std::string&) override {}
  void RsfreshPostList(bool) override {}
};

rt::Ref<QmTimelineMgr> g_instance;

IQmTimelineWindows& Windows() { return TimelineWindowsSeam().Get(); }

}  // namespace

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
