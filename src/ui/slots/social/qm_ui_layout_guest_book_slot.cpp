/*
 * Fills one guest-book row, with an entry on top and the host's reply below, and passes taps on to
 * the window that lists the row. When the list spawns the row, Record fetches its data and
 * UpdataSlotInfo_Orvik writes both halves from it. TopPart and BottomPart pack their widgets into
 * the same Part shape, so ShowWriter and SetColour serve either half. Clicks arrive as message
 * names in OnMessage and read the data again through Record. Rows are reused, so a fill sets the
 * hidden state of widgets as well as the shown one, and despawning gives the characters back.
 */
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"

#include <algorithm>
#include <charconv>

#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/json/qm_net_function.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_post_row_fill.h"

// Clone returns nullptr, so copies are made from this list: a new widget reference must be added
// here too, or it will not point into the copy.
RT_RECORD(QmUILayoutGuestBookSlot, QmUILayoutDrawItem, RT_FIELD(Widget_Text_Top), RT_FIELD(Group_Avatar_Top),
          RT_FIELD(Handler_Avatar_Top), RT_FIELD(Label_UserName_Top), RT_FIELD(Label_Level_Top),
          RT_FIELD(Label_Contents_Top), RT_FIELD(Label_Time_Top), RT_FIELD(Btn_Reply_Top), RT_FIELD(Icon_Secret_Top),
          RT_FIELD(BG_Top), RT_FIELD(BG_Tail_Top), RT_FIELD(Btn_Setting_Top), RT_FIELD(Widget_Text_Bottom),
          RT_FIELD(Group_Avatar_Bottom), RT_FIELD(Handler_Avatar_Bottom), RT_FIELD(Label_UserName_Bottom),
          RT_FIELD(Label_Level_Bottom), RT_FIELD(Label_Contents_Bottom), RT_FIELD(Label_Time_Bottom),
          RT_FIELD(Icon_Secret_Bottom), RT_FIELD(BG_Bottom), RT_FIELD(BG_Tail_Bottom), RT_FIELD(Btn_Setting_Bottom),
          RT_FIELD(align))
RT_COMPONENT(QmUILayoutGuestBookSlot)

#define QM_GUEST_BOOK_SLOT_METHODS(X) \
  X(OnClick_Reply) X(OnClick_Setting) X(OnClick_Setting_Comment) X(ShowProfile) X(ShowCommentProfile)
RT_MESSAGE_NAMES(QmGuestBookSlotMessages, QM_GUEST_BOOK_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUEST_BOOK_SLOT_METHODS)

namespace {

const char* const kStandAnimation = "stand01";
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }

// Runs when the row's data is made, so the look is parsed once and kept for later spawns. A
// missing body, an empty avatar string or text that does not parse gives null, and a player is
// then shown without a character.
std::shared_ptr<GameFeed_Avatar> LookOf(const std::optional<GuestBookJson>& body) {
  if (!body || Str(body->avatarJson).empty()) return nullptr;
  auto look = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*body->avatarJson);
  return look ? std::make_shared<GameFeed_Avatar>(*look) : nullptr;
}

// The NPC of a server-assigned NPC id ("npc." and its number); 0 for a player.
int32_t NpcIdOf(const std::string& playerId) {
  // This check has to come first, since substr(4) throws on an id shorter than four characters.
  if (!IsNpcPlayerId(playerId)) return 0;
  const std::string digits = playerId.substr(4);
  int32_t id = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole rest must be a number that fits: "npc.12" gives 12, while "npc.12a", a bare "npc."
  // and an overflowing number give 0.
  return ec == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}


}  // namespace

