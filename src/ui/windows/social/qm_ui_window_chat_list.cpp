/*
 * Keeps a field's chat as a bounded list of lines and shows it in a scroll view. Incoming lines
 * are only recorded: NewLine fills a slot of the ring, and Take counts it as pending and drops the
 * oldest beyond nChatMaxCount. OnUpdateUI then calls ApplyPendingLayout, which detaches dropped
 * rows, attaches pending ones and scrolls. Text records are shared between ring and rows and
 * reused when nothing else holds them. ChatSendMessage takes the input through the word filter and
 * the flood check to the field's manager, and ChatBgSizeChange fits the panel to its size and the
 * keyboard.
 */
#include "ui/windows/social/qm_ui_window_chat_list.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "assets/qm_reset_stage.h"
#include "context/hud/cd_hud_display.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/world/field_list.h"
#include "network/messages/chat_messages.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/base/time_span.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "social/qm_chat_gap.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "field/placement/object_manager.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowChatList, QmUIWindow, RT_FIELD(m_SlotLayout), RT_FIELD(m_ScrollBar), RT_FIELD(nChatMaxCount),
          RT_FIELD(nChatBlockCount), RT_FIELD(fChatCheckTime), RT_FIELD(fChatBlockDurTime),
          RT_FIELD(chatInput), RT_FIELD(chatWidget), RT_FIELD(ChatSize1), RT_FIELD(ChatSize2), RT_FIELD(ChatSizeMax),
          RT_FIELD(ChatSizeKeyBoardMax), RT_FIELD(btnMax), RT_FIELD(btnMini), RT_FIELD(Emoji))

#define QM_UI_CHAT_LIST_METHODS(X)                                                                      \
  X(ChatSendMessage) X(OnButton_Max) X(OnButton_Min) X(OnButton_ChatList) X(OnButton_Emoji)             \
  X(OnButton_KeyBoard) X(OnButton_ScrollDonw) X(OnButton_SquareChannelInfo) X(OnScrollValueChange)      \
  X(OnChange_Input)
RT_MESSAGE_NAMES(QmUIChatListMessages, QM_UI_CHAT_LIST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CHAT_LIST_METHODS)

int32_t QmUIWindowChatList::HeightPixels = 0;
// Both heights are shared by all chat lists and feed KeyboardOffset; ResetDisplay zeroes them at
// the global reset, after which the offset is 0 until a new screen height is set.
int32_t QmUIWindowChatList::VisibleFrameHeight = 0;

namespace {

using Quenmar::GameData::DBC_FieldList;
using Quenmar::GameData::DBC_UserEmotion;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Row = QmUILayoutChatSlot::ChatSlotData;

// Filled twice: first with an emotion's text, as in "{0} waves" giving "[FFAF00]{0} waves[-]",
// then with the names.
constexpr const char* kEmotionWrap = "[FFAF00]{0}[-]";
// Stands between nickname and text: its [-] ends the nickname's colour, then white begins, which
// kLineEnd closes.
constexpr std::string_view kTextColour = ":[-][FFFFFF]";
constexpr std::string_view kLineEnd = "[-]";
constexpr int32_t kKeyboardTop = -100;

void ResetDisplay() {
  QmUIWindowChatList::HeightPixels = 0;
  QmUIWindowChatList::VisibleFrameHeight = 0;
}

// One clock for the whole flood check: the server's local time.
rt::DateTime Now() { return QmNetwork::CalculateServerLocalNow(); }

// Text a player wrote: shown as typed, never read as markup (only "[" opens markup).
std::string Plain(const std::string& text) {
  return text.find('[') == std::string::npos ? text : rt::ui::UIText::EscapeSymbols(text);
}

void AppendPlain(std::string& out, const std::string& text) {
  if (text.find('[') == std::string::npos) out.append(text);
  else out.append(rt::ui::UIText::EscapeSymbols(text));
}

std::string GameText(Ref_GameString id, rt::FormatArg arg = rt::FormatArg(std::string())) {
  return rt::Format(QmString::Get(id).value_or(""), {arg});
}

FieldType CurrentField() {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->CurFieldType() : FieldType::None;
}

void SetActive(const rt::Ref<rt::GameObject>& go, bool active) {
  if (rt::GameObject* o = go.Get()) o->SetActive(active);
}

}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi, "QmUIWindowChatList", &ResetDisplay)

QmUIWindowChatList::QmUIWindowChatList() { RT_MESSAGE_METHODS(QmUIChatListMessages, QM_UI_CHAT_LIST_METHODS); }

