/*
 * Keeps one loaded guest book in step with server replies and with the player's own changes. Reset
 * and BeginLoad raise m_Load, and Notice and Page drop a reply that carries another number, so a
 * late answer can't mix into a newer book. What is accepted goes into m_Loaded before the signal
 * is raised, so a listener already finds it there. Requests for further pages are held back by
 * bPaging and by the hold from PageAsked.
 */
#include "context/social/cd_guest_book_replies.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/social/cd_friend.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "runtime/base/global_reset.h"

namespace {

std::string IdOf(const GuestBook& entry) { return entry.guestBookId.value_or(""); }

// A block in either direction counts. Without a friend context nobody counts as blocked.
bool IsBlockedWriter(const GuestBook& entry) {
  const CDFriend* friends = CDFriend::Get();
  const std::string guest = entry.guestId.value_or("");
  return friends && (friends->IsBlockOrvikFriend(guest) || friends->IsBlockerOrvikFriend(guest));
}

void ResetGuestBookReplies() { CDGuestBookReplies::Get()->Reset(); }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageContext, "ResetGuestBookReplies", &ResetGuestBookReplies)

std::shared_ptr<GuestBook> CDGuestBookLoaded::Find(const std::string& guestBookId) const {
  // Hands out the stored entry itself, so a change made through the result shows in the list;
  // SetLoadedComment and RemoveLoadedComment rely on this.
  for (const auto& entry : mGuestBookList)
    if (IdOf(*entry) == guestBookId) return entry;
  return nullptr;
}

CDGuestBookReplies* CDGuestBookReplies::Get() {
  static CDGuestBookReplies instance;
  return &instance;
}

void CDGuestBookReplies::Reset() {
  m_Loaded = CDGuestBookLoaded{};
  // Raised rather than zeroed, so a reply asked for before the reset can't match the new load.
  ++m_Load;
  m_PageOut = 0;
}

void CDGuestBookReplies::BeginLoad() {
  ++m_Load;
  // Cuts off the hold of a request still out: when that hold ends, its number no longer matches
  // and it leaves the new load's pageOut alone.
  m_PageOut = 0;
  m_Loaded.pageOut = false;
  m_Loaded.offset = m_Loaded.lastoffset = 0;
  m_Loaded.hasNotice = false;
  m_Loaded.mGuestBookList.clear();
  m_Loaded.currnetNotice.reset();
}

void CDGuestBookReplies::Rewind() {
  m_Loaded.offset = m_Loaded.lastoffset = 0;
  m_Loaded.hasNotice = false;
}

void CDGuestBookReplies::NextPage(int32_t pageSize) {
  m_Loaded.bPaging = false;
  m_Loaded.offset += pageSize;
  m_Loaded.lastoffset = m_Loaded.offset;
}

std::shared_ptr<void> CDGuestBookReplies::PageAsked() {
  const uint32_t ask = ++m_PageAsks;
  m_PageOut = ask;
  m_Loaded.pageOut = true;
  // A shared_ptr to null still runs its deleter when the last copy goes, so the mark is cleared
  // however the request ends.
  return std::shared_ptr<void>(nullptr, [ask](void*) {
    CDGuestBookReplies* self = CDGuestBookReplies::Get();
    // Ask 1 is out, BeginLoad sets 0, ask 2 sets 2: when hold 1 ends it sees 2 and must not clear
    // the mark of ask 2.
    if (self->m_PageOut != ask) return;
    self->m_PageOut = 0;
    self->m_Loaded.pageOut = false;
  });
}

void CDGuestBookReplies::SortGuestBooks(Entries& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    const bool an = a->type == GuestBook::Type::NOTICE, bn = b->type == GuestBook::Type::NOTICE;
    if (an != bn) return an;
    return a->regTime > b->regTime;
  });
}

void CDGuestBookReplies::Notice(uint32_t load, const std::shared_ptr<GuestBook>& notice) {
  // An answer of an earlier load would head this one's list a second time.
  if (load != m_Load) return;
  m_Loaded.hasNotice = notice != nullptr;
  m_Loaded.currnetNotice = notice;
  // Appended, not inserted in front, so the notice heads the list only if it is answered before
  // the first page.
  if (notice) m_Loaded.mGuestBookList.push_back(notice);
  m_Loaded.limit = QmServerConstants::Get()->GUESTBOOK_LOADING_COUNT();
  m_Loaded.lastoffset = m_Loaded.offset;
  m_Notice.Raise(notice);
}

void CDGuestBookReplies::Page(uint32_t load, const Entries& page) {
  // A page of an earlier load would be appended to this one a second time.
  if (load != m_Load) return;
  if (page.empty()) m_Loaded.bPaging = false;
  Entries stored;
  for (const auto& entry : page) {
    if (!entry || IsBlockedWriter(*entry)) continue;
    m_Loaded.mGuestBookList.push_back(entry);
    stored.push_back(entry);
  }
  m_Page.Raise(stored);
  // Looks at the page as received, not at what was kept: a page of blocked writers only raises an
  // empty list, yet paging goes on.
  if (!page.empty()) m_Loaded.bPaging = true;
}

void CDGuestBookReplies::AddLoaded(const std::shared_ptr<GuestBook>& entry) {
  if (!entry) return;
  if (entry->type == GuestBook::Type::NOTICE) {
    m_Loaded.currnetNotice = entry;
    m_Loaded.hasNotice = true;
  }
  // A page still out sets paging itself when it comes; marked now, the rebuilt paging row would
  // ask for the page after it beside it.
  if (!m_Loaded.pageOut) m_Loaded.bPaging = true;
  m_Loaded.mGuestBookList.push_back(entry);
  SortGuestBooks(m_Loaded.mGuestBookList);
}

void CDGuestBookReplies::ReplaceLoaded(const std::shared_ptr<GuestBook>& entry) {
  if (!entry) return;
  const std::string id = IdOf(*entry);
  auto& list = m_Loaded.mGuestBookList;
  auto loaded = std::find_if(list.begin(), list.end(), [&](const auto& e) { return IdOf(*e) == id; });
  // Replaced in its place without sorting; an id that isn't loaded adds nothing.
  if (loaded != list.end()) *loaded = entry;
}

std::shared_ptr<GuestBook> CDGuestBookReplies::SetLoadedComment(const GuestBook& answer) {
  std::shared_ptr<GuestBook> stored = m_Loaded.Find(IdOf(answer));
  if (!stored) return nullptr;
  stored->comment = answer.comment;
  stored->commentTime = answer.commentTime;
  return stored;
}

std::shared_ptr<GuestBook> CDGuestBookReplies::RemoveLoadedComment(const std::string& guestBookId) {
  std::shared_ptr<GuestBook> stored = m_Loaded.Find(guestBookId);
  if (!stored) return nullptr;
  stored->comment.reset();
  stored->commentTime = 0;
  return stored;
}

void CDGuestBookReplies::EraseLoaded(const std::string& guestBookId) {
  auto& list = m_Loaded.mGuestBookList;
  auto loaded = std::find_if(list.begin(), list.end(), [&](const auto& e) { return IdOf(*e) == guestBookId; });
  if (loaded != list.end()) list.erase(loaded);
}

void CDGuestBookReplies::ForgetNotice() {
  // The entry is matched by pointer, so this must run before the reset below drops that pointer.
  std::erase(m_Loaded.mGuestBookList, m_Loaded.currnetNotice);
  m_Loaded.currnetNotice.reset();
  m_Loaded.hasNotice = false;
}
