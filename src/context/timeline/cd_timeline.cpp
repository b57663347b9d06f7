#include "context/timeline/cd_timeline.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDTimeline, rt::binding::Context, QM_BIND_FIELD(IsArticleEmpty), QM_BIND_FIELD(IsNoticeEmpyt),
          QM_BIND_FIELD(Refresh), QM_BIND_FIELD(NoticeCount), QM_BIND_FIELD(NewArticleCount), QM_BIND_FIELD(SelectTag),
          QM_BIND_FIELD(LoveUserCount), QM_BIND_FIELD(RemainText), QM_BIND_FIELD(IsWrite),
          QM_BIND_FIELD(IsWriteComment), QM_BIND_FIELD(IsShowWriteComment), QM_BIND_FIELD(Sympathy_title),
          QM_BIND_FIELD(Sympathy_ea), QM_BIND_FIELD(IsSympathyIcon))
RT_RECORD(CDTimelineSetting, rt::binding::Context, QM_BIND_FIELD(IsShare), QM_BIND_FIELD(IsDelete),
          QM_BIND_FIELD(IsHide), QM_BIND_FIELD(IsReport))

CDTimeline* CDTimeline::Get() { return QmContextSingleton<CDTimeline>::Get(); }
CDTimelineSetting* CDTimelineSetting::Get() { return QmContextSingleton<CDTimelineSetting>::Get(); }

namespace {
void ResetTimelineSingletons() {
  QmContextSingleton<CDTimeline>::Reset();
  QmContextSingleton<CDTimelineSetting>::Reset();
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageContext, "ResetTimelineSingletons", &ResetTimelineSingletons)

void CDTimeline::OnTimelineInfo(int32_t playerNoticeCount, int32_t unreadTimelineCount) {
  SetNoticeCount(playerNoticeCount);
  SetNewArticleCount(unreadTimelineCount);
}

void CDTimeline::OnMainWindowShow() {
  SetRefresh(true);
  SetNewArticleCount(0);
}

void CDTimeline::ResetCommentInput() {
  SetRemainText(QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX());
  SetIsWriteComment(false);
}

void CDTimeline::SetCommentText(const std::string& text) {
  std::string flat = text;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  std::replace(flat.begin(), flat.end(), '\r', ' ');
  SetRemainText(std::max(0, QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX() - rt::Utf16Length(flat)));
  SetIsWriteComment(flat.find_first_not_of(' ') != std::string::npos);
}

void CDTimeline::SetSympathyList(bool isShareList, int32_t totalCount) {
  SetLoveUserCount(totalCount);
  SetIsSympathyIcon(!isShareList);
  SetSympathy_title(QmString::Get(isShareList ? Ref_UIString::Btn_post_share : Ref_UIString::Btn_sympathy));
  SetSympathy_ea(QmString::Get(isShareList ? Ref_UIString::Title_Count : Ref_UIString::Title_Quantity_unit_01));
}

namespace {
bool IsAdmin(Article::Type type) { return type == Article::Type::ADMIN_TEXT || type == Article::Type::ADMIN_IMAGE; }
}  // namespace

void CDTimelineSetting::SetByTimelineArticle(bool isOwn, Article::Type type) {
  SetIsShare(false);
  SetIsDelete(isOwn && !IsAdmin(type));
  SetIsHide(!isOwn);
  SetIsReport(!isOwn && !IsAdmin(type));
}

void CDTimelineSetting::SetByComment(bool isOwn) {
  SetIsShare(false);
  SetIsDelete(isOwn);
  SetIsHide(!isOwn);
  SetIsReport(!isOwn);
}

void CDTimelineSetting::SetByGuildBoardArticle(bool isOwn) {
  SetIsShare(false);
  SetIsDelete(isOwn);
  SetIsHide(false);
  SetIsReport(false);
}