// Has to run before the first message: ids are remembered only under RepeatRule::Anywhere, so
// lines added under another rule would not be recognised later.
void QmUIWindowChatList::Configure(RepeatRule rule, const char* overlapReport, LineColours colours) {
  rule_ = rule;
  overlapReport_ = overlapReport;
  colours_ = colours;
}

int32_t QmUIWindowChatList::KeyboardOffset(int32_t screen, int32_t visible) {
  // Without a screen height (no phone display) nothing is lifted: the share is undefined.
  if (screen <= 0) return 0;
  // Scales the covered part to a height of 1280: with a screen of 1920 and 1200 visible, 720
  // becomes 480 and the result is 608. A fully visible screen gives 128.
  const float share = static_cast<float>(screen - visible) * 1280.0f / static_cast<float>(screen);
  return static_cast<int32_t>(share) + 128;
}

// ---- Lines ----

size_t QmChatIdSet::Home(int64_t id) const {
  // The multiplication spreads neighbouring ids over the table, and the unsigned type lets it
  // wrap. The mask needs a table size that is a power of two, which Grow keeps by starting at 256
  // and doubling; an empty table has no valid home, so callers check or grow first.
  return static_cast<size_t>((static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32) & (ids_.size() - 1);
}

bool QmChatIdSet::Contains(int64_t id) const {
  if (ids_.empty()) return false;
  for (size_t i = Home(id);; i = (i + 1) & (ids_.size() - 1)) {
    // A free slot ends the search, which is right only because Erase closes the gaps it makes in a
    // run of entries.
    if (!used_[i]) return false;
    if (ids_[i] == id) return true;
  }
}

void QmChatIdSet::Grow() {
  std::vector<int64_t> old;
  std::vector<uint8_t> oldUsed;
  old.swap(ids_);
  oldUsed.swap(used_);
  const size_t size = old.empty() ? 256 : old.size() * 2;
  ids_.assign(size, 0);
  used_.assign(size, 0);
  // Insert counts the ids again, so the count starts from 0. It cannot call Grow in here: at 128
  // ids the table goes from 256 to 512 slots, well above what they need.
  count_ = 0;
  for (size_t i = 0; i < old.size(); ++i)
    if (oldUsed[i]) Insert(old[i]);
}

void QmChatIdSet::Insert(int64_t id) {
  // At most half full, so every probe ends soon.
  if ((count_ + 1) * 2 > ids_.size()) Grow();
  size_t i = Home(id);
  for (; used_[i]; i = (i + 1) & (ids_.size() - 1))
    if (ids_[i] == id) return;
  ids_[i] = id;
  used_[i] = 1;
  ++count_;
}

void QmChatIdSet::Erase(int64_t id) {
  if (ids_.empty()) return;
  const size_t mask = ids_.size() - 1;
  size_t i = Home(id);
  for (; used_[i]; i = (i + 1) & mask)
    if (ids_[i] == id) break;
  if (!used_[i]) return;
  used_[i] = 0;
  --count_;
  // Entries after the gap that could not sit at their home move back into it.
  for (size_t j = (i + 1) & mask; used_[j]; j = (j + 1) & mask) {
    const size_t home = Home(ids_[j]);
    // An entry may stay when its home lies after the gap, counted round the end of the table. With
    // the gap at 254 and the entry at 1 of 256 slots, homes 255, 0 and 1 stay; a home of 254 or
    // 250 moves, since a search from there would stop at the gap.
    const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
    if (between) continue;
    ids_[i] = ids_[j];
    used_[i] = 1;
    used_[j] = 0;
    // The move opens a new gap at j, and the scan goes on for that one until it meets a free slot.
    i = j;
  }
}

void QmChatIdSet::Clear() {
  std::fill(used_.begin(), used_.end(), 0);
  count_ = 0;
}

// Keeps the newest lines: ten lines cut to a capacity of six leave the lines at 4 to 9. They are
// moved in order from the oldest, so head_ can restart at 0.
void QmChatLines::SetCapacity(size_t capacity) {
  if (capacity == ring_.size()) return;
  std::vector<Line> kept;
  kept.reserve(capacity);
  const size_t keep = std::min(count_, capacity);
  for (size_t i = count_ - keep; i < count_; ++i) kept.push_back(std::move(At(i)));
  count_ = keep;
  head_ = 0;
  kept.resize(capacity);
  ring_ = std::move(kept);
}

QmChatLines::Line& QmChatLines::Push() {
  Line* slot = nullptr;
  if (count_ < ring_.size()) {
    slot = &At(count_);
    ++count_;
  } else {
    // The ring must have at least one slot, which NewLine sees to. When it is full the oldest slot
    // is overwritten and head_ moves on, so a ring of three with head_ at 2 writes slot 2 and
    // wraps to 0.
    slot = &ring_[head_];
    if (++head_ == ring_.size()) head_ = 0;
  }
  Line& line = *slot;
  // A record no row or reader holds any more is reused with its buffers.
  if (!line.info || line.info.use_count() != 1) {
    // Something still holds this record, such as a row on screen, and rewriting it would change
    // the text shown there; it waits in held_ for Reclaim.
    if (line.info) held_.push_back(std::move(line.info));
    if (!free_.empty()) {
      line.info = std::move(free_.back());
      free_.pop_back();
    } else {
      line.info = std::make_shared<ChatInfo>();
    }
  }
  // Every kind of line sets the fields it has; the shown text is built by appending.
  line.info->message.clear();
  line.id = 0;
  line.text.clear();
  // Lines that write message themselves count as made; AddMessageLine sets this to false so that
  // Made composes the text later.
  line.made = true;
  line.missed = false;
  return line;
}

void QmChatLines::Reclaim() {
  // Records still shared go to the front and stay held; those whose last other holder let go move
  // to free_, up to one ring's worth, and the surplus is released.
  auto let = std::partition(held_.begin(), held_.end(), [](const auto& info) { return info.use_count() != 1; });
  for (auto it = let; it != held_.end() && free_.size() < ring_.size(); ++it) free_.push_back(std::move(*it));
  held_.erase(let, held_.end());
  // Records a reader keeps for good are only let go of.
  if (held_.size() > ring_.size()) held_.clear();
}

const std::shared_ptr<ChatInfo>& QmChatLines::Made(Line& line) const {
  // Composes the text once, on first use. It appends to message and so relies on Push having
  // emptied it.
  if (line.made) return line.info;
  line.made = true;
  std::string& shown = line.info->message;
  shown.append(line.colour);
  const std::string& nick = line.info->NickName;
  if (nick.find('[') == std::string::npos) {
    shown.append(nick);
  } else {
    if (nick != lastNick_) {
      lastNick_ = nick;
      lastNickShown_ = rt::ui::UIText::EscapeSymbols(nick);
    }
    shown.append(lastNickShown_);
  }
  shown.append(line.mid);
  AppendPlain(shown, line.text);
  shown.append(kLineEnd);
  return line.info;
}

const std::shared_ptr<ChatInfo>& QmChatLines::operator[](size_t index) const { return Made(At(index)); }

QmChatLines::Line& QmUIWindowChatList::NewLine(SendMessageType type, int64_t id) {
  // Twice the shown maximum, 100 slots for 50 lines, so the pending lines, which Take limits to
  // the maximum, are not overwritten before they are attached. A smaller maximum can cut lines
  // off, hence the limit on pending_ next.
  ChatInfolist.SetCapacity(static_cast<size_t>(std::max(nChatMaxCount, 1)) * 2);
  pending_ = std::min(pending_, ChatInfolist.size());
  QmChatLines::Line& line = ChatInfolist.Push();
  line.id = id;
  line.info->MsgType = type;
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, id);
  line.info->messageId.assign(digits, written.ptr);
  return line;
}