void QmShowGuestBookWriter(rt::Component* view, bool npc, int32_t npcId, const GameFeed_Avatar* look,
                           rt::ui::UIPanel* clip) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(view);
  if (!handler) return;
  // Despawning comes before the checks below, so a reused view does not keep its former writer
  // when the new one has nothing to show.
  handler->DespawnObject();
  handler->SetClippingRectFirst(clip);
  if (npc) {
    // SetNpc needs the concrete QmObjectHandler. With another kind of handler, or an id of 0 or
    // less, the view stays empty.
    auto* npcView = dynamic_cast<QmObjectHandler*>(view);
    if (!npcView || npcId <= 0) return;
    npcView->SetNpc(npcId);
    // Asked before the spawn, so the body stands posed when it is fitted into the view.
    handler->SettingStartAnimInfo(kStandAnimation);
    npcView->SpawnObject();
    return;
  }
  if (!look) return;
  auto character = std::make_shared<CDPreviewChar>();
  character->SetByDB(look);
  handler->SettingStartAnimInfo(kStandAnimation);
  handler->InitCustomObject(character);
}

// Both looks are parsed from the members, because the parameters have been moved from by then.
// Members are initialised in the order the class declares them, so cdMainContent and cdComment
// must stay declared ahead of mAvatar and commentAvatar.
QmUILayoutGuestBookSlot::GuestBookSlotData::GuestBookSlotData(std::shared_ptr<GuestBook> guestBook, bool notice,
                                                             bool alarm, std::optional<GuestBookJson> mainContent,
                                                             std::optional<GuestBookJson> comment, rt::ui::UIPanel* rect,
                                                             std::shared_ptr<const QmGuestBookRowOwner> owner)
    : mGuestBook(std::move(guestBook)),
      isNotice(notice),
      isAlarm(alarm),
      cdMainContent(std::move(mainContent)),
      cdComment(std::move(comment)),
      mAvatar(LookOf(cdMainContent)),
      commentAvatar(LookOf(cdComment)),
      UIrect(rect),
      mOwner(std::move(owner)) {}

// Stands in a shared default owner when the row was given none, so callers get a usable reference.
// They still have to test each callback before calling it.
const QmGuestBookRowOwner& QmUILayoutGuestBookSlot::GuestBookSlotData::ListOwner() const {
  static const QmGuestBookRowOwner kNone;
  return mOwner ? *mOwner : kNone;
}

// Built from the same macro list as OnMessage, so a method added to QM_GUEST_BOOK_SLOT_METHODS is
// both announced here and called there. Other names go to the base class.
bool QmUILayoutGuestBookSlot::HandlesMessage(std::string_view name) const {
#define QM_GB_NAME_(N) if (name == QmGuestBookSlotMessages::N) return true;
  QM_GUEST_BOOK_SLOT_METHODS(QM_GB_NAME_)
#undef QM_GB_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutGuestBookSlot::OnMessage(std::string_view name, const std::any& arg) {
#define QM_GB_CALL_(N)                       \
  if (name == QmGuestBookSlotMessages::N) { \
    N();                                     \
    return true;                             \
  }
  // The listed methods take no parameters, so arg is dropped for them and reaches only the base
  // class.
  QM_GUEST_BOOK_SLOT_METHODS(QM_GB_CALL_)
#undef QM_GB_CALL_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Gives the row's data only if it is exactly a GuestBookSlotData with an entry in it, so callers
// may dereference mGuestBook after one null check. The typeid test refuses derived types too, and
// it needs the null test before it, since typeid on a null pointer's target throws.
std::shared_ptr<QmUILayoutGuestBookSlot::GuestBookSlotData> QmUILayoutGuestBookSlot::Record() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(GuestBookSlotData)) return nullptr;
  auto rec = std::static_pointer_cast<GuestBookSlotData>(data);
  return rec->mGuestBook ? rec : nullptr;
}

// The order must match the fields of Part. Neighbours share a type, so swapping two of them, such
// as secret and setting, would still compile and drive the wrong widget.
QmUILayoutGuestBookSlot::Part QmUILayoutGuestBookSlot::TopPart() const {
  return {Widget_Text_Top.Get(), Group_Avatar_Top.Get(), Icon_Secret_Top.Get(), Btn_Setting_Top.Get(),
          Handler_Avatar_Top.Get(), Label_UserName_Top.Get(), Label_Level_Top.Get(), Label_Contents_Top.Get(),
          Label_Time_Top.Get(), BG_Top.Get(), BG_Tail_Top.Get()};
}

