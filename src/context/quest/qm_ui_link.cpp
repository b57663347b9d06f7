#include "context/quest/qm_ui_link.h"

#include "context/field/qm_field_world.h"
#include "context/menu/cd_menu_window_asks.h"
#include "context/quest/cd_tutorial.h"
#include "context/shop/cd_lucky_box.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_message_box.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

// The UI modes the links begin.
enum UiMode : int32_t {
  RoomEdit = 2, Room_Dress = 11, Shop_NPC = 15, Request = 17, TimeLine = 21, Market = 22,
  Friend = 25, Screenshot = 31, Post_main = 41, LuckyBox_Main = 44, Book = 51,
};

void Begin(int32_t mode) {
  constexpr int32_t kUseWindowTask = 2;
  QmUiServices::Presenter().UIModeBegin(static_cast<eQmUIMode>(mode), kUseWindowTask);
}

// The window side of a link that has one (the others are the mode the link begins, or nothing).
void Open(Ref_UiLinkType link) {
  switch (link) {
    // The bag and the guild's search open as their buttons open them, by their windows.
    case Ref_UiLinkType::INVENTORY: InventoryOpenAsk().Raise(); return;
    case Ref_UiLinkType::GUILD: GuildJoinAsk().Raise(); return;
    case Ref_UiLinkType::PROFILE: QmUiServices::ShowWindow(eQmWindowType::Profile_Main); return;
    // The search shows on top of the friend list, whose mode the link begins first.
    case Ref_UiLinkType::FRIENDSADD: QmUiServices::ShowWindow(eQmWindowType::Friends_Add); return;
    // The main box group is chosen before the mode begins, as the HUD button does.
    case Ref_UiLinkType::LUCKYBOX: CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = CDLuckyBoxInfo::LuckyBoxGroup_Dovrel; return;
    // As by its button: the book asks for its data when it shows.
    case Ref_UiLinkType::BOOK: CDGuidebookMain::Get()->OpenByButton = true; return;
    default: return;
  }
}

}  // namespace

bool ShortCutUILink(Ref_UiLinkType UILink) {
  const int32_t link = static_cast<int32_t>(UILink);
  if (link >= static_cast<int32_t>(Ref_UiLinkType::MAILBOX) &&
      link <= static_cast<int32_t>(Ref_UiLinkType::NPCSHOP)) {
    const bool placed = FieldWorldSeam().Get().IsPlaceByUILinkTypeObject(UILink);
    if (!placed) {
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox,
                           static_cast<int32_t>(Ref_MessageBox::Shortcut_Failed_No_Object));
      return false;
    }
  }
  switch (UILink) {
    case Ref_UiLinkType::MAILBOX: Begin(Post_main); break;
    case Ref_UiLinkType::REQUESTBOARD: Begin(Request); break;
    case Ref_UiLinkType::WARDROBE: Begin(Room_Dress); break;
    case Ref_UiLinkType::MARKET: Begin(Market); break;
    case Ref_UiLinkType::NPCSHOP: Begin(Shop_NPC); break;
    case Ref_UiLinkType::FRIEND: Begin(Friend); break;
    case Ref_UiLinkType::TIMELINE: Begin(TimeLine); break;
    case Ref_UiLinkType::ROOMEDIT: Begin(RoomEdit); break;
    case Ref_UiLinkType::SCREENSHOT: Begin(Screenshot); break;
    case Ref_UiLinkType::INVENTORY:
    case Ref_UiLinkType::PROFILE:
    case Ref_UiLinkType::GUILD:
      Open(UILink);
      break;
    case Ref_UiLinkType::FRIENDSADD:
      Begin(Friend);
      Open(UILink);
      break;
    case Ref_UiLinkType::LUCKYBOX:
      Open(UILink);  // the lucky box group first, as its button does
      Begin(LuckyBox_Main);
      break;
    case Ref_UiLinkType::BOOK:
      Open(UILink);  // marked as opened by its button before its mode
      Begin(Book);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace QmUtil