// The text is stored as it is, so colour codes in it work. The fields a message would set are
// cleared because the record may be a reused one.
void QmUIWindowChatList::AddChatMessage(const std::string& text) {
  QmChatLines::Line& line = NewLine(SendMessageType::Notice, 0);
  line.info->senderId.clear();
  line.info->NickName.clear();
  line.info->serverIp.clear();
  line.info->message = text;
  Take(false);
}

void QmUIWindowChatList::AddMessageLine(const Message2Csm& res, const std::optional<std::string>& nickname,
                                        const std::optional<std::string>& serverIp, bool isFriend, bool bMissMessage) {
  bool repeat = false;
  if (rule_ == RepeatRule::Anywhere) {
    // For ids 5, 6, 5 the set finds the second 5 while the first is still held; the other rule
    // compares with the newest line alone and adds it.
    repeat = heldIds_.Contains(res.messageId);
  } else if (!ChatInfolist.empty()) {
    const QmChatLines::Line& last = ChatInfolist.At(ChatInfolist.size() - 1);
    repeat = last.info->MsgType != SendMessageType::Notice && last.id == res.messageId;
  }
  if (repeat) {
    // The report names the event and the message id only: no player id or server address
    // leaves the client.
    QmUtil::Fabric_Exception(overlapReport_, "messageId = " + std::to_string(res.messageId), 0);
    return;
  }
  static const std::string kNoSender;
  const std::string& senderId = res.senderId ? *res.senderId : kNoSender;
  // An empty sender is not the player, even if the player's own id is empty too.
  const bool own = !senderId.empty() && senderId == OwnId();
  QmChatLines::Line& line = NewLine(SendMessageType::Message, res.messageId);
  ChatInfo& info = *line.info;
  info.senderId = senderId;
  if (nickname) info.NickName = *nickname;
  else info.NickName.clear();
  if (serverIp) info.serverIp = *serverIp;
  else info.serverIp.clear();
  // The shown text waits for the row: a burst drops most lines before they are laid out.
  if (res.message) line.text = *res.message;
  line.colour = own ? colours_.own : isFriend ? colours_.friend_ : colours_.other;
  line.mid = !own && isFriend ? colours_.friendMid : kTextColour;
  line.made = false;
  line.missed = bMissMessage;

  if (!bMissMessage) {
    // The gap after the highest live id is fetched once, in pages, only as far back as the list
    // keeps lines; an older push leaves the mark alone.
    if (mLastMessageChatInfo)
      for (const auto& [first, last] : QmChatGapPages(lastLiveId_, res.messageId, nChatMaxCount)) RequestGap(first, last);
    // The gap request above has read the old mark, so it can move now. Live ids 100, 105 and 103
    // leave it at 105; the first live message sets it without a request.
    if (!mLastMessageChatInfo || res.messageId > lastLiveId_) {
      mLastMessageChatInfo = line.info;
      lastLiveId_ = res.messageId;
    }
  }
  // Must come before Take, which with a maximum of 0 drops this very line and then has to erase
  // its id.
  if (rule_ == RepeatRule::Anywhere) Hold(res.messageId);
  Take(own);
}