QmUILayoutGuestBookSlot::Part QmUILayoutGuestBookSlot::BottomPart() const {
  return {Widget_Text_Bottom.Get(), Group_Avatar_Bottom.Get(), Icon_Secret_Bottom.Get(), Btn_Setting_Bottom.Get(),
          Handler_Avatar_Bottom.Get(), Label_UserName_Bottom.Get(), Label_Level_Bottom.Get(), Label_Contents_Bottom.Get(),
          Label_Time_Bottom.Get(), BG_Bottom.Get(), BG_Tail_Bottom.Get()};
}

// npc and npcId are kept apart on purpose of the checks that use them: an id like "npc.x7" gives
// npc true with npcId 0, so the row hides the player controls and shows no character.
QmUILayoutGuestBookSlot::Writer QmUILayoutGuestBookSlot::EntryWriter(const GuestBook& entry,
                                                                     const std::optional<GuestBookJson>&) {
  Writer w;
  w.id = Str(entry.guestId);
  w.npcId = NpcIdOf(w.id);
  w.npc = IsNpcPlayerId(w.id);
  w.name = Str(entry.nickname);
  w.level = entry.level;
  return w;
}

// Looks for the host's name in order of preference: the own profile, then the friend being
// visited, then the reply's body. If none of them fits, the name is empty and the level 0.
QmUILayoutGuestBookSlot::Writer QmUILayoutGuestBookSlot::ReplyWriter(const GuestBook& entry,
                                                                     const std::optional<GuestBookJson>& reply) {
  Writer w;
  w.id = Str(entry.hostId);
  w.npcId = NpcIdOf(w.id);
  w.npc = IsNpcPlayerId(w.id);
  if (CDProfile* own = OwnProfile(); own && QmSlotPhoto::IsOwnPlayer(w.id)) {
    w.name = own->NickName().value_or("");
    w.level = ClientData::MyLevel();
    return w;
  }
  // The local shared pointer keeps the client data alive while the raw visited pointer is in use.
  const std::shared_ptr<ClientData> client = ClientData::Current();
  const CDFriendHome* visited = client ? client->FriendData.get() : nullptr;
  // Without the empty test, an entry lacking a host id would match a friend whose id is empty as
  // well.
  if (visited && !w.id.empty() && visited->Friend_UserId() == w.id) {
    w.name = visited->Profile ? visited->Profile->NickName().value_or("") : std::string();
    w.level = visited->LevelInfo ? visited->LevelInfo->UserLevel() : 0;
    return w;
  }
  // A host the client knows nothing else of: the name the host wrote with the reply.
  if (reply) {
    w.name = Str(reply->nickName);
    w.level = reply->level;
  }
  return w;
}

// The base class's result is dropped, and the row asks for a new size even when Record gives
// nothing.
eQmLayoutSpawnResult QmUILayoutGuestBookSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto rec = Record()) UpdataSlotInfo_Orvik(*rec);
  // The aligner sizes the row around the parts it shows: an entry without a reply is half as
  // tall, so the list takes the row's size again.
  return eQmLayoutSpawnResult::UpdateRect;
}

void QmUILayoutGuestBookSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  DespawnCharacters();
}

void QmUILayoutGuestBookSlot::DespawnCharacters() {
  for (rt::Component* h : {Handler_Avatar_Top.Get(), Handler_Avatar_Bottom.Get()})
    if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(h)) handler->DespawnObject();
}

// The normal colour is written as well, so a reused row does not keep the tint of an earlier
// secret entry.
void QmUILayoutGuestBookSlot::SetColour(const Part& part, bool secret, const QmGuestBookRowOwner& owner) {
  const rt::Color c = secret ? owner.secret : owner.normal;
  if (part.bg) part.bg->SetColor(c);
  if (part.tail) part.tail->SetColor(c);
}

