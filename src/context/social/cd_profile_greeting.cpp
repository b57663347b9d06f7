/*
 * Keeps two sets of lines: the player's own, held in bindable properties and reached through Line,
 * and the visited host's, held per kind in m_VisitMsg. Both fall back on m_DBCMsg, which
 * InitDBCMsg fills from the friend-script table on first need. SetVisitMessage has to run before
 * GetVisitMessage has anything to return. For the own lines, SetByDB raises the request flag and
 * the response overload of SetGreetingMessage lowers it.
 */
#include "context/social/cd_profile_greeting.h"

#include "foundation/util/qm_util_content.h"
#include "gamedata/pets_shops/friend_script.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_net_random.h"
#include "runtime/base/members.h"
#include "runtime/ui/text/markup.h"

using Quenmar::GameData::DBC_FriendScript;

RT_RECORD(CDProfileGreeting, rt::binding::Context, QM_BIND_FIELD(HeartMessage01), QM_BIND_FIELD(HeartMessage02),
          QM_BIND_FIELD(HeartMessage03), QM_BIND_FIELD(FoodMessage01), QM_BIND_FIELD(FoodMessage02),
          QM_BIND_FIELD(FoodMessage03), QM_BIND_FIELD(PopupEdit_Title))

PropertyString* CDProfileGreeting::Line(int32_t kind, int32_t index) {
  // Null marks a kind or index without a property. Callers either test for it or pass only the two
  // editable kinds with an index of 0 to 2.
  if (index < 0 || index > 2) return nullptr;
  if (kind == FSGETHEART) {
    PropertyString* lines[] = {&HeartMessage01Property(), &HeartMessage02Property(), &HeartMessage03Property()};
    return lines[index];
  }
  if (kind == FSEATFOOD) {
    PropertyString* lines[] = {&FoodMessage01Property(), &FoodMessage02Property(), &FoodMessage03Property()};
    return lines[index];
  }
  return nullptr;
}

void CDProfileGreeting::InitDBCMsg() {
  // Rows are appended below, so a second pass would double every line; the flag limits the fill to
  // one run per object.
  if (dbcBuilt_) return;
  dbcBuilt_ = true;
  const auto* rows = DBC_FriendScript::GetAll();
  if (!rows) return;
  for (const DBC_FriendScript* row : *rows) {
    if (!QmUtil::IsDBCShow(true, row->IsTestData())) continue;
    const int32_t kind = static_cast<int32_t>(row->FsType);
    if (kind == FSGETHEART || kind == FSEATFOOD) m_DBCMsg[kind].push_back(row->FsDesc());
  }
}

void CDProfileGreeting::SetByDB(const UserInfo* userInfo) {
  if (!userInfo) return;
  m_bNeedReqGreetring = true;
  // A user without a profile counts as having no greeting setting.
  m_bGreetingSetting = userInfo->profile && userInfo->profile->greetingSetting;
}

void CDProfileGreeting::SetVisitMessage(const VisitToOtherHomeRes* res) {
  m_VisitMsg.clear();
  const bool hostSet = res && res->info && res->info->profile && res->info->profile->greetingSetting;
  if (hostSet && res->greetings) {
    for (const auto& greeting : *res->greetings) {
      if (!greeting) continue;
      // Looping over addresses avoids copying the three texts. Empty ones are dropped here, so a
      // random pick cannot land on a blank line.
      for (const auto* line : {&greeting->greeting1, &greeting->greeting2, &greeting->greeting3})
        if (*line && !(*line)->empty()) m_VisitMsg[greeting->typeValue].push_back(**line);
    }
    return;
  }
  // A host without lines (or a response without them): table lines, never the previous host's.
  InitDBCMsg();
  for (const auto& [kind, lines] : m_DBCMsg) m_VisitMsg[kind] = GetRandomGreetingList(&lines, 3);
}

std::string CDProfileGreeting::GetVisitMessage(int32_t kind) const {
  const auto found = m_VisitMsg.find(kind);
  // Uses find because operator[] would insert an empty entry and does not compile in a const
  // method.
  if (found == m_VisitMsg.end() || found->second.empty()) return std::string();
  const auto& lines = found->second;
  // The result indexes the vector directly, so it must stay below the size passed as upper bound.
  // A single line needs no draw.
  const size_t i = lines.size() == 1 ? 0
                                     : static_cast<size_t>(Quenmar::Network::QmNetRandom::CreateRandomNumber(
                                           0, static_cast<int32_t>(lines.size())));
  return rt::ui::UIText::EscapeSymbols(lines[i]);
}

std::vector<std::string> CDProfileGreeting::GetRandomGreetingList(const std::vector<std::string>* lines, size_t n) {
  if (!lines) return {};
  // Works on a copy, so the table lines stay complete for the next draw. Five lines with n = 3
  // lose two at random and the rest keep their order; n or fewer come back whole.
  std::vector<std::string> kept = *lines;
  while (kept.size() > n)
    kept.erase(kept.begin() + Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(kept.size())));
  return kept;
}

void CDProfileGreeting::SetRandomMessage() {
  InitDBCMsg();
  for (int32_t kind : {static_cast<int32_t>(FSGETHEART), static_cast<int32_t>(FSEATFOOD)}) {
    const auto found = m_DBCMsg.find(kind);
    // A kind without table rows passes null, which yields an empty list and so blanks its three
    // properties. With two lines picked, only the third becomes "".
    const auto picked = GetRandomGreetingList(found == m_DBCMsg.end() ? nullptr : &found->second, 3);
    for (int32_t i = 0; i < 3; ++i)
      Line(kind, i)->SetValue(i < static_cast<int32_t>(picked.size()) ? picked[static_cast<size_t>(i)] : std::string());
  }
}

void CDProfileGreeting::SetGreetingMessage(const GetGreetingsRes* res) {
  if (!res) return;
  if (res->greetings)
    for (const auto& greeting : *res->greetings) {
      // Line returns null for other kinds, such as FSSITCHAIR, and the calls below dereference it
      // unchecked, so this filter must stay.
      if (!greeting || (greeting->typeValue != FSGETHEART && greeting->typeValue != FSEATFOOD)) continue;
      Line(greeting->typeValue, 0)->SetValue(greeting->greeting1);
      Line(greeting->typeValue, 1)->SetValue(greeting->greeting2);
      Line(greeting->typeValue, 2)->SetValue(greeting->greeting3);
    }
  // A response without greetings also counts as answered; only a null one leaves the request
  // pending.
  m_bNeedReqGreetring = false;
}

std::string CDProfileGreeting::GetGreetingMessage(int32_t kind, int32_t index) {
  PropertyString* line = Line(kind, index);
  return line ? line->GetValue().value_or(std::string()) : std::string();
}

void CDProfileGreeting::SetGreetingMessage(int32_t kind, const std::string& text, int32_t index) {
  if (PropertyString* line = Line(kind, index)) line->SetValue(text);
}