void QmUIWindowChatList::AddEmotionLine(const Emotion2Csm& res, const DBC_UserEmotion* emotion,
                                        const std::string& NickName) {
  // An emotion without its table row has no text to show.
  if (!emotion) return;
  std::string shown;
  const std::string sender = res.senderId.value_or("");
  auto wrap = [](const std::string& column) { return rt::Format(kEmotionWrap, {rt::FormatArg(column)}); };
  const std::string target = res.targetPlayerId.value_or("");
  // ChatMsg01 serves an emotion without a target; with one, ChatMsg02 is for the sender, ChatMsg03
  // for the target and ChatMsg04 for onlookers, who get both names.
  if (target.empty()) {
    shown = rt::Format(wrap(emotion->ChatMsg01()), {rt::FormatArg(Plain(NickName))});
  } else if (std::string targetName; ChannelNickname(target, &targetName)) {
    // A target who has left the channel leaves the line without text.
    targetName = Plain(targetName);
    const std::string me = OwnId();
    if (sender == me)
      shown = rt::Format(wrap(emotion->ChatMsg02()), {rt::FormatArg(targetName)});
    else if (target == me)
      shown = rt::Format(wrap(emotion->ChatMsg03()), {rt::FormatArg(Plain(NickName))});
    else
      shown = rt::Format(wrap(emotion->ChatMsg04()), {rt::FormatArg(Plain(NickName)), rt::FormatArg(targetName)});
  }
  QmChatLines::Line& line = NewLine(SendMessageType::Emotion, res.messageId);
  line.info->senderId = sender;
  line.info->NickName = NickName;
  line.info->serverIp.clear();
  line.info->message = std::move(shown);
  Take(false);
}

