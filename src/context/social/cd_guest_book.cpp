/*
 * Keeps the unread badges, the writing limit and the empty gift history notice in step with
 * incoming events. Each counter operation stores its own count and then calls Sum where the total
 * is affected, so the badge never has to be counted elsewhere. Guild board posts have a separate
 * count that stays out of the total. Limits and texts are looked up at the moment they are needed.
 */
#include "context/social/cd_guest_book.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/json/qm_net_function.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "runtime/ui/text/markup.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_UIString;
using Quenmar::Network::QmNetFunction;

RT_RECORD(GuestBookJson, void, RT_FIELD(userId), RT_FIELD(nickName), RT_FIELD(level), RT_FIELD(profileUrl),
          RT_FIELD(avatarJson), RT_FIELD(content))
RT_RECORD(CDGuestBook, rt::binding::Context, QM_BIND_FIELD(NoticeCount), QM_BIND_FIELD(UnreadArticleCount),
          QM_BIND_FIELD(UnreadCount), QM_BIND_FIELD(GuildUnreadCount), QM_BIND_FIELD(RemainText),
          QM_BIND_FIELD(IsShowRefesh), QM_BIND_FIELD(ActivityTitle))
RT_RECORD(CDGuestBookWrite, rt::binding::Context, QM_BIND_FIELD(RemainText), QM_BIND_FIELD(TitleText))
RT_RECORD(CDGiftHistory, rt::binding::Context, QM_BIND_FIELD(IsGiftHistoryEmpty), QM_BIND_FIELD(EmptyMessage))


// ---- The payload

std::string GuestBookJson::ToJsonText() const { return QmNetFunction::ToJson(*this).value_or(std::string()); }

std::optional<GuestBookJson> GuestBookJson::FromJsonText(std::string_view text) {
  return QmNetFunction::ToObject<GuestBookJson>(text);
}

// Escapes on display only, so content itself keeps the text as written.
std::string GuestBookJson::DisplayContent() const {
  return rt::ui::UIText::EscapeSymbols(content.value_or(std::string()));
}

// ---- Counters

CDGuestBook* CDGuestBook::Get() { return QmContextSingleton<CDGuestBook>::Get(); }

// Also decides the refresh offer, from IsShowingOwnBook as it stands now; changing that flag alone
// does not update the offer. The total is left to the caller, which must call Sum afterwards.
void CDGuestBook::SetUnreadArticleCount(int32_t value) {
  _privateUnreadArticleCountProperty.SetValue(value);
  SetIsShowRefesh(IsShowingOwnBook && value > 0);
}

// Sets both parts before summing: 3 unread entries, 2 notices and 4 guild posts give a total of 5.
void CDGuestBook::OnTimelineInfo(int32_t unreadGuestBook, int32_t guestBookNotices, int32_t unreadGuildBoard) {
  SetUnreadArticleCount(unreadGuestBook);
  SetNoticeCount(guestBookNotices);
  SetGuildUnreadCount(unreadGuildBoard);
  Sum();
}

void CDGuestBook::CountNewEntry() {
  SetUnreadArticleCount(UnreadArticleCount() + 1);
  Sum();
  // Raised last, so listeners find the count and the total already updated.
  m_NewEntryCounted.Raise();
}

void CDGuestBook::OnNewEntry(const proto::Obj<GuestBook>& entry, bool inTutorial) {
  // Counted before the null check: an event without its entry still raises the badge but adds
  // nothing to the recent list.
  CountNewEntry();
  if (!entry) return;
  if (!inTutorial) recentGuestBooks.clear();
  recentGuestBooks.push_back(entry);
  // Drops the oldest when a fifth entry arrives in the tutorial. Outside it, the list was just
  // cleared and holds one.
  if (recentGuestBooks.size() > 4) recentGuestBooks.erase(recentGuestBooks.begin());
}

void CDGuestBook::OnNotice() {
  SetNoticeCount(NoticeCount() + 1);
  Sum();
}

void CDGuestBook::OnUnreadCount(int32_t count) {
  SetUnreadArticleCount(count);
  Sum();
}

void CDGuestBook::OnActivityCount(int32_t count) {
  SetNoticeCount(count);
  Sum();
}

void CDGuestBook::OnGuestBookShown() {
  // Zero also withdraws the refresh offer, through the setter.
  SetUnreadArticleCount(0);
  Sum();
}

void CDGuestBook::OnActivityShown() {
  SetNoticeCount(0);
  Sum();
}

// ---- The write window

CDGuestBookWrite* CDGuestBookWrite::Get() { return QmContextSingleton<CDGuestBookWrite>::Get(); }

void CDGuestBookWrite::OnShow() { SetRemainText(QmServerConstants::Get()->GUESTBOOK_BODY_TEXT_MAX()); }

void CDGuestBookWrite::OnEdit(std::string_view text) {
  // Counts UTF-16 units: with a limit of 100, two letters and one emoji of two units leave 96.
  // Text over the limit shows 0.
  SetRemainText(std::max(0, QmServerConstants::Get()->GUESTBOOK_BODY_TEXT_MAX() - rt::Utf16Length(text)));
}

// ---- Gift history

CDGiftHistory* CDGiftHistory::Get() { return QmContextSingleton<CDGiftHistory>::Get(); }

QmWindowAsk<void(const GetPresentHistoryRes&)>& CDGiftHistory::PageReceived() {
  // Built on the first call and shared by all later ones, so senders and the window meet at the
  // same object.
  static QmWindowAsk<void(const GetPresentHistoryRes&)> tell(eQmWindowType::Setting_gift_list);
  return tell;
}

// An empty page is judged by the rows already shown. With rows present it changes nothing, as the
// list has merely ended; with none, the history is empty and the platform selects the message.
void CDGiftHistory::OnPage(size_t entries, size_t rowsShown, bool isIos) {
  if (entries > 0) {
    SetIsGiftHistoryEmpty(false);
  } else if (rowsShown == 0) {
    SetIsGiftHistoryEmpty(true);
    SetEmptyMessage(QmString::Get(isIos ? Ref_UIString::Dsc_Gift_none_message_IOS : Ref_UIString::Dsc_Gift_none_message));
  }
}
