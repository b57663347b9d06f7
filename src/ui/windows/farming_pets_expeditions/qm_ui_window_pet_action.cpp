/*
 * Runs a timed hit game and the chat list shown beside it. An ask heard since construction stores
 * the attempt's values and shows the window. Showing it starts one countdown and draws a random
 * moment on it, and the per-frame update compares the remaining time with that moment to open and
 * close the hit window. Button presses and timeouts all end in TryCatch, which acts once per
 * showing. Chat lines arrive through a connection held while the window shows, become ChatInfo
 * records, and go both to a short list of visible rows and to a longer kept list. Hiding drops the
 * rows but not the kept records.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_action.h"

#include <algorithm>

#include "context/chat/cd_space_chat.h"
#include "context/chat/cd_square_chat.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_window_asks.h"
#include "foundation/util/crash_log.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/chat_messages.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "social/qm_chat_gap.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetAction, QmUIWindow, RT_FIELD(m_subState), RT_FIELD(m_remainCircle), RT_FIELD(m_SlotLayout),
          RT_FIELD(nChatMaxCount))
QM_UI_WINDOW_REGISTER(WindowPetAction, Pet_Action, QmUIWindowPetAction)

#define QM_UI_PET_ACTION_METHODS(X) X(OnButton_Normal) X(OnButton_Hit) X(OnButton_Close) X(WindowShowState)
RT_MESSAGE_NAMES(QmUIPetActionMessages, QM_UI_PET_ACTION_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_ACTION_METHODS)

namespace {

using Row = QmUILayoutChatSlot::ChatSlotData;

// {0} is the nickname and {1} the text, so an own line by Ann saying hi becomes
// "[C7FF2B]Ann:[-][FFFFFF]hi[-]". Only the arguments are escaped, so the colour codes of the
// format itself still work.
constexpr const char* kOwnFormat = "[C7FF2B]{0}:[-][FFFFFF]{1}[-]";
constexpr const char* kFriendFormat = "[FFEE4E]{0}:{1}[-]";
constexpr const char* kOtherFormat = "[FFFFFF]{0}:[-][FFFFFF]{1}[-]";
// Goes round an emotion's text column before the names are filled in, so the column's own
// placeholders must survive this first formatting.
constexpr const char* kEmotionWrap = "[FFAF00]{0}[-]";

// Player-written text is shown as typed: its markup cannot colour or fake a line.
std::string Plain(const std::string& text) { return rt::ui::UIText::EscapeSymbols(text); }

std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

// Having no network object counts as local. The instance check comes first, so the timing getters
// below do not turn to the server constants in that case.
bool IsLocalMode() { return !QmNetwork::IsInstancing() || QmNetwork::Kind != eQmNetworkKind::Orvik; }

bool IsShown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsShowWindow(type);
}

void Report(const std::string& what) { QmCrashLog::SaveException("QmUIWindowPetAction", what, "Pet"); }

// The nickname of an emotion's target among the players of the space it was sent in.
std::optional<std::string> TargetNickname(const std::string& playerId) {
  // The square is asked first and the guild only when the square does not know the player. Nullopt
  // means neither has them.
  if (QmSquareMgr* square = QmSquareMgr::Get())
    if (auto member = square->GetChannelPlayer(playerId)) return member->Nickname();
  if (QmGuildMgr* guild = QmGuildMgr::Get())
    if (auto member = guild->GetChannelPlayer(playerId)) return member->Nickname();
  return std::nullopt;
}

}  // namespace

QmUIWindowPetAction::QmUIWindowPetAction() {
  RT_MESSAGE_METHODS(QmUIPetActionMessages, QM_UI_PET_ACTION_METHODS);
  // Connected when made: the ready window starts the catch game through the ask.
  m_showAsked = CDPetWindowAsks::Get().ShowPetAction.OnAsked().Connect(
      [this](int32_t foodItemId, bool isSuccess, int32_t petId, int32_t buffId) {
        // An instance that is not the mode's current pet action window ignores the ask. The
        // connection is held by m_showAsked and ends with this object.
        if (QmUIMode::WindowPetAction() == this) ShowPetAction(foodItemId, isSuccess, petId, buffId);
      });
}
QmUIWindowPetAction::~QmUIWindowPetAction() = default;

// This value and the next bound the random eating time, and the third is the length of the whole
// countdown. All are in the same unit as the timer, since OnShowBefore subtracts one from the
// other and compares the result with RemainSeconds.
int32_t QmUIWindowPetAction::PET_START_RANDOM_EAT_FOOD_ANI_TIME() const {
  return IsLocalMode() ? kLocalStart : QmServerConstants::Get()->PET_START_RANDOM_EAT_FOOD_ANI_TIME();
}
int32_t QmUIWindowPetAction::PET_END_RANDOM_EAT_FOOD_ANI_TIME() const {
  return IsLocalMode() ? kLocalEnd : QmServerConstants::Get()->PET_END_RANDOM_EAT_FOOD_ANI_TIME();
}
int32_t QmUIWindowPetAction::PET_HIT_COUNTDOWN() const {
  return IsLocalMode() ? kLocalCountdown : QmServerConstants::Get()->PET_HIT_COUNTDOWN();
}

void QmUIWindowPetAction::OnAwakeUI() {
  if (QmUITweenAnimPlayer* circle = m_remainCircle.Get())
    m_remainCircleSprite = circle->GetGameObject()->GetComponent<rt::ui::UISprite>();
}

// ---- The catch game

void QmUIWindowPetAction::ShowPetAction(int32_t foodItemId, bool isSuccess, int32_t petId, int32_t petBuffId) {
  // The default stands unless both the food row and its food type row are found. PetCatchTime is
  // in hundredths of a second, so 150 gives a hit window of 1.5 seconds.
  m_petCatchTime = kMissingCatchTime;
  if (const DBC_ItemData* food = DBC_ItemData::GetData(foodItemId, false))
    if (const DBC_PetFoodType* type = DBC_PetFoodType::GetData(food->UseAloneValue(), false))
      m_petCatchTime = static_cast<float>(type->PetCatchTime()) / 100.0f;
  m_foodItemId = foodItemId;
  m_isSuccess = isSuccess;
  m_tempPetId = petId;
  m_tempPetBuffId = petBuffId;
  // Comes last, so the catch time, verdict and ids of this attempt are in place before the window
  // starts updating.
  ShowWindow();
}

void QmUIWindowPetAction::OnShowBefore() {
  ListenWhileShown(CDSpaceChat::Get()->OnPetCatchLine().Connect([this](const QmSpaceChatLine& line) { HearChatLine(line); }));
  SetSubState(eQmUISubState::Window_Show);
  m_isHitMode = false;
  const int32_t countdown = PET_HIT_COUNTDOWN();
  const int32_t eating =
      Quenmar::Network::QmNetRandom::CreateRandomNumber(PET_START_RANDOM_EAT_FOOD_ANI_TIME(), PET_END_RANDOM_EAT_FOOD_ANI_TIME());
  // The moment is kept as remaining time, not elapsed time. With the local countdown of 60 and an
  // eating time of 10, the hit window opens when 50 seconds remain.
  m_randomTime = static_cast<float>(countdown - eating);
  // Must start from the same countdown that m_randomTime was computed from, or the window would
  // open at the wrong moment.
  CDPetTamingAction::Get()->InitTimer(static_cast<double>(countdown));
  if (QmUIWindowPetTamBg* scene = QmShownPetTamBg())
    scene->PlayPetAnimation(Ref_AnimationLists::Pet_tamingSpawn01, QmUIWindowPetTamBg::ePlayType::CompleteNext);
  if (QmUITweenAnimPlayer* circle = m_remainCircle.Get()) {
    // The circle runs down over the eating time.
    circle->SetSelfEnableDataDuration(static_cast<float>(eating));
    circle->SetActiveWithTween(false, true, false);
    circle->SelfEnable();
  }
  // HitAbleState switched this sprite off if an earlier game reached its hit window, so each
  // showing switches it on again.
  if (rt::ui::UISprite* sprite = m_remainCircleSprite.Get()) sprite->SetEnabled(true);
  // Clears the latch of the previous showing. Without this TryCatch would return at once and the
  // new game could not end.
  m_isOnceTryCatch = false;
}

void QmUIWindowPetAction::OnShowActionFinish() {
  // The ready window stays up until this one has finished its show action, then it is closed.
  if (IsShown(eQmWindowType::Pet_Ready))
    if (QmUIWindow* ready = QmUIMode::WindowPetReady()) QmUIWindow::CloseWindow(ready);
}

void QmUIWindowPetAction::OnUpdateUI() { UpdateRemainCount(); }

// Polled on each UI update. With m_randomTime 50 and a catch time of 1.5, the window is open while
// 48.5 to 50 seconds remain, both ends included. Opening is done once, guarded by m_isHitMode, and
// leaving the window without a hit counts as a failure.
void QmUIWindowPetAction::UpdateRemainCount() {
  const float remain = CDPetTamingAction::Get()->RemainSeconds();
  if (remain <= 0) return TryCatch(false);
  const bool inWindow = m_randomTime - m_petCatchTime <= remain && remain <= m_randomTime;
  if (inWindow) {
    if (!m_isHitMode) HitAbleState();
  } else if (m_isHitMode) {
    // Also reached on later updates after a hit has been sent, because m_isHitMode stays set. The
    // latch in TryCatch makes those calls do nothing.
    TryCatch(false);  // the window has passed
  }
}

// Switches the look and the pet's animation to the hit phase and sets the flag that OnButton_Hit
// needs to count a press.
void QmUIWindowPetAction::HitAbleState() {
  SetSubState(eQmUISubState::Toggle_On);
  m_isHitMode = true;
  if (QmUITweenAnimPlayer* circle = m_remainCircle.Get()) circle->SetActiveWithTween(false, true, false);
  if (rt::ui::UISprite* sprite = m_remainCircleSprite.Get()) sprite->SetEnabled(false);
  if (QmUIWindowPetTamBg* scene = QmShownPetTamBg())
    scene->PlayPetAnimation(Ref_AnimationLists::Pet_tamingPoint01, QmUIWindowPetTamBg::ePlayType::CompleteNext);
}

void QmUIWindowPetAction::SetSubState(eQmUISubState state) {
  if (QmUISubState* sub = m_subState.Get()) sub->SetState(state, true);
}

// Returns to the waiting look without touching the timer. If the remaining time is still inside
// the hit window, the next update calls HitAbleState again.
void QmUIWindowPetAction::WindowShowState() {
  SetSubState(eQmUISubState::Window_Show);
  m_isHitMode = false;
}

// The single end of an attempt: the first call wins and later ones are dropped until the next
// showing. A true result only sends the request and leaves the window open, while a false one
// closes the scene and this window, shows the failure window and logs the pet's grade and id.
void QmUIWindowPetAction::TryCatch(bool isSuccess) {
  if (m_isOnceTryCatch) return;
  m_isOnceTryCatch = true;
  if (isSuccess) {
    // The pet and buff the server named for this attempt; its answer decides the catch.
    const QmSquareMgr* square = QmSquareMgr::Get();
    // Without a square manager the channel is sent as 0.
    QmRequestPetCare::_CatchPet(m_tempPetId, m_tempPetBuffId, square ? square->m_CurChannelID : 0);
    return;
  }
  if (QmUIWindowPetTamBg* scene = QmShownPetTamBg()) QmUIWindow::CloseWindow(scene);
  CloseWindow();
  if (QmUIWindowPetCatchFail* fail = QmUIMode::WindowPetFail()) fail->ShowPetCatchFail(m_foodItemId);
  if (const DBC_PetData* pet = DBC_PetData::GetData(m_tempPetId, false))
    if (QmPlatformMgr* platform = QmPlatformMgr::Get())
      platform->Write_ActionLog(eActionLog::petFail, std::to_string(pet->PetGrade()), "", std::to_string(m_tempPetId));
}

void QmUIWindowPetAction::OnButton_Normal() { TryCatch(false); }

void QmUIWindowPetAction::OnButton_Hit() {
  // A hit counts only inside the window: a press that still reaches the button outside it misses.
  TryCatch(m_isHitMode && m_isSuccess);
  // The scene is looked up after TryCatch, which may just have closed it, so a failed press need
  // not find one to spark on.
  if (QmUIWindowPetTamBg* scene = QmShownPetTamBg()) scene->PlaySpark();
}

// Asks before leaving: only OkYes ends the taming mode, and any other answer lets the game go on.
// The countdown is not paused here, so the attempt can run out while the box is open.
void QmUIWindowPetAction::OnButton_Close() {
  rt::Ref<QmUIWindowPetAction> self(this);
  m_captureFailMsgBox = QmString::MsgBox(Ref_MessageBox::PetCapture_Fail, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    // Forgetting the answered box keeps OnHideBefore from dismissing it again.
    if (QmUIWindowPetAction* w = self.Get()) w->m_captureFailMsgBox = nullptr;
    if (answer == QmMsgBoxAnswer::OkYes) QmUIMode::End(eQmUIMode::Pet_Taming, QmUIMode::useWindowTask);
  });
}

void QmUIWindowPetAction::OnHideBefore() {
  // Takes the box out of the member first, so an unanswered question goes away with the window and
  // the member is already empty when Dismiss runs.
  if (std::shared_ptr<QmMsgBox> box = std::move(m_captureFailMsgBox)) box->Dismiss();
}

void QmUIWindowPetAction::OnHideAfter() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get()) list->ClearLayout(true);
  m_ItemDatas.clear();
  // Resetting the group makes EnsureGroup build a new one for the next row. ChatInfolist and
  // mLastMessageChatInfo are left alone, so the first live line of the next showing is compared
  // with the last one of this showing.
  VerticalGroup.reset();
}

// ---- The chat beside it

void QmUIWindowPetAction::AddChatMessage_New(const Message2Csm& res, const ChannelPlayerInfo& player, bool bMissMessage) {
  // The cast to the base selects TData for the template and passes a null manager on as null,
  // which AddMessage accepts.
  AddMessage(res, player, bMissMessage, static_cast<QmChannelSpaceMgr<Square_PlayerData>*>(QmSquareMgr::Get()));
}

void QmUIWindowPetAction::AddChatMessage_New(const Message2Csm& res, const AssociationPlayerInfo& player,
                                             bool bMissMessage) {
  AddMessage(res, player, bMissMessage, static_cast<QmChannelSpaceMgr<Guild_PlayerData>*>(QmGuildMgr::Get()));
}

// Searches only the rows now in the list, not the kept records, so a line whose row was dropped no
// longer counts as held. Notices are skipped because their id is a fixed "0".
bool QmUIWindowPetAction::HoldsMessage(int64_t messageId) const {
  return std::any_of(m_ItemDatas.begin(), m_ItemDatas.end(), [&](const auto& item) {
    std::shared_ptr<ChatInfo> held = item ? QmChatInfoOf(*item) : nullptr;
    return held && held->MsgType != SendMessageType::Notice && QmChatMessageNumber(*held) == messageId;
  });
}

template <class TData>
void QmUIWindowPetAction::AddMessage(const Message2Csm& res, const QmChannelMember<TData>& player, bool bMissMessage,
                                     QmChannelSpaceMgr<TData>* space) {
  if (m_ItemDatas.size() >= 2) {
    std::shared_ptr<ChatInfo> last = m_ItemDatas.back() ? QmChatInfoOf(*m_ItemDatas.back()) : nullptr;
    // Compares with the row added last, which after a history line need not be the lowest on
    // screen.
    if (last && QmChatMessageNumber(*last) == res.messageId) {
      Report("overlap messageId = " + std::to_string(res.messageId));
      return;
    }
  }
  // Two fetches of one gap (both spaces' lists ask) bring a line twice; it shows once.
  if (bMissMessage && HoldsMessage(res.messageId)) return;
  auto info = std::make_shared<ChatInfo>();
  info->senderId = res.senderId.value_or("");
  info->messageId = std::to_string(res.messageId);
  info->NickName = player._PlayerInfo.nickname.value_or("");
  info->serverIp = player._PlayerLocation.serverIp.value_or("");
  info->MsgType = SendMessageType::Message;
  // The sender id must be non-empty, because OwnId is empty without a network and two empty ids
  // would otherwise match.
  const bool own = !info->senderId.empty() && info->senderId == OwnId();
  const char* format = own ? kOwnFormat : player.bFriend ? kFriendFormat : kOtherFormat;
  info->message = rt::Format(format, {rt::FormatArg(Plain(info->NickName)), rt::FormatArg(Plain(res.message.value_or("")))});
  int insertAt = -1;
  if (bMissMessage) {
    // A history line goes to its place by number and leaves mLastMessageChatInfo alone. If it
    // moved that mark back, the next live line would ask again for lines already fetched.
    insertAt = InsertPositionBefore(res.messageId);
  } else {
    // If the last live line was 40 and 45 arrives, the missing numbers between them are asked for
    // in pages sized by nChatMaxCount. The very first live line has nothing to compare with and
    // asks for nothing, and neither does a line without a space manager.
    if (mLastMessageChatInfo && space) {
      for (const auto& [begin, end] : QmChatGapPages(QmChatMessageNumber(*mLastMessageChatInfo), res.messageId, nChatMaxCount))
        space->_GetMessageReq(begin, end);
    }
    // Set after the gap is worked out, since the gap is measured from the previous live line.
    mLastMessageChatInfo = info;
  }
  AddRow(info, insertAt, own);
  Keep(info);
}

void QmUIWindowPetAction::AddChatMessage_New(const Emotion2Csm& res, const DBC_UserEmotion* emotion,
                                             const std::string& nickName) {
  if (!emotion) return;
  auto info = std::make_shared<ChatInfo>();
  info->MsgType = SendMessageType::Emotion;
  info->senderId = res.senderId.value_or("");
  info->messageId = std::to_string(res.messageId);
  info->NickName = nickName;
  const std::string target = res.targetPlayerId.value_or("");
  const std::string me = OwnId();
  auto wrap = [](const std::string& column) { return rt::Format(kEmotionWrap, {rt::FormatArg(column)}); };
  // The column depends on who is looking: 01 for an emotion without a target, 02 for its sender,
  // 03 for its target, 04 for a bystander. 02 gets the target's name, 03 the sender's, and 04
  // both, sender first.
  if (target.empty()) {
    info->message = rt::Format(wrap(emotion->ChatMsg01()), {rt::FormatArg(Plain(nickName))});
  } else if (std::optional<std::string> targetName = TargetNickname(target)) {
    if (info->senderId == me)
      info->message = rt::Format(wrap(emotion->ChatMsg02()), {rt::FormatArg(Plain(*targetName))});
    else if (target == me)
      info->message = rt::Format(wrap(emotion->ChatMsg03()), {rt::FormatArg(Plain(nickName))});
    else
      info->message =
          rt::Format(wrap(emotion->ChatMsg04()), {rt::FormatArg(Plain(nickName)), rt::FormatArg(Plain(*targetName))});
  }
  AddRow(info, -1, info->senderId == me);
  Keep(info);
}

void QmUIWindowPetAction::HearChatLine(const QmSpaceChatLine& line) {
  using Kind = QmSpaceChatLine::Kind;
  switch (line.kind) {
    case Kind::Message:
    case Kind::History: {
      const bool history = line.kind == Kind::History;
      // The square is tried before the guild, and the space that knows the sender is also the one
      // whose manager is asked for missing lines. The history flag becomes bMissMessage.
      if (QmSquareMgr* square = QmSquareMgr::Get())
        if (auto sender = square->GetChannelPlayer(line.senderId))
          return AddChatMessage_New(MessageOf(line), *sender, history);
      if (QmGuildMgr* guild = QmGuildMgr::Get())
        if (auto sender = guild->GetChannelPlayer(line.senderId))
          return AddChatMessage_New(MessageOf(line), *sender, history);
      return;
    }
    case Kind::Emotion:
      // An emotion id without a row gives null here, and the overload then drops the line.
      AddChatMessage_New(EmotionOf(line), DBC_UserEmotion::GetData(line.emotionId, false), line.nickname);
      return;
    case Kind::Notice: AddChatMessage(line.text); return;
  }
}

// Notices carry no sender and the id "0". Searches by message number skip them by type. Their text
// is shown unescaped, so markup in it takes effect.
void QmUIWindowPetAction::AddChatMessage(const std::string& msg) {
  auto info = std::make_shared<ChatInfo>();
  info->messageId = "0";
  info->MsgType = SendMessageType::Notice;
  info->message = msg;
  AddRow(info, -1, false);
  Keep(info);
}

void QmUIWindowPetAction::Keep(std::shared_ptr<ChatInfo> info) {
  ChatInfolist.push_back(std::move(info));
  // Drops from the front, so the 201st record pushes out the oldest and 200 remain.
  if (ChatInfolist.size() > kMaxKeptChatInfos)
    ChatInfolist.erase(ChatInfolist.begin(), ChatInfolist.end() - static_cast<std::ptrdiff_t>(kMaxKeptChatInfos));
}

// Walks the group in screen order and returns the index of the first line with a higher number:
// with 5, 8 and 9 showing, 7 gets index 1. Notices are passed over but still counted in the index.
// -1 means there is no group or no later line, and the row is then added as for a live line.
int QmUIWindowPetAction::InsertPositionBefore(int64_t messageId) const {
  if (!VerticalGroup) return -1;
  const auto& children = VerticalGroup->mChildRect;
  for (size_t i = 0; i < children.size(); ++i) {
    auto item = std::dynamic_pointer_cast<QmUILayoutItem>(children[i]);
    std::shared_ptr<ChatInfo> held = item ? QmChatInfoOf(*item) : nullptr;
    if (held && held->MsgType != SendMessageType::Notice && QmChatMessageNumber(*held) > messageId) return static_cast<int>(i);
  }
  return -1;
}

// Builds the scroll layout once per showing, with an empty vertical group between the top and
// bottom spaces. The group is closed straight away, and rows are attached to it later one at a
// time.
void QmUIWindowPetAction::EnsureGroup(QmUILayoutScrollView& list) {
  if (VerticalGroup) return;
  list.BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  if (list.MainTopSpace() > 0) list.AddSpace(0, list.MainTopSpace());
  VerticalGroup = list.BeginVertical("PetAction_BeginVertical", eQmLayoutAlign::Center);
  list.EndVertical();
  if (list.MainBottomSpace() > 0) list.AddSpace(0, list.MainBottomSpace());
  list.EndLayoutScroll();
  list.RefreshScrollView(true, false);
}

void QmUIWindowPetAction::AddRow(std::shared_ptr<ChatInfo> info, int insertPosition, bool isOwn) {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  // Without a list no row is made, yet the callers still pass the record to Keep.
  if (!list) return;
  EnsureGroup(*list);
  auto data = std::make_shared<Row>(std::move(info));
  std::shared_ptr<QmUILayoutItem> item = list->AttachItem(VerticalGroup, &typeid(QmUILayoutChatSlot), data, insertPosition);
  if (!item) return;
  // Appended in order of arrival even when the row was inserted higher up, so this vector is not
  // in screen order.
  m_ItemDatas.push_back(item);
  // The earliest added row goes first, wherever it stands on screen.
  while (static_cast<int32_t>(m_ItemDatas.size()) > std::max(nChatMaxCount, 1)) {
    std::shared_ptr<QmUILayoutItem> oldest = m_ItemDatas.front();
    m_ItemDatas.erase(m_ItemDatas.begin());
    if (oldest) oldest->Detach();
  }
  // The player's own line scrolls to the bottom even when they had scrolled away.
  if (list->shouldMoveVertically()) {
    // Someone else's line leaves the list where the player scrolled the plaza chat to.
    if (!isOwn && CDSquareChat::Get()->IsShowScrollDownBtn()) return;
    list->RefreshScrollView(true, false);
    list->FocusLayoutRect(item, eQmLayoutAlign::Bottom, 0);
  } else {
    list->RefreshScrollView(true, false);
    // Asked again after the refresh, because the new row may be the one that makes the list
    // scrollable.
    if (list->shouldMoveVertically()) list->FocusLayoutRect(item, eQmLayoutAlign::Bottom, 0);
  }
}