void QmUIWindowChatList::Take(bool pin) {
  ++pending_;
  // The earliest added line goes first, wherever it stands on screen: a row already laid out,
  // else a line of this frame that never becomes one.
  const size_t cap = static_cast<size_t>(std::max(nChatMaxCount, 0));
  // With a maximum of 50, 49 rows and two pending lines make 51, so the oldest row leaves; pending
  // lines are dropped only when no row is left.
  while (m_ItemDatas.size() + pending_ > cap) {
    if (!m_ItemDatas.empty()) {
      // Every row's data is a chat line's, made by AttachPending.
      const ChatInfo& gone = *static_cast<const Row&>(*m_ItemDrawDatas.front()).mChatinfo;
      Forget(gone.MsgType, QmChatMessageNumber(gone));
      // The row stays attached until the next layout pass, and its data is kept for reuse. Both
      // lists lose their front together, since equal positions belong to one row.
      leaving_.push_back(std::move(m_ItemDatas.front()));
      spareRows_.push_back(std::move(m_ItemDrawDatas.front()));
      m_ItemDatas.pop_front();
      m_ItemDrawDatas.pop_front();
    } else {
      // The pending lines are the last ones of the ring, so the oldest of them stands pending_
      // places before the end.
      const QmChatLines::Line& dropped = ChatInfolist.At(ChatInfolist.size() - pending_);
      Forget(dropped.info->MsgType, dropped.id);
      --pending_;
    }
  }
  // The rows are attached, and the view refreshed and scrolled, once a frame.
  pendingLayout_ = true;
  pendingPin_ = pendingPin_ || pin;
}

void QmUIWindowChatList::Hold(int64_t id) {
  heldIds_.Insert(id);
}

void QmUIWindowChatList::Forget(SendMessageType type, int64_t id) {
  // Notices have no id in the set. Once forgotten, a message that arrives again is taken as new.
  if (rule_ != RepeatRule::Anywhere || type == SendMessageType::Notice) return;
  heldIds_.Erase(id);
}

void QmUIWindowChatList::ClearChatList() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get()) list->ClearLayout(true);
  ChatInfolist.clear();
  m_ItemDatas.clear();
  m_ItemDrawDatas.clear();
  leaving_.clear();
  spareRows_.clear();
  pending_ = 0;
  heldIds_.Clear();
  // With no mark, the first live message after a clear asks for no gap.
  mLastMessageChatInfo.reset();
  lastLiveId_ = 0;
  VerticalGroup.reset();
  const std::string& notice = CDSpaceChat::Get()->Notice(space_);
  if (!notice.empty()) AddChatMessage(GameText(Ref_GameString::Square_Chat_Noti_Desc_Color, rt::FormatArg(notice)));
  if (!ChatConnected()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
}

void QmUIWindowChatList::HearSpace(FieldType space) {
  space_ = space;
  CDSpaceChat* chat = CDSpaceChat::Get();
  // Events of different spaces come through the same signals, so both handlers compare with space_
  // and leave other spaces alone.
  cleared_ = chat->OnCleared().Connect([this](FieldType cleared) {
    if (cleared == space_) ClearChatList();
  });
  heard_ = chat->OnLine().Connect([this](FieldType from, const QmSpaceChatLine& line) {
    if (from != space_) return;
    using Kind = QmSpaceChatLine::Kind;
    switch (line.kind) {
      case Kind::Message:
      case Kind::History: AddMemberLine(MessageOf(line), line.kind == Kind::History); return;
      case Kind::Emotion:
        AddEmotionLine(EmotionOf(line), DBC_UserEmotion::GetData(line.emotionId, false), line.nickname);
        return;
      case Kind::Notice: AddChatMessage(line.text); return;
    }
  });
}

// ---- The list ----

void QmUIWindowChatList::EnsureGroup(QmUILayoutScrollView& list) {
  // Built once and kept until ClearChatList; rows go into the group, so they stay between the two
  // spaces.
  if (VerticalGroup) return;
  list.BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  if (list.MainTopSpace() > 0) list.AddSpace(0, list.MainTopSpace());
  VerticalGroup = list.BeginVertical("ChatList_BeginVertical", eQmLayoutAlign::Center);
  list.EndVertical();
  if (list.MainBottomSpace() > 0) list.AddSpace(0, list.MainBottomSpace());
  list.EndLayoutScroll();
  list.RefreshScrollView(true, false);
  list.ApplyStartPosition();
}

// A fetched older line goes before the first row with a later id; -1 (the end) without one.
int QmUIWindowChatList::InsertPosition(int64_t messageId) const {
  auto later = std::find_if(m_ItemDatas.begin(), m_ItemDatas.end(), [&](const auto& item) {
    std::shared_ptr<ChatInfo> held = item ? QmChatInfoOf(*item) : nullptr;
    return held && held->MsgType != SendMessageType::Notice && QmChatMessageNumber(*held) > messageId;
  });
  if (later == m_ItemDatas.end() || !VerticalGroup) return -1;
  const auto& children = VerticalGroup->mChildRect;
  // Arrival order and screen order differ once older lines are inserted, so the position is looked
  // up among the group's children. With 100 and 105 shown, 103 goes before 105.
  auto at = std::find(children.begin(), children.end(), std::static_pointer_cast<QmUILayoutRect>(*later));
  return at == children.end() ? -1 : static_cast<int>(at - children.begin());
}

