/*
 * Shows the notice of a guest book: writer, avatar, text and time. The data object parses the
 * writer's saved look once when it is built, and each spawn clears the row with init() before
 * filling it from that data. Taps and the settings button do no work of their own but call back
 * through mOwner, where the owner and each callback may be absent. The avatar object is despawned
 * both before a fill and when the row is given back.
 */
#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"

#include <algorithm>
#include <charconv>

#include "context/character/cd_dress_room.h"
#include "context/home/cd_field_object.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/json/qm_net_function.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_post_row_fill.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"

RT_RECORD(QmUILayoutGuestBookNoticeSlot, QmUILayoutDrawItem, RT_FIELD(Widget_Text_Top), RT_FIELD(Group_Avatar_Top),
          RT_FIELD(Handler_Avatar_Top), RT_FIELD(Label_UserName_Top), RT_FIELD(Label_Level_Top),
          RT_FIELD(Label_Contents_Top), RT_FIELD(Label_Time_Top), RT_FIELD(Btn_Setting_Top), RT_FIELD(align))
RT_COMPONENT(QmUILayoutGuestBookNoticeSlot)

#define QM_GB_NOTICE_METHODS(X) X(OnClick_Setting) X(ShowProfile)
RT_MESSAGE_NAMES(QmGuestBookNoticeMessages, QM_GB_NOTICE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GB_NOTICE_METHODS)

namespace {
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
// Drops the first four characters and reads the rest as a decimal number. With "12" after the
// prefix the result is 12; with "12a" parsing stops at the letter, end is not the end of the text,
// and the result is 0. An empty rest, an overflow or an id that is not an NPC's gives 0 too.
int32_t NpcIdOf(const std::string& id) {
  if (!IsNpcPlayerId(id)) return 0;
  int32_t n = 0;
  const std::string digits = id.substr(4);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}
}  // namespace

QmUILayoutGuestBookNoticeSlot::GuestBookNoticeData::GuestBookNoticeData(std::shared_ptr<GuestBook> guestBook,
                                                                       std::optional<GuestBookJson> mainContent,
                                                                       rt::ui::UIPanel* rect,
                                                                       std::shared_ptr<const QmGuestBookRowOwner> owner)
    : mGuestBook(std::move(guestBook)), cdMainContent(std::move(mainContent)), UIrect(rect), mOwner(std::move(owner)) {
  // A look that is absent, empty or unreadable leaves mAvatar null, and the notice is still shown.
  // Parsing here spares each spawn of the row from doing it again.
  if (cdMainContent && !Str(cdMainContent->avatarJson).empty())
    if (auto look = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*cdMainContent->avatarJson))
      mAvatar = std::make_shared<GameFeed_Avatar>(*look);
}

bool QmUILayoutGuestBookNoticeSlot::HandlesMessage(std::string_view name) const {
  return name == QmGuestBookNoticeMessages::OnClick_Setting || name == QmGuestBookNoticeMessages::ShowProfile ||
         QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutGuestBookNoticeSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmGuestBookNoticeMessages::OnClick_Setting) {
    OnClick_Setting();
    return true;
  }
  if (name == QmGuestBookNoticeMessages::ShowProfile) {
    ShowProfile();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// A record without its guest book entry counts as no record, so callers dereference mGuestBook
// directly.
std::shared_ptr<QmUILayoutGuestBookNoticeSlot::GuestBookNoticeData> QmUILayoutGuestBookNoticeSlot::Record() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(GuestBookNoticeData)) return nullptr;
  auto rec = std::static_pointer_cast<GuestBookNoticeData>(data);
  return rec->mGuestBook ? rec : nullptr;
}

std::shared_ptr<CDChar> QmUILayoutGuestBookNoticeSlot::GetSavedAvatar(const GameFeed_Avatar& avatar) {
  auto look = std::make_shared<CDPreviewChar>();
  look->SetByDB(&avatar);
  return look;
}

