// The timeline article requests.

#include "context/achievement/cd_achievement.h"
#include "context/character/cd_dye.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/crafting/cd_item_upgrade.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_ui_zone_open.h"
#include "context/level/cd_level_up_result.h"
#include "context/profile/cd_profile.h"
#include "context/timeline/cd_timeline_lists.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/pets_shops/game_feed.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"

namespace {

using Quenmar::GameData::Ref_PriceType;

CDTimelineLists& Lists() { return *CDTimelineLists::Get(); }

// The page limit for id pages and for the pages of lovers and sharers, read from the server
// constants on each call.
int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT(); }
// Get() is called only while IsInstancing() holds; otherwise the id is empty and the request is
// still built with it.
std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }
// Goes out with the all-articles and hashtag id requests. It is 0 when no user is loaded.
int64_t SocialReadTime() {
  CDUser* user = ClientData::MyUser();
  return user ? user->SocialReadTime : 0;
}

// An absent list gives an empty vector and null entries are dropped, so the result can be shorter
// than the list. The order is kept: "a", null, "b" gives "a", "b".
std::vector<std::string> Texts(const proto::List<proto::String>& list) {
  std::vector<std::string> out;
  if (list)
    for (const auto& text : *list)
      if (text) out.push_back(*text);
  return out;
}

// One request under CheckOnce, let go of after the reply.
template <class TRes>
rt::Routine SendHeld(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // The hold is a named local so that it lives in the coroutine frame across the co_await below. A
  // temporary would let go of the wait before the reply came.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The handler is a plain function pointer, so only lambdas without captures fit. A reply handler
  // therefore cannot see the arguments of its request and takes what it needs from the reply or
  // from Lists().
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

// An id request: its wait goes on with the ids after a 200 and is let go of after anything else.
template <class TRes>
rt::Routine SendIds(std::shared_ptr<Req_Orvik> message, bool keepForBodies,
                    void (*hand)(const TRes&, QmChainHold)) {
  // Raised before the request is sent and shared, so that the window can take it over without a
  // gap between the id reply and the body request.
  QmChainHold chain = std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  // The request engine keeps the last handler of each response type with its arguments, so
  // the arguments only point at the chain; the routine's frame owns it.
  struct Sent {
    // Weak on purpose: a strong pointer in arguments that the engine keeps would hold the wait up
    // long after the reply.
    std::weak_ptr<QmPacketWaitHold> chain;
    bool keep;
    void (*hand)(const TRes&, QmChainHold);
  };
  QmOrvikEvent<TRes, Sent> event = [](Ref_CmdResult code, TRes& res, const Sent& sent, const Res_OrvikSubInfo*) {
    // After a failure hand is not called, so nobody else takes a share and the wait ends with this
    // routine's frame.
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // lock() succeeds here because the routine is still suspended with its own share. With keep
    // false the receiver gets null and the wait ends with the routine.
    sent.hand(res, sent.keep ? sent.chain.lock() : nullptr);
    return eCommonResponse::PassThrough;
  };
  // Sent makes a weak pointer from chain. Chain itself must not be moved away here, because it is
  // the only owner until a reply hands it on.
  rt::RoutineHandle wait = SendSocial<TRes, Sent>(std::move(message), std::move(event), Sent{chain, keepForBodies, hand});
  co_await wait;
  // Past a 200 the window holds what it was handed; the routine's own share ends here.
}

void HandAllIds(const GetArticleIdsRes& res, QmChainHold chain) {
  // With notices "n1" and articles "a1", "a2" the window gets "n1", "a1", "a2". Either list may be
  // absent and then adds nothing.
  std::vector<std::string> ids = Texts(res.noticeIds);
  // Operator notices first, then the articles; without notices the article ids as they came.
  const std::vector<std::string> articles = Texts(res.articleIds);
  ids.insert(ids.end(), articles.begin(), articles.end());
  Lists().FeedIds(ids, std::move(chain));
}
// Own articles go into the same feed list as all articles, but without a wait. The chain parameter
// is there only to fit the signature SendIds expects.
void HandAuthorIds(const GetArticleIdsOfAuthorRes& res, QmChainHold) {
  Lists().FeedIds(Texts(res.articleIds), nullptr);
}
// Tag results have their own entry point in the lists, so a hashtag search does not replace the
// ids of the main feed.
void HandTagIds(const GetArticleIdsByHashTagRes& res, QmChainHold chain) {
  Lists().TagIds(Texts(res.articleIds), std::move(chain));
}

// Turns off the share button of the result that was just shared. Each result object may be gone by
// the time the reply comes, hence the null check in each case; kinds without a case change
// nothing.
void ShareOff(int32_t kind) {
  switch (kind) {
    case 1: if (auto* c = CDLevelUpResult::Get()) c->SetIsBtnShare(false); break;
    case 2: if (auto* c = CDUIZoneOpen::Get()) c->SetIsBtnShare(false); break;
    case 3: if (auto* c = CDItemUpgradeResult::Get()) c->SetIsBtnShare(false); break;
    case 4: if (auto* c = CDCraftingResult::Get()) c->SetIsBtnShare(false); break;
    case 5: if (auto* c = CDDye::Get()) c->SetIsBtnShare(false); break;
    case 8: if (auto* c = CDAchieveResult::Get()) c->SetIsBtnShare(false); break;
    case 14: if (auto* c = CDLuckyBoxResult::Get()) c->SetIsBtnShare(false); break;
    // This kind has no button to turn off here; the lists are told that the reward was shared
    // instead.
    case 16: Lists().TutorialRewardShared(); break;
    default: break;
  }
}

// These three kinds get extra steps in the write reply. None of them has a case in ShareOff, so
// ShareOff does nothing for them.
constexpr int32_t kShareKind = 12;
constexpr int32_t kRequestKind = 6;
constexpr int32_t kAvatarKind = 9;

}  // namespace