void QmUIWindowChatList::DetachLeaving() {
  for (auto it = leaving_.rbegin(); it != leaving_.rend(); ++it) (*it)->Detach();
  leaving_.clear();
}

void QmUIWindowChatList::AttachPending() {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!list || pending_ == 0) return;
  EnsureGroup(*list);
  // With 100 lines and 3 pending, the loop starts at 97. The early return above leaves pending_
  // alone, so without a list the lines keep waiting.
  const size_t first = ChatInfolist.size() - std::exchange(pending_, 0);
  for (size_t i = first; i < ChatInfolist.size(); ++i) {
    QmChatLines::Line& line = ChatInfolist.At(i);
    const int place = line.missed ? InsertPosition(line.id) : -1;
    std::shared_ptr<QmUILayoutItem::DrawData> data;
    // The data of a row that left serves again once nothing else holds it.
    while (!spareRows_.empty() && !data) {
      if (spareRows_.back().use_count() == 1) data = std::move(spareRows_.back());
      spareRows_.pop_back();
    }
    if (data) static_cast<Row&>(*data).mChatinfo = ChatInfolist.Made(line);
    else data = std::make_shared<Row>(ChatInfolist.Made(line));
    std::shared_ptr<QmUILayoutItem> item = list->AttachItem(VerticalGroup, &typeid(QmUILayoutChatSlot), data, place);
    if (!item) {
      // Its id is let go so that the message can be added if it comes again.
      Forget(line.info->MsgType, line.id);
      continue;
    }
    m_ItemDatas.push_back(std::move(item));
    m_ItemDrawDatas.push_back(std::move(data));
  }
}

bool QmUIWindowChatList::CanScroll() const {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  return list && list->shouldMoveVertically();
}

void QmUIWindowChatList::ScrollToLast(QmUILayoutScrollView& list) {
  list.RefreshScrollView(true, false);
  if (!m_ItemDatas.empty()) list.FocusLayoutRect(m_ItemDatas.back(), eQmLayoutAlign::Bottom, 0);
}

void QmUIWindowChatList::ApplyPendingLayout() {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!pendingLayout_ || !list) return;
  pendingLayout_ = false;
  // The order matters. Rows are detached before the new ones are attached, so that their data can
  // be reused; leftover data is cleared before Reclaim, because it still holds text records that
  // would otherwise count as in use.
  DetachLeaving();
  AttachPending();
  spareRows_.clear();
  ChatInfolist.Reclaim();
  const bool pin = std::exchange(pendingPin_, false);
  if (CanScroll()) {
    // A player reading older lines stays where they are, unless they wrote the new one.
    if (ScrolledAway() && !pin) {
      list->RefreshScrollView(true, false);
      return;
    }
    ScrollToLast(*list);
    return;
  }
  list->RefreshScrollView(true, false);
  // The list did not scroll before; the new rows may have made it overflow, so the test is
  // repeated after the refresh.
  if (CanScroll()) ScrollToLast(*list);
}

void QmUIWindowChatList::FocusLayoutRect(int64_t messageId) {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!list) return;
  // A message of this frame has no row until the pending lines are attached.
  ApplyPendingLayout();
  for (const auto& item : m_ItemDatas) {
    std::shared_ptr<ChatInfo> info = item ? QmChatInfoOf(*item) : nullptr;
    if (info && info->MsgType != SendMessageType::Notice && QmChatMessageNumber(*info) == messageId) {
      list->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      return;
    }
  }
}

void QmUIWindowChatList::OnScrollValueChange() {
  rt::ui::UIScrollBar* bar = m_ScrollBar.Get();
  if (m_ItemDatas.size() <= 1 || !bar) return;
  if (!CanScroll()) {
    SetScrolledAway(false);
    return;
  }
  // A value of exactly 1 is the bottom; any other counts as scrolled away.
  SetScrolledAway(bar->value() != 1.0f);
}

