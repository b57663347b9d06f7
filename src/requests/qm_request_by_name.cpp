/*
 * Starts a request routine by its name, with fixed sample arguments, and reports a line of text
 * when it has ended. A static table pairs each name with a function that makes the routine. Queue
 * looks the name up, wraps the new routine in RunAndReport and gives the wrapper to the request
 * queue. The wrapper counts the message boxes before and after the run, so its report can list the
 * ones that appeared meanwhile. That part needs the headless presenter and stays empty without it.
 */
#include "requests/qm_request_by_name.h"

#include <memory>
#include <utility>

#include "context/social/cd_guest_book.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/guild_board_messages.h"
#include "network/qm_network.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_greeting.h"
#include "requests/qm_request_guest_book.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_board.h"
#include "requests/qm_request_guild_management.h"
#include "requests/qm_request_npc_invite.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_plates.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_profile_images.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_timeline_mgr.h"

namespace {

// The sample player for the entries that need someone else: a visit, a guest book entry and a
// guild profile.
constexpr const char* kFriend = "loopback-friend-1";

// IsInstancing is asked first, so Get() is reached only while the network object exists; otherwise
// the id is empty.
std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

GuestBookJson SampleEntry() {
  GuestBookJson gb;
  gb.content = std::string("Hello from the development console");
  return gb;
}

struct Entry {
  const char* name;
  // A function and not a ready routine, because each run needs a new one: the routine is moved
  // away when it starts. Arguments such as OwnId() are therefore read at the time of the request.
  std::function<rt::Routine()> make;
};

// Built once, at the first call. The order here is the order of Names() and of the list in Queue's
// error text. Queue takes the first match, so a second entry with the same name would never be
// reached. Names stand without the "QmRequest." prefix, which Queue adds.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {"_Get_Friend_List", [] { return QmRequestFriend::_Get_Friend_List(); }},
      {"_Friend_Search", [] { return QmRequestFriend::_Friend_Search("Juno"); }},
      {"_Get_BlockFriend_List", [] { return QmRequestFriend::_Get_BlockFriend_List(); }},
      {"_RefreshRelation", [] { return QmRequestFriend::_RefreshRelation(); }},
      {"_User_Visit", [] { return QmRequestVisit::_User_Visit(kFriend, false); }},
      {"_GetMyRoomVisitHistory", [] { return QmRequestVisit::_GetMyRoomVisitHistory(0, 50); }},
      {"_Profile_Update", [] { return QmRequestProfile::_Profile_Update(); }},
      {"_DeleteProfileUrl", [] { return QmRequestProfileImages::_DeleteProfileUrl(2); }},
      {"_SetMainProfileUrl", [] { return QmRequestProfileImages::_SetMainProfileUrl(1); }},
      {"GetGuestBook", [] { return QmRequestGuestBook::GetGuestBook(OwnId(), 0, 20); }},
      {"GetGuestBookNotice", [] { return QmRequestGuestBook::GetGuestBookNotice(OwnId()); }},
      {"GetGuestBook_UnreadCount", [] { return QmRequestGuestBook::GetGuestBook_UnreadCount(); }},
      {"GetGuestBookActivity", [] { return QmRequestGuestBook::GetGuestBookActivity(0); }},
      {"GetGuestBook_Write",
       [] { return QmRequestGuestBook::GetGuestBook_Write(kFriend, OwnId(), SampleEntry(), "GENERAL", true); }},
      {"_Timeline_GetArticleIds", [] { return QmRequestTimeline::_Timeline_GetArticleIds(0); }},
      {"_Timeline_GetPlayerNoticeCount", [] { return QmRequestTimeline::_Timeline_GetPlayerNoticeCount(); }},
      {"_Timeline_GetPlayerNotices", [] { return QmRequestTimeline::_Timeline_GetPlayerNotices(0); }},
      {"_Timeline_DeletePlayerNotice", [] { return QmRequestTimeline::_Timeline_DeletePlayerNotice(11); }},
      {"_RecommendGuild", [] { return QmRequestGuild::_RecommendGuild(); }},
      {"_GetSearchGuilds", [] { return QmRequestGuild::_GetSearchGuilds("Meadow"); }},
      {"_RequestGuildProfile", [] { return QmRequestGuild::_RequestGuildProfile("guild-1"); }},
      {"_GetGuildProfile", [] { return QmRequestGuild::_GetGuildProfile(kFriend, "Juno"); }},
      {"_Request_GuildMember", [] { return QmRequestGuildManagement::_Request_GuildMember(); }},
      {"_Edit_GuildMessage", [] { return QmRequestGuildManagement::_Edit_GuildMessage("Welcome, neighbours"); }},
      {"_RequestConfirmChangeMaster", [] { return QmRequestGuildManagement::_RequestConfirmChangeMaster(); }},
      {"_GuildTimeline_GetArticleIds", [] { return QmRequestGuildBoard::_GuildTimeline_GetArticleIds(0); }},
      {"_Guild_Timeline_GetTimeLineComments",
       [] { return QmRequestGuildBoard::_Guild_Timeline_GetTimeLineComments("gb-board-1", 0); }},
      // The sample player's pet 9001.
      {"_PassPetFoodCoolTime", [] { return QmRequestPetCare::_PassPetFoodCoolTime(9001); }},
      {"_LockPet", [] { return QmRequestPetCare::_LockPet(9001); }},
      {"_UnLockPet", [] { return QmRequestPetCare::_UnLockPet(9001); }},
      {"_ExpendPetHouse", [] { return QmRequestPetCare::_ExpendPetHouse(); }},
      {"_Inven_Extend", [] { return QmRequestExpansion::_Inven_Extend(); }},
      {"_DressRoom_Inven_Extend", [] { return QmRequestExpansion::_DressRoom_Inven_Extend(); }},
      {"_GetNPCGFinfo", [] { return QmRequestGreeting::_GetNPCGFinfo(); }},
      {"_Greeting_GetMessage", [] { return QmRequestGreeting::_Greeting_GetMessage(); }},
      {"_BuyInviteNpcFoodCoolTime", [] { return QmRequestNpcInvite::_BuyInviteNpcFoodCoolTime(); }},
      {"_GetFoodInfos", [] { return QmRequestPlates::_GetFoodInfos(0, false, 0); }},
  };
  return table;
}