void QmUILayoutGuestBookSlot::ShowWriter(const Part& part, const Writer& writer,
                                         const std::shared_ptr<GameFeed_Avatar>& look, rt::ui::UIPanel* rect) {
  // Names are typed by players, so markup symbols in them are escaped and appear as plain
  // characters.
  QmUtil::SetLabelText(part.name, rt::ui::UIText::EscapeSymbols(writer.name));
  QmUtil::SetLabelText(part.level, std::to_string(writer.level));
  QmShowGuestBookWriter(part.handler, writer.npc, writer.npcId, look.get(), rect);
}

void QmUILayoutGuestBookSlot::UpdataSlotInfo_Orvik(const GuestBookSlotData& data) {
  const GuestBook& entry = *data.mGuestBook;
  // An entry in any other state only gives its characters back and skips the whole fill.
  if (entry.state != GuestBook::State::NORMAL) {
    DespawnCharacters();
    return;
  }
  // The later time counts: registered at 100 and never modified (0) shows 100, modified at 250
  // shows 250.
  const int64_t entryTime = std::max(entry.regTime, entry.modTime);
  const bool secret = entry.type == GuestBook::Type::PRIVATE;
  const Part top = TopPart(), bottom = BottomPart();
  const QmGuestBookRowOwner& owner = data.ListOwner();
  const bool myBook = owner.isMyBook && owner.isMyBook();
  const Writer writer = EntryWriter(entry, data.cdMainContent);
  ShowWriter(top, writer, data.mAvatar, data.UIrect.Get());
  // An NPC's entry has no setting menu and no secret mark, and keeps the normal colour even when
  // its type is PRIVATE.
  QmUtil::SetActive(top.setting, !writer.npc);
  QmUtil::SetActive(top.secret, !writer.npc && secret);
  SetColour(top, !writer.npc && secret, owner);
  QmUtil::SetLabelText(top.contents,
                       rt::ui::UIText::EscapeSymbols(data.cdMainContent ? Str(data.cdMainContent->content) : ""));
  QmUtil::SetLabelText(top.time, QmSlotTime::WriteText(entryTime));

  // An entry holds one reply, so the reply button goes once there is a comment.
  if (data.cdComment) {
    QmUtil::SetActive(Btn_Reply_Top.Get(), false);
    QmUtil::SetActive(bottom.text, true);
    QmUtil::SetActive(bottom.avatar, true);
    // This shows only the background and tail. The setting button and secret icon are decided
    // below, once the host is known.
    ShowPart(bottom, true);
    Writer host = ReplyWriter(entry, data.cdComment);
    ShowWriter(bottom, host, data.commentAvatar, data.UIrect.Get());
    // Both must hold: the list says the book is the player's own, and the entry's host is that
    // player.
    const bool ownBookHost = myBook && QmSlotPhoto::IsOwnPlayer(Str(entry.hostId));
    QmUtil::SetActive(bottom.setting, !host.npc && ownBookHost);
    // A reply has no secrecy of its own and follows the entry's type.
    QmUtil::SetActive(bottom.secret, !host.npc && secret);
    SetColour(bottom, !host.npc && secret, owner);
    QmUtil::SetLabelText(bottom.contents, rt::ui::UIText::EscapeSymbols(Str(data.cdComment->content)));
    QmUtil::SetLabelText(bottom.time, QmSlotTime::WriteText(entry.commentTime));
  } else {
    HideComment();
    QmUtil::SetActive(Btn_Reply_Top.Get(), myBook && entry.type != GuestBook::Type::NOTICE);
  }
  // Comes last, because the aligner has to measure the final texts and visible parts.
  if (align) align->ReAlign();
}

// The reply part's frame: its background, which holds the part, and tail; without a reply its
// buttons go with it.
void QmUILayoutGuestBookSlot::ShowPart(const Part& part, bool on) {
  if (part.bg) part.bg->GetGameObject()->SetActive(on);
  if (part.tail) part.tail->GetGameObject()->SetActive(on);
  // When showing, the two buttons are left to the caller, who sets them by writer.
  if (on) return;
  QmUtil::SetActive(part.setting, false);
  QmUtil::SetActive(part.secret, false);
}

