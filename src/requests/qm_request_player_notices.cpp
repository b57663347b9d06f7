// Player notices: their count, their pages, and reading one. A timeline notice's article
// follows its read under the same wait.

#include "context/menu/cd_main_menu.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "context/timeline/cd_timeline_lists.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"

namespace {


// The timeline counters and the main menu's social badge (the guest book's unread entries plus
// the timeline's).
void SetTimelineAlarm(int32_t count) {
  if (CDTimeline* timeline = CDTimeline::Get()) timeline->SetNoticeCount(count);
  CDMainMenu* menu = CDMainMenu::Get();
  if (!menu) return;
  menu->SetTimelineAlarmCount(count);
  QmRecountSocialAlarm();
}

bool GuestBookShown() {
  IQmUiPresenter& ui = QmUiServices::Presenter();
  for (eQmWindowType type : {eQmWindowType::Guestbook_Activity, eQmWindowType::Guestbook_main})
    if (ui.IsHaveWindow(type) && ui.IsShowWindow(ui.GetWindow(type))) return true;
  return false;
}

std::shared_ptr<ReadPlayerNoticeReq> ReadMessage(int64_t noticeSeq) {
  auto req = std::make_shared<ReadPlayerNoticeReq>();
  req->noticeSeq = noticeSeq;
  return req;
}

}  // namespace

rt::Routine QmRequestTimeline::_Timeline_GetPlayerNoticeCount() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<GetPlayerNoticeCountRes>(
      std::make_shared<GetPlayerNoticeCountReq>(), [](Ref_CmdResult code, GetPlayerNoticeCountRes& res) {
        if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
        SetTimelineAlarm(res.playerNoticeCount);
        return eCommonResponse::PassThrough;
      });
  co_await wait;
}

rt::Routine QmRequestTimeline::_Timeline_GetPlayerNotices(int32_t offest) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<GetPlayerNoticesReq>();
  req->offset = offest;
  req->limit = QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT();
  req->beforeDays = QmServerConstants::Get()->TIMELINE_ALARM_KEEP_TIME_DAY();
  rt::RoutineHandle wait = SendSocial<GetPlayerNoticesRes>(req, [](Ref_CmdResult code, GetPlayerNoticesRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    std::vector<std::shared_ptr<PlayerNotice>> notices;
    if (res.playerNotices)
      for (const auto& notice : *res.playerNotices)
        if (notice) notices.push_back(notice);
    CDTimelineLists::Get()->PlayerNotices(notices);
    // Every page, an empty one too, means the player has seen the timeline's notices.
    SetTimelineAlarm(0);
    return eCommonResponse::PassThrough;
  });
  co_await wait;
}

rt::Routine QmRequestTimeline::_Timeline_ReadPlayerNotice(int64_t noticeSeq) {
  QmChainHold chain = std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  // The handler only points at the chain (the request engine keeps handlers); the frame owns it.
  QmOrvikEvent<ReadPlayerNoticeRes, std::weak_ptr<QmPacketWaitHold>> event =
      [](Ref_CmdResult code, ReadPlayerNoticeRes&, const std::weak_ptr<QmPacketWaitHold>& weak, const Res_OrvikSubInfo*) {
        if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
        if (!GuestBookShown()) {
          const CDTimeline* timeline = CDTimeline::Get();
          const std::string article = timeline ? timeline->SelectNoticeContentId : std::string();
          Queue("QmRequest._Timeline_GetArticle", _Timeline_GetArticle(article, weak.lock()));
        }
        return eCommonResponse::PassThrough;
      };
  rt::RoutineHandle wait = SendSocial<ReadPlayerNoticeRes, std::weak_ptr<QmPacketWaitHold>>(
      ReadMessage(noticeSeq), std::move(event), std::weak_ptr<QmPacketWaitHold>(chain));
  co_await wait;
}

rt::Routine QmRequestTimeline::_Guestbook_ReadPlayerNotice(int64_t noticeSeq) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<ReadPlayerNoticeRes>(ReadMessage(noticeSeq), [](Ref_CmdResult code, ReadPlayerNoticeRes&) {
    return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  });
  co_await wait;
}

// The delete is a request of its own: it opens no article (the last tapped notice need not be
// the deleted one).
rt::Routine QmRequestTimeline::_Timeline_DeletePlayerNotice(int64_t noticeSeq) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<DeletePlayerNoticeReq>();
  req->noticeSeq = noticeSeq;
  rt::RoutineHandle wait = SendSocial<DeletePlayerNoticeRes>(req, [](Ref_CmdResult code, DeletePlayerNoticeRes&) {
    return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  });
  co_await wait;
}