// The boxes shown since `from`, as " box SOURCE:ID".
std::string BoxesSince(size_t from) {
  std::string text;
  QmHeadlessUiPresenter* headless = QmHeadlessUi();
  if (!headless) return text;
  const auto& shown = headless->Shown();
  // With from at 2 and four boxes shown, the boxes at 2 and 3 are listed. Each adds its source as
  // a number and its text id, so source 1 with text 7140 reads " box 1:7140". Boxes raised by
  // other code during the run are listed too.
  for (size_t i = from; i < shown.size(); ++i)
    text += " box " + std::to_string(static_cast<int32_t>(shown[i]->Spec().source)) + ":" +
            std::to_string(shown[i]->Spec().textId);
  return text;
}

// Gives 0 without a headless presenter, in step with BoxesSince, which then returns no text.
size_t BoxCount() {
  QmHeadlessUiPresenter* headless = QmHeadlessUi();
  return headless ? headless->Shown().size() : 0;
}

// The parameters are taken by value because the coroutine goes on after Queue has returned.
rt::Routine RunAndReport(std::string name, rt::Routine routine, std::function<void(const std::string&)> done) {
  // Must be read before the routine starts, or boxes it raises at once would be missing from the
  // report.
  const size_t boxes = BoxCount();
  // Started on the direct host and not by another QmRequest::Request, so only the wrapper itself
  // goes through the queue.
  rt::RoutineHandle run = QmRequest::DirectHost()->StartRoutine(std::move(routine));
  co_await run;
  // The word "done" says only that the routine ended, not that the request succeeded; a failure
  // can be seen here only if it raised a box.
  if (done) done(name + ": done" + BoxesSince(boxes));
}

}  // namespace

std::vector<std::string> QmRequestByName::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Table()) names.emplace_back(entry.name);
  return names;
}

// True means the request was queued, not that it has finished; the result comes later through
// done. The error pointer may be null, and its text is written only when the answer is false.
bool QmRequestByName::Queue(const std::string& name, std::function<void(const std::string&)> done, std::string* error) {
  for (const Entry& entry : Table()) {
    if (name != entry.name) continue;
    // The routine is made here, before the queue accepts or refuses it. Moving done inside the
    // loop is fine because both outcomes return at once.
    if (QmRequest::Request("QmRequest." + name, RunAndReport(name, entry.make(), std::move(done)))) return true;
    if (error) *error = "the request queue refused " + name;
    return false;
  }
  if (error) {
    *error = "unknown request " + name + "; known:";
    for (const Entry& entry : Table()) *error += std::string(" ") + entry.name;
  }
  return false;
}