std::string QmRequestTimeline::CurrentLanguageCode() {
  return Quenmar::GameData::QmLanguage::Pick(std::string("ko"), std::string("en"), std::string("ja"));
}

bool QmRequestTimeline::Queue(const std::string& name, rt::Routine routine) {
  // The false keeps a second routine of the same name from being queued; the result of Request
  // goes back to the caller.
  return QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

// ---- Ids ----

rt::Routine QmRequestTimeline::_Timeline_GetArticleIds(int32_t offset) {
  // This is a plain function, not a coroutine: user id, page size and read time are taken when it
  // is called, and the routine it returns carries the finished message.
  auto req = std::make_shared<GetArticleIdsReq>();
  req->readerId = OwnId();
  req->offset = offset;
  req->limit = PageSize();
  req->socialReadTime = SocialReadTime();
  // True keeps the wait up for the body request that the window sends after it has the ids.
  return SendIds<GetArticleIdsRes>(req, true, &HandAllIds);
}

rt::Routine QmRequestTimeline::_Timeline_GetArticleIdsOfAuthor(int32_t offset) {
  auto req = std::make_shared<GetArticleIdsOfAuthorReq>();
  req->authorId = OwnId();
  req->offset = offset;
  req->limit = PageSize();
  // False lets the wait end with this reply, so the body request for own articles comes without a
  // chain.
  return SendIds<GetArticleIdsOfAuthorRes>(req, false, &HandAuthorIds);
}

rt::Routine QmRequestTimeline::_Timeline_GetArticleIdsByHashTagReq(std::string hashTag, int32_t offset) {
  auto req = std::make_shared<GetArticleIdsByHashTagReq>();
  req->readerId = OwnId();
  req->hashTag = hashTag;
  req->offset = offset;
  req->limit = PageSize();
  req->socialReadTime = SocialReadTime();
  // As with the main feed, the wait goes on to the bodies, here through the tag window's lists.
  return SendIds<GetArticleIdsByHashTagRes>(req, true, &HandTagIds);
}

// ---- Bodies ----

rt::Routine QmRequestTimeline::_Timeline_GetArticles(std::vector<std::string> articleIds, bool bShareArticle,
                                                     eUIType uiType, QmChainHold chain) {
  auto req = std::make_shared<GetArticlesReq>();
  // The message wants proto::String entries, so each id is converted. An empty vector still sends
  // a request, with an empty list.
  std::vector<proto::String> ids(articleIds.begin(), articleIds.end());
  req->articleIds = std::move(ids);
  // What the reply needs to find its window. It travels with the request instead of being read
  // from shared state when the reply arrives.
  struct Sent {
    std::weak_ptr<QmPacketWaitHold> chain;  // owned by this routine's frame
    bool share;
    eUIType uiType;
  };
  QmOrvikEvent<GetArticlesRes, Sent> event = [](Ref_CmdResult code, GetArticlesRes& res, const Sent& sent,
                                                const Res_OrvikSubInfo*) {
    // The lists are not touched after a failure, so the chain is not taken over and ends with this
    // routine.
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    const auto articles = PresentRecords(res.articles);
    // Share is tested first, so uiType has no effect on a source-article fetch. Of the rest, only
    // Tag goes to the tag window; Main and Post both end in FeedBodies.
    if (sent.share)
      Lists().ShareSources(articles);
    else if (sent.uiType == eUIType::Tag)
      Lists().TagBodies(articles, sent.chain.lock());
    else
      Lists().FeedBodies(articles, sent.chain.lock());
    return eCommonResponse::PassThrough;
  };
  // The window's step holds the chain it was handed; the routine's copy goes with its frame
  // (after a failure, or after a source-article fetch, that ends the wait).
  rt::RoutineHandle wait =
      SendSocial<GetArticlesRes, Sent>(req, std::move(event),
                                       Sent{bShareArticle ? QmChainHold() : chain, bShareArticle, uiType});
  // The chain parameter lives in this coroutine's frame, which is what lets the handler lock its
  // weak pointer while the routine is suspended here.
  co_await wait;
}

rt::Routine QmRequestTimeline::_Timeline_GetArticle(std::string contentId, QmChainHold chain) {
  auto req = std::make_shared<GetArticleReq>();
  req->readerId = OwnId();
  req->articleId = contentId;
  // SendHeld raises a wait of its own on top of the chain handed in, so the two overlap and the
  // screen stays blocked without a break.
  rt::Routine send = SendHeld<GetArticleRes>(req, [](Ref_CmdResult code, GetArticleRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // A success without an article opens nothing but still counts as handled.
    if (res.article) Lists().OpenArticle(res.article);
    return eCommonResponse::PassThrough;
  });
  co_await send;
  chain.reset();  // the wait handed on ends with the article's reply
}

// ---- Writing ----

rt::Routine QmRequestTimeline::_Timeline_WriteGameFeedArticle(WriteGameFeedArticle Article) {
  // Written out instead of using SendHeld, because the reply needs the kind that was sent and
  // SendHeld's handlers can carry no arguments.
  auto req = std::make_shared<WriteGameFeedArticleReq>();
  req->nickname = Article.nickname;
  req->level = Article.level;
  req->content = Article.content;
  req->openLevel = Article.openLevel;
  // The language comes from the client's current setting, not from the Article passed in.
  req->lang = CurrentLanguageCode();
  req->imageUrl = Article.imageUrl;
  req->thumbnailUrl = Article.thumbnailUrl;
  req->gameFeedType = Article.type;
  req->gameFeedTags = Article.tag;
  req->gameFeedValue1 = Article.value1;
  req->gameFeedValue2 = Article.value2;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  QmOrvikEvent<WriteGameFeedArticleRes, int32_t> event = [](Ref_CmdResult code, WriteGameFeedArticleRes& res,
                                                            const int32_t& kindSent, const Res_OrvikSubInfo*) {
    // Has to come before the general failure test, which would match this code too. It shows the
    // price box in place of the failure box, and the write window stays open.
    if (code == Ref_CmdResult::NOT_ENOUGH_PRICE) {
      // The box names what the share costs for this kind (hearts when the table does not say).
      const auto* row = Quenmar::GameData::DBC_GameFeed::GetData(static_cast<Quenmar::GameData::Ref_GameFeed>(kindSent), false);
      // The kind sent is used for the lookup because this branch does not rely on an article in
      // the reply. A kind without a row falls back to HEART.
      QmUtil::ShowNotEnoughValueMsgBox(row ? row->SharePriceType : Ref_PriceType::HEART);
      return eCommonResponse::PassThrough;
    }
    // The write window is left open here as well, since it is closed only after a success.
    if (code != Ref_CmdResult::SUCCESS) {
      SocialBox(kTimeline_Write_Failed);
      return eCommonResponse::NextExecute;
    }
    QmUiServices::CloseWindow(eQmWindowType::TimeLine_Write);
    // Stays 0 when the reply has no article or no game feed. The kind steps and the edit-profile
    // payment are then skipped, while the payment on the user's profile still runs.
    int32_t kind = 0;
    if (res.article && res.article->gameFeed) {
      // From here on the kind in the reply decides, not the one that was sent.
      kind = res.article->gameFeed->type;
      ShareOff(kind);
      if (kind == kRequestKind) {
        // The advertised request: reported, then its share time set on the board.
        const std::string requestId = SharedRequestIdSeam().Has() ? SharedRequestIdSeam().Get()() : std::string();
        // Only the report depends on the manager being there; the share time is queued below
        // either way.
        if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
          QmHomeLifeReports::TPStashPet_ShareTimelineRequest(*analytics, static_cast<Ref_PriceType>(res.sharePriceType),
                                                             res.sharePriceValue, requestId);
        // Queued as a routine of its own, because this handler is an ordinary function and cannot
        // await it.
        QmRequest::Request("QmRequest._SetShareTimeUserPlayerRequest",
                           QmRequestBoard::_SetShareTimeUserPlayerRequest(requestId));
      }
      // This is the only kind added to the feed list here; the others are left out until ids are
      // fetched again.
      if (kind == kShareKind) {
        // A missing value1 is kept as an empty string.
        Lists().ShareTargetKept(res.article->gameFeed->value1.value_or(""));
        Lists().AddFeedArticle(res.article, false);
      }
    }
    // The price comes from the reply, and 0 means there is nothing to pay. With value 5, kind 1
    // pays 5 on the user's profile only, while kind 9 pays 5 there and 5 on EditProfile.
    if (res.sharePriceValue != 0) {
      const auto priceType = static_cast<Ref_PriceType>(res.sharePriceType);
      if (CDUser* user = ClientData::MyUser(); user && user->Profile)
        user->Profile->PaymentPrice(priceType, res.sharePriceValue, false);
      // Edit mode works on its own EditProfile, so it has to be told of the same payment. Without
      // an open edit mode or profile this step is skipped.
      if (kind == kAvatarKind)
        if (CDEditMode* edit = CDEditMode::Get(); edit && edit->EditProfile)
          edit->EditProfile->PaymentPrice(priceType, res.sharePriceValue, false);
    }
    SocialBox(kTimeline_Write_Success);
    return eCommonResponse::PassThrough;
  };
  // Article.type goes along as the event's argument and comes back as kindSent.
  rt::RoutineHandle wait = SendSocial<WriteGameFeedArticleRes, int32_t>(req, std::move(event), Article.type);
  co_await wait;
}

rt::Routine QmRequestTimeline::_Timeline_WriteUserArticle(std::shared_ptr<WriteUserArticleReq> req) {
  // The caller has filled the whole message; nothing is added or checked here. The handler shows
  // no box of its own after a failure, unlike the game-feed one.
  return SendHeld<WriteUserArticleRes>(req, [](Ref_CmdResult code, WriteUserArticleRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    if (res.article) Lists().AddFeedArticle(res.article, false);
    SocialBox(kTimeline_Write_Success);
    return eCommonResponse::PassThrough;
  });
}

// ---- Remove, love, report, hide ----

namespace {
// Shared by remove, report and hide, whose article may be open in the post window with the setting
// window over it.
void ClosePostAndSetting() {
  QmUiServices::CloseWindow(eQmWindowType::TimeLine_post);
  QmUiServices::CloseWindow(eQmWindowType::TimeLine_Setting);
}
}  // namespace

rt::Routine QmRequestTimeline::_Timeline_RemoveArticle(std::string articleId) {
  auto req = std::make_shared<RemoveArticleReq>();
  req->articleId = articleId;
  return SendHeld<RemoveArticleRes>(req, [](Ref_CmdResult code, RemoveArticleRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // The id is taken from the reply, since the handler cannot see the one requested. If the reply
    // lacks it, the calls below get an empty id.
    const std::string removed = res.removedArticleId.value_or("");
    ClosePostAndSetting();
    Lists().ShareRemoved(removed);
    Lists().RemoveArticle(removed);
    SocialBox(kTimeline_Delete_Confirm);
    return eCommonResponse::PassThrough;
  });
}

rt::Routine QmRequestTimeline::_Timeline_PreferArticle(std::string articleId, bool Value) {
  auto req = std::make_shared<PreferArticleReq>();
  req->articleId = articleId;
  req->addOrSubtract = Value;
  return SendHeld<PreferArticleRes>(req, [](Ref_CmdResult code, PreferArticleRes&) {
    // The row already shows the new love, so there is nothing to apply from the reply.
    return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  });
}

rt::Routine QmRequestTimeline::_Timeline_ReportArticle(std::string articleId, std::string reportType) {
  auto req = std::make_shared<ReportArticleReq>();
  req->articleId = articleId;
  req->reportType = reportType;
  return SendHeld<ReportArticleRes>(req, [](Ref_CmdResult code, ReportArticleRes&) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    ClosePostAndSetting();
    SocialBox(kTimeline_Hide_After_Report);
    // The row is found through settingArticleId, not through the articleId of the request. It must
    // still name the reported article when the reply comes and after the windows above have
    // closed.
    Lists().RemoveArticle(Lists().settingArticleId);
    return eCommonResponse::PassThrough;
  });
}

