/*
 * Keeps the server's articles and comments for the timeline and tells the list windows when they
 * change. Pages are appended and rebuild a list; a single record replaces its stored match or is
 * appended. The store is changed before the windows are told, so they read the new state. The
 * instance is made on demand and lives until it is reset.
 */
#include "requests/qm_timeline_mgr.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/timeline/cd_timeline_lists.h"
#include "network/messages/social_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace {

rt::Ref<QmTimelineMgr> g_instance;

CDTimelineLists& Lists() { return *CDTimelineLists::Get(); }

}  // namespace

rt::Seam<QmSharedRequestId>& SharedRequestIdSeam() {
  static rt::Seam<QmSharedRequestId> seam("QmSharedRequestId", "windows");
  return seam;
}
RT_SEAM_AT_START(SharedRequestIdSeam);

QmTimelineMgr* QmTimelineMgr::Get() {
  if (!g_instance) {
    rt::GameObject* go = rt::GameObject::Create("QmTimelineMgr");
    // Keeps the store's object across scene loads.
    rt::Object::DontDestroyOnLoad(go);
    g_instance = go->AddComponent<QmTimelineMgr>();
  }
  return g_instance.Get();
}

void QmTimelineMgr::ArticleClear() {
  mArticleList.clear();
  mClientArticleList.clear();
  // Dropping the articles drops the comments too; CommentClear alone leaves the articles in place.
  CommentClear();
}

void QmTimelineMgr::CommentClear() {
  mCommentList.clear();
  mClientCommentList.clear();
}

void QmTimelineMgr::SetByArticle(const proto::List<proto::Obj<Article>>& OrvikAtricles) {
  // A missing page changes nothing, whereas an empty one still rebuilds the feed.
  if (!OrvikAtricles) return;
  mArticleList.reserve(mArticleList.size() + OrvikAtricles->size());
  for (const auto& article : *OrvikAtricles)
    if (article) mArticleList.push_back(article);
  Lists().RefreshFeed(true);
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
  Lists().RefreshFeed(true);
}

// Appends without looking for the same id, and adds one row instead of rebuilding the feed.
void QmTimelineMgr::AddArticle(const std::shared_ptr<Article>& OrvikAtricle) {
  if (!OrvikAtricle) return;
  mArticleList.push_back(OrvikAtricle);
  Lists().AddFeedArticle(OrvikAtricle, true);
}

void QmTimelineMgr::SetByComment(const proto::List<proto::Obj<Comment>>& Orvikcomments) {
  // Unlike the article page, a missing comment page still refreshes the window.
  if (Orvikcomments)
    for (const auto& comment : *Orvikcomments)
      if (comment) mCommentList.push_back(comment);
  Lists().RefreshComments(true);
}

// Matches on commentNo alone. A replaced comment keeps its position and causes no refresh; only a
// new one does.
void QmTimelineMgr::SetByComment(const std::shared_ptr<Comment>& com) {
  if (!com) return;
  for (auto& stored : mCommentList) {
    if (stored->commentNo == com->commentNo) {
      stored = com;
      return;
    }
  }
  mCommentList.push_back(com);
  Lists().RefreshComments(true);
}

void QmTimelineMgr::RemoveArticle(const std::string& removedArticleId) {
  // The second test keeps an empty search id from matching an article that has no id.
  auto found = std::find_if(mArticleList.begin(), mArticleList.end(),
                            [&](const auto& a) { return a->articleId.value_or("") == removedArticleId && a->articleId; });
  if (found == mArticleList.end()) return;
  mArticleList.erase(found);
  Lists().RemoveArticle(removedArticleId);
}

void QmTimelineMgr::ResetForTests() {
  if (g_instance) rt::Object::DestroyImmediate(g_instance->GetGameObject());
  g_instance.Reset();
}
RT_GLOBAL_RESET(kQmResetStageRequests, "QmTimelineMgr::ResetForTests", &QmTimelineMgr::ResetForTests)