void QmUIWindowChatList::OnButton_ScrollDonw() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get()) {
    ApplyPendingLayout();
    list->RefreshScrollView(true, false);
    if (!m_ItemDatas.empty()) list->FocusLayoutRect(m_ItemDatas.back(), eQmLayoutAlign::Center, 0);
  }
  SetScrolledAway(false);
  if (rt::ui::UIScrollBar* bar = m_ScrollBar.Get()) bar->SetValue(1);
}

// ---- Sending ----

bool QmUIWindowChatList::IsChat() {
  const rt::DateTime now = Now();
  if (bChatBlock) {
    if (now > fChatBlockEndTime) {
      bChatBlock = false;
      return true;
    }
    AddChatMessage(GameText(Ref_GameString::Chat_Too_Tired));
    return false;
  }
  // The array holds recent send times, oldest first. If the oldest is 2 seconds back and
  // fChatCheckTime is 3, sending is blocked; at 4 seconds it passes.
  const double age = (now - fSeanMegTime.front()).TotalSeconds();
  std::rotate(fSeanMegTime.begin(), fSeanMegTime.begin() + 1, fSeanMegTime.end());
  fSeanMegTime.back() = now;
  if (age > fChatCheckTime) return true;
  // Presentation only: the chat server keeps its own limit. The end is on the same clock as the
  // check, so the block lasts its length whatever the device's clock says.
  bChatBlock = true;
  fChatBlockEndTime = now + rt::TimeSpan::FromSeconds(fChatBlockDurTime);
  AddChatMessage(GameText(Ref_GameString::Chat_Too_Tired));
  return false;
}

// Hands the text to the current field's manager; false when nothing could go out.
bool QmUIWindowChatList::Deliver(const std::string& text) {
  // True means the text was handed to a manager, not that the server took it. The target follows
  // the player's current field, not the space this window listens to.
  switch (CurrentField()) {
    case FieldType::Square: {
      QmSquareMgr* square = QmSquareMgr::Get();
      if (!square || !square->IsChatServerConnecting) return false;
      square->_SendMessageReq(SendMessageType::Message, text);
      return true;
    }
    case FieldType::Association: {
      QmGuildMgr* guild = QmGuildMgr::Get();
      if (!guild || !guild->IsChatServerConnecting) return false;
      guild->_SendMessageReq(SendMessageType::Message, text);
      return true;
    }
    default: return false;
  }
}