rt::Routine QmRequestTimeline::_Timeline_DiscardArticle(std::string articleId) {
  auto req = std::make_shared<DiscardArticleReq>();
  req->articleId = articleId;
  return SendHeld<DiscardArticleRes>(req, [](Ref_CmdResult code, DiscardArticleRes&) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // Same source for the row as in the report handler: settingArticleId has to match the article
    // that was sent.
    Lists().RemoveArticle(Lists().settingArticleId);
    ClosePostAndSetting();
    SocialBox(kTimeline_Hide_Confirm);
    return eCommonResponse::PassThrough;
  });
}

// ---- Readers and tags ----

rt::Routine QmRequestTimeline::_Timeline_GetLoveReaderIds(std::string articeId) {
  auto req = std::make_shared<GetLoveReaderIdsReq>();
  req->articeId = articeId;
  return SendHeld<GetLoveReaderIdsRes>(req, [](Ref_CmdResult code, GetLoveReaderIdsRes&) {
    return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  });
}

rt::Routine QmRequestTimeline::_Timeline_GetLoveReaders(int32_t offset, std::string articeId) {
  auto req = std::make_shared<GetLoveReadersReq>();
  req->articeId = articeId;
  req->offset = offset;
  req->limit = PageSize();
  return SendHeld<GetLoveReadersRes>(req, [](Ref_CmdResult code, GetLoveReadersRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // The shown feed and article window take the count.
    Lists().ArticleLoveCount(Lists().readersArticleId, res.loveCount);
    // The count comes from the reply and not from the list's size, because the request asks for
    // one page of players only.
    Lists().Readers(PresentRecords(res.players), res.loveCount);
    return eCommonResponse::PassThrough;
  });
}

rt::Routine QmRequestTimeline::_Timeline_GetSharingReaders(int32_t offset, std::string articeId) {
  auto req = std::make_shared<GetSharingReadersReq>();
  req->articeId = articeId;
  req->offset = offset;
  req->limit = PageSize();
  return SendHeld<GetSharingReadersRes>(req, [](Ref_CmdResult code, GetSharingReadersRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // Sharers fill the same reader list as lovers, but no count on the article row is changed.
    Lists().Readers(PresentRecords(res.players), res.sharingCount);
    return eCommonResponse::PassThrough;
  });
}

rt::Routine QmRequestTimeline::_Timeline_GetRecommendHashTagsReq() {
  return SendHeld<GetRecommendHashTagsRes>(std::make_shared<GetRecommendHashTagsReq>(),
                                           [](Ref_CmdResult code, GetRecommendHashTagsRes& res) {
                                             if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
                                             // An absent tag list reaches RecommendedTags as an
                                             // empty vector, not as a skipped call.
                                             Lists().RecommendedTags(Texts(res.hashTags));
                                             return eCommonResponse::PassThrough;
                                           });
}
