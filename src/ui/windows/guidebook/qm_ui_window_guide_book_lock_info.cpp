/*
 * Fills a window that tells the player which quests or items unlock a guide-book NPC. The
 * constructor connects to an ask in CDGuideBookAsks, so a book row reaches the window without
 * holding it. That ask runs OpenFor, which picks the title and the kind, and then SetData, which
 * shows the window and lays out one row per id. After a showing, a delayed call clears IsClickSlot
 * on the main book so that its rows take taps again.
 */
#include "ui/windows/guidebook/qm_ui_window_guide_book_lock_info.h"

#include <memory>

#include "context/affinity/cd_guide_book_asks.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/quest_info_table.h"
#include "foundation/util/qm_util_widgets.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_lock_slot.h"

RT_RECORD(QmUIWindowGuideBookLockInfo, QmUIWindow, RT_FIELD(Sprite_Lock_NPC), RT_FIELD(Label_title),
          RT_FIELD(NPCScrollView))
QM_UI_WINDOW_REGISTER(WindowGuideBookLockInfo, Book_NPC_Lock_Info, QmUIWindowGuideBookLockInfo)

#define QM_UI_GUIDE_BOOK_LOCK_INFO_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIGuideBookLockInfoMessages, QM_UI_GUIDE_BOOK_LOCK_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUIDE_BOOK_LOCK_INFO_METHODS)

using namespace Quenmar::GameData;

namespace {

constexpr const char* kResetClickInvoke = "ResetIsClickSlot";
// The book ignores row taps until this long after a window it opened shows.
constexpr float kResetClickDelay = 1.0f;

// An id with no table entry gives an empty string, so its row is still laid out, only blank. A
// kind other than QUEST is looked up as an item; SetData keeps CLOSED from getting this far.
std::string ConditionText(int32_t value, GuideBookNPCGetType getType) {
  if (getType == GuideBookNPCGetType::QUEST) {
    const DBC_QuestInfoTable* quest = DBC_QuestInfoTable::GetData(value, false);
    return quest ? std::string(quest->QuestTitle()) : std::string();
  }
  const DBC_ItemData* item = DBC_ItemData::GetData(value, false);
  return item ? std::string(item->Name()) : std::string();
}

}  // namespace

QmUIWindowGuideBookLockInfo::QmUIWindowGuideBookLockInfo() {
  RT_MESSAGE_METHODS(QmUIGuideBookLockInfoMessages, QM_UI_GUIDE_BOOK_LOCK_INFO_METHODS);
  // Connected when made: the book's rows open the window through the ask.
  m_Asked = CDGuideBookAsks::Get().OnOpenLockInfo().Connect(
      [this](const CDGuideBookData& page, bool& opened) {
        // An instance that is not the one the mode returns leaves opened as it found it.
        if (Get() == this) opened = OpenFor(page);
      });
}

QmUIWindowGuideBookLockInfo* QmUIWindowGuideBookLockInfo::Get() { return QmUIMode::WindowGuideBookLockInfo(); }

void QmUIWindowGuideBookLockInfo::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  Invoke(kResetClickInvoke, kResetClickDelay, [this] { ResetIsClickSlot(); });
}

void QmUIWindowGuideBookLockInfo::ResetIsClickSlot() {
  if (QmUIWindowGuideBookMain* book = QmUIMode::WindowGuideBookMain()) book->IsClickSlot = false;
}

void QmUIWindowGuideBookLockInfo::ClearLayoutScrollView(bool withDrawItem) {
  if (NPCScrollView) NPCScrollView->ClearLayout(withDrawItem);
}

void QmUIWindowGuideBookLockInfo::OnClickClose() { CloseWindow(); }

bool QmUIWindowGuideBookLockInfo::OpenFor(const CDGuideBookData& page) {
  if (page.NpcOpentype != 1 && page.NpcOpentype != 2) return false;
  const bool byQuest = page.NpcOpentype == 1;
  const Ref_GameString title = byQuest ? Ref_GameString::Collection_NPC_NeedQuest : Ref_GameString::Collection_NPC_NeedItem;
  // A title that has no text becomes an empty label; the window still opens.
  SetData(page.Sprite_name, page.NpcOpenValueList, QmString::Get(title).value_or(""),
          byQuest ? GuideBookNPCGetType::QUEST : GuideBookNPCGetType::ITEM);
  return true;
}

void QmUIWindowGuideBookLockInfo::SetData(const std::string& spriteId, const std::vector<int32_t>& values,
                                          const std::string& title, GuideBookNPCGetType getType) {
  // A window already on screen is refilled in place rather than shown again.
  if (!IsShowWindow()) ShowWindow(this);
  // The locked picture's name is built from the plain one: npc_07 becomes npc_07_lock.
  if (Sprite_Lock_NPC) Sprite_Lock_NPC->SetSpriteName(rt::Format("{0}_lock", {spriteId}));
  QmUtil::SetLabelText(Label_title.Get(), title);

  // The old records go first, so rows of the previous NPC never mix with the new ones. For CLOSED
  // the list stays empty and zero rows are laid out.
  ItemDatas.clear();
  if (getType == GuideBookNPCGetType::QUEST || getType == GuideBookNPCGetType::ITEM)
    for (int32_t value : values)
      ItemDatas.push_back(std::make_shared<QmUILayoutGuideBookLockSlot::ItemSlotData>(ConditionText(value, getType)));
  if (QmUILayoutScrollView* list = NPCScrollView.Get()) {
    list->ClearLayout(false);
    list->AutoSettingLayout(false, static_cast<int>(ItemDatas.size()), &ItemDatas);
    list->SetShowPosition({0, 0}, {}, true, true);
  }
  EventExecuteUpdateInfo();
}