// Gives the reply's character back as well as hiding its widgets, and realigns by itself, so it
// also works when called outside a fill.
void QmUILayoutGuestBookSlot::HideComment() {
  QmUtil::SetActive(Widget_Text_Bottom.Get(), false);
  QmUtil::SetActive(Group_Avatar_Bottom.Get(), false);
  ShowPart(BottomPart(), false);
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(Handler_Avatar_Bottom.Get())) handler->DespawnObject();
  if (align) align->ReAlign();
}

void QmUILayoutGuestBookSlot::OnClick() {
  // The local rec keeps the row's data alive while the callback runs, even if the callback makes
  // the list drop the row.
  if (auto rec = Record(); rec && rec->ListOwner().tapped) rec->ListOwner().tapped();
}

void QmUILayoutGuestBookSlot::OnClick_Reply() {
  auto rec = Record();
  if (rec && rec->ListOwner().reply) rec->ListOwner().reply(Str(rec->mGuestBook->guestBookId));
}

void QmUILayoutGuestBookSlot::OnClick_Setting() {
  auto rec = Record();
  if (!rec) return;
  const GuestBook& entry = *rec->mGuestBook;
  // Display only: the server decides who may delete, edit or report.
  const bool mine = QmSlotPhoto::IsOwnPlayer(Str(entry.guestId));
  const QmGuestBookRowOwner& owner = rec->ListOwner();
  const bool fromActivity = owner.activityShown && owner.activityShown();
  QmGuestBookSettingAsk ask;
  ask.entry = rec->mGuestBook;
  ask.type = Str(entry.comment).empty() ? GuestBookSettingType::Normal : GuestBookSettingType::Normal_With_Comment;
  ask.fromActivity = fromActivity;
  // The first matching case wins. Seen from the activity, an entry can only be removed. In the own
  // book, a visitor's entry offers report and remove, the player's own offers remove and edit. In
  // a friend's book, another's entry offers only report, the player's own remove and edit.
  if (fromActivity) {
    ask.remove = true;
  } else if (owner.isMyBook && owner.isMyBook()) {
    ask.report = !mine;
    ask.remove = true;
    ask.edit = mine;
  } else {
    ask.fromFriendHome = true;
    ask.report = !mine;
    ask.remove = mine;
    ask.edit = mine;
  }
  if (owner.openSetting) owner.openSetting(ask);
}

void QmUILayoutGuestBookSlot::OnClick_Setting_Comment() {
  auto rec = Record();
  if (!rec) return;
  const QmGuestBookRowOwner& owner = rec->ListOwner();
  const bool fromActivity = owner.activityShown && owner.activityShown();
  const bool myBook = owner.isMyBook && owner.isMyBook();
  // A reply can be removed or edited only in the own book and outside the activity; reporting is
  // not offered for it here.
  const bool own = myBook && !fromActivity;
  QmGuestBookSettingAsk ask;
  ask.entry = rec->mGuestBook;
  ask.type = GuestBookSettingType::Comment;
  ask.remove = own;
  ask.edit = own;
  ask.fromActivity = fromActivity;
  ask.fromFriendHome = !myBook;
  if (owner.openSetting) owner.openSetting(ask);
}

void QmUILayoutGuestBookSlot::OpenProfileOf(const std::string& playerId) const {
  // NPCs and missing ids have no profile to open, so the tap does nothing.
  if (playerId.empty() || IsNpcPlayerId(playerId)) return;
  QmPostRowFill::OpenAuthorProfile(playerId, "");
}

void QmUILayoutGuestBookSlot::ShowProfile() {
  if (auto rec = Record()) OpenProfileOf(Str(rec->mGuestBook->guestId));
}

void QmUILayoutGuestBookSlot::ShowCommentProfile() {
  if (auto rec = Record()) OpenProfileOf(Str(rec->mGuestBook->hostId));
}