void QmUIWindowChatList::ChatSendMessage() {
  rt::ui::UIInput* input = chatInput.Get();
  if (!input) return;
  if (!ChatConnected()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
  // Read after the connection notice, so pressing send offline shows the notice even with an empty
  // field.
  const std::string text = input->value();
  // The word filter shows its own alert; the text stays for editing.
  if (text.empty() || UIForbiddenWordSeam().Get()(text)) return;
  // A refused send loses its text; one that could not go out keeps it where the window says so.
  if (!IsChat() || Deliver(text) || !KeepsUndeliveredText()) input->SetValue("");
}

// ---- Sizes and the keyboard ----

void QmUIWindowChatList::OnButton_Max() {
  // One step a press, from Min to Normal and from Normal to Max; OnButton_Min goes from Max
  // straight to Min.
  if (mChatBGSize == eChatBgSize::Normal) mChatBGSize = eChatBgSize::Max;
  else if (mChatBGSize == eChatBgSize::Min) mChatBGSize = eChatBgSize::Normal;
  ChatBgSizeChange();
}

void QmUIWindowChatList::OnButton_Min() {
  if (mChatBGSize == eChatBgSize::Max) mChatBGSize = eChatBgSize::Min;
  ChatBgSizeChange();
}

void QmUIWindowChatList::OnButton_ChatList() {
  mChatBGSize = eChatBgSize::Min;
  ChatBgSizeChange();
}

void QmUIWindowChatList::ChatBgSizeChange() {
  rt::ui::UIWidget* panel = chatWidget.Get();
  if (!panel) return;
  // Read before the panel moves: the list's own scroll while its clip changes is not the player's.
  const bool scrolledAway = ScrolledAway();
  rt::ui::UIWidget* frame = nullptr;
  switch (mChatBGSize) {
    case eChatBgSize::Max: {
      if (rt::ui::UIWidget* keyboardFrame = ChatSizeKeyBoardMax.Get()) {
        // An offset of 608 puts the top at -708; the anchors are recomputed only when this value
        // changes.
        const int top = kKeyboardTop - nUIAddKeyBoadrHeight;
        if (keyboardFrame->topAnchor.absolute != top) {
          keyboardFrame->topAnchor.absolute = top;
          keyboardFrame->UpdateAnchors();
        }
      }
      const bool keyboard = chatInput && chatInput->isSelected() && rt::sdk::TouchKeyboard::visible();
      frame = keyboard ? ChatSizeKeyBoardMax.Get() : ChatSizeMax.Get();
      break;
    }
    case eChatBgSize::Normal: frame = ChatSize2.Get(); break;
    case eChatBgSize::Min: frame = ChatSize1.Get(); break;
  }
  if (frame) panel->SetAnchor(frame->GetTransform(), 0, 0, 0, 0);
  const bool showMax = mChatBGSize != eChatBgSize::Max;
  SetShowMaxBtn(showMax);
  SetActive(btnMax, showMax);
  SetActive(btnMini, !showMax);
  for (QmUIWindow* bar : CoveredBars()) {
    if (!bar) continue;
    if (!showMax) QmUIWindow::CloseWindow(bar);
    else if (!bar->IsShowWindow()) QmUIWindow::ShowWindow(bar);
  }
  // The panel's parts follow its new rect now, so the list goes to its last row in its new clip.
  for (rt::ui::UIRect* part : panel->GetComponentsInChildren<rt::ui::UIRect>(true))
    if (part != panel) part->UpdateAnchors();
  EventExecuteUpdateInfo();
  OnButton_ScrollDonw();
  // OnButton_ScrollDonw has just cleared the flag, so the player's state is put back.
  SetScrolledAway(scrolledAway);
  ResetEmojiPanel();
}

// ---- Buttons ----

void QmUIWindowChatList::OnButton_Emoji() {
  QmUIWindow* emoji = EmojiWindow();
  if (!emoji) return;
  if (emoji->IsShowWindow()) QmUIWindow::CloseWindow(emoji);
  else QmUIWindow::ShowWindow(emoji);
}

void QmUIWindowChatList::OnButton_KeyBoard() {
  if (rt::ui::UIInput* input = chatInput.Get()) input->SetSelected(true);
}

void QmUIWindowChatList::OnButton_SquareChannelInfo() {
  if (ChatConnected()) {
    if (QmUIWindow* info = ChannelInfoWindow()) QmUIWindow::ShowWindow(info);
    return;
  }
  if (IsShowWindow()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
}

// ---- Life ----

void QmUIWindowChatList::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  if (rt::binding::Context* context = ChatContext())
    SetContext(QmBorrowedContext(context));
  mLastMessageChatInfo.reset();
  lastLiveId_ = 0;
}

void QmUIWindowChatList::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  SetShowMaxBtn(true);
  SetShowChatList(true);
  SetScrolledAway(false);
  SetActive(btnMax, true);
  SetActive(btnMini, false);
  if (rt::ui::UIScrollBar* bar = m_ScrollBar.Get()) bar->SetValue(1);
  // The send times start a minute back; a block in force stays.
  fSeanMegTime.fill(Now() - rt::TimeSpan::FromMinutes(1));
  if (const DBC_FieldList* row = DBC_FieldList::GetData(FieldListId(), false))
    if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetSquareFieldName(row->Name());
  // mChatBGSize may be left from an earlier showing, so this corrects the buttons set above to the
  // size in force.
  ChatBgSizeChange();
  rt::Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x, 0, p.z});
}

void QmUIWindowChatList::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // OnUpdateUI does not move a hidden window, so one hidden above the keyboard is lowered here.
  rt::Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x, 0, p.z});
}

void QmUIWindowChatList::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  // Runs before the visibility check, so an update of a hidden window still turns its new lines
  // into rows.
  ApplyPendingLayout();
  if (!IsShowWindow()) return;
  rt::Transform* t = GetTransform();
  const rt::Vector3 p = t->LocalPosition();
  const bool keyboard = chatInput && chatInput->isSelected() && rt::sdk::TouchKeyboard::visible();
  if (keyboard) {
    const int32_t offset = KeyboardOffset(HeightPixels, VisibleFrameHeight);
    // Once lifted, the panel is not resized again until the offset changes.
    if (static_cast<int32_t>(p.y) == offset) return;
    // Stored before ChatBgSizeChange, which uses it for the keyboard frame.
    nUIAddKeyBoadrHeight = offset;
    t->SetLocalPosition({p.x, static_cast<float>(offset), p.z});
    ChatBgSizeChange();
  } else if (p.y != 0) {
    t->SetLocalPosition({p.x, 0, p.z});
    ChatBgSizeChange();
  }
}