// Hides both groups and removes the avatar object; the handler lookup can come back null and is
// tested.
void QmUILayoutGuestBookNoticeSlot::init() {
  QmUtil::SetActive(Widget_Text_Top.Get(), false);
  QmUtil::SetActive(Group_Avatar_Top.Get(), false);
  if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(Handler_Avatar_Top.Get())) h->DespawnObject();
}

eQmLayoutSpawnResult QmUILayoutGuestBookNoticeSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // A pooled row must not keep the previous notice when this one shows nothing.
  init();
  auto rec = Record();
  // Only an entry in the NORMAL state with content is drawn. In the other cases the row stays as
  // init() left it, with both groups hidden.
  if (!rec || !rec->cdMainContent || rec->mGuestBook->state != GuestBook::State::NORMAL) return result;
  const GuestBook& entry = *rec->mGuestBook;
  QmUtil::SetActive(Widget_Text_Top.Get(), true);
  QmUtil::SetActive(Group_Avatar_Top.Get(), true);
  const std::string writer = Str(entry.guestId);
  const bool npc = IsNpcPlayerId(writer);
  // The writer is the server's: its nickname and level, never the body's claims.
  QmUtil::SetLabelText(Label_UserName_Top.Get(), rt::ui::UIText::EscapeSymbols(Str(entry.nickname)));
  QmUtil::SetLabelText(Label_Level_Top.Get(), std::to_string(entry.level));
  // An NPC's notice offers no settings button.
  QmUtil::SetActive(Btn_Setting_Top.Get(), !npc);
  QmShowGuestBookWriter(Handler_Avatar_Top.Get(), npc, NpcIdOf(writer), rec->mAvatar.get(), rec->UIrect.Get());
  QmUtil::SetLabelText(Label_Contents_Top.Get(), rt::ui::UIText::EscapeSymbols(Str(rec->cdMainContent->content)));
  // Shows the later of writing and editing: with regTime 100 and modTime 0 it takes 100, with
  // modTime 250 it takes 250.
  QmUtil::SetLabelText(Label_Time_Top.Get(), QmSlotTime::WriteText(std::max(entry.regTime, entry.modTime)));
  // Comes last, once the texts and the button's visibility it lays out are final.
  if (align) align->ReAlign();
  return result;
}

void QmUILayoutGuestBookNoticeSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Without this the avatar object would outlive the notice on a row waiting to be reused.
  if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(Handler_Avatar_Top.Get())) h->DespawnObject();
}

void QmUILayoutGuestBookNoticeSlot::OnClick() {
  if (auto rec = Record(); rec && rec->mOwner && rec->mOwner->tapped) rec->mOwner->tapped();
}

void QmUILayoutGuestBookNoticeSlot::OnClick_Setting() {
  auto rec = Record();
  if (!rec) return;
  // Display only: the server decides who may delete, edit or report.
  const bool mine = QmSlotPhoto::IsOwnPlayer(Str(rec->mGuestBook->guestId));
  // With no owner or no isMyBook callback the book counts as someone else's, which turns edit off
  // and fromFriendHome on.
  const bool myBook = rec->mOwner && rec->mOwner->isMyBook && rec->mOwner->isMyBook();
  QmGuestBookSettingAsk ask;
  ask.entry = rec->mGuestBook;
  ask.type = GuestBookSettingType::Notice;
  // In my own book, another player's notice gives report, remove and edit. In a friend's book, my
  // own notice gives only remove, and another player's gives only report.
  ask.report = !mine;
  ask.remove = myBook || mine;
  ask.edit = myBook;
  ask.fromFriendHome = !myBook;
  if (rec->mOwner && rec->mOwner->openSetting) rec->mOwner->openSetting(ask);
}

// A notice with no writer id or with an NPC writer has no player profile to open, so the tap is
// dropped.
void QmUILayoutGuestBookNoticeSlot::ShowProfile() {
  auto rec = Record();
  if (!rec) return;
  const std::string id = Str(rec->mGuestBook->guestId);
  if (id.empty() || IsNpcPlayerId(id)) return;
  QmPostRowFill::OpenAuthorProfile(id, "");
}
