/*
 * Runs three developer windows: a text console, a live debug log and a viewer that dresses two
 * preview avatars in item after item. The console keeps its text in m_ConsoleList, and its fixed
 * rows are refilled from there on request. The log is rebuilt from the stored debug lines at each
 * show and then grows line by line until it hides. In the viewer, item rows pass from source
 * lists, through a body filter, into one play list per slot; stepping a slot changes the working
 * copy m_equip, from which both avatars are redrawn. Message handlers are registered in every
 * build, while much of the setup exists only in development builds.
 */
#include "ui/windows/qm_ui_window_developer.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "runtime/base/members.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/engine/time.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/popup/cd_ui_popup_list.h"
#include "context/user/cd_user.h"
#include "foundation/debug/qm_debug.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_set_item.h"
#include "network/qm_net_random.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "foundation/util/qm_util_resources.h"
#include "network/qm_build_version.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui_base/kit/qm_ui_popup_list.h"
#include "ui_base/kit/qm_ui_small_widgets.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowCheatConsole, QmUIWindow, RT_FIELD(m_BuildLabel), RT_FIELD(m_RevisionLabel))
QM_UI_WINDOW_REGISTER(WindowCheatConsole, popup_CheatConsole, QmUIWindowCheatConsole)
RT_RECORD(QmUIWindowConsoleLog, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowConsoleLog, Console_Log, QmUIWindowConsoleLog)

// ---- The console ----

#define QM_UI_CHEAT_CONSOLE_MESSAGES(X) X(CheckNGWord)
RT_MESSAGE_NAMES(QmUICheatConsoleMessages, QM_UI_CHEAT_CONSOLE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CHEAT_CONSOLE_MESSAGES)

// The console's template names this handler in every build, so it is answered in every build:
// a template naming a handler nothing answers is refused when it is loaded.
QmUIWindowCheatConsole::QmUIWindowCheatConsole() {
  // AddConsole only stores text, so the refresh has to follow CheckNGWord for the new line to
  // reach the rows.
  RegisterMessage(std::string(QmUICheatConsoleMessages::CheckNGWord), [this](const std::any&) {
    CheckNGWord();
    UpdateScrollView();
  });
}

void QmUIWindowCheatConsole::OnAwakeUI() {
#if QM_DEVELOPMENT_BUILD
  // Without this object the list view stays null and no slots are made; UpdateScrollView and
  // OnItemConsolelotIndexChanged both check for that.
  rt::GameObject* list = GetGameObject()->FindChild("ListPanel/List");
  if (list) {
    // Its rows are the template's labels under the list, in child order.
    for (int i = 0; i < list->GetTransform()->ChildCount(); ++i) {
      rt::Transform* child = list->GetTransform()->GetChild(i);
      // Slots are pushed in child order, so a position in m_ConslotSlots equals the child index.
      // OnItemConsolelotIndexChanged relies on this when it uses listIndex() as a subscript.
      auto* slot = child->GetGameObject()->AddComponent<QmUIConsoleSlot>();
      slot->m_ConsoleLabel = rt::Ref<rt::ui::UILabel>(child->GetGameObject()->GetComponent<rt::ui::UILabel>());
      m_ConslotSlots.push_back(slot);
    }
    m_ConsoleUIListView = list->AddComponent<QmUIListView>();
    m_ConsoleUIListView->movement = QmUIListView::Movement::Vertical;
    m_ConsoleUIListView->onListViewItemChanged = [this](QmUIListViewItem* item) { OnItemConsolelotIndexChanged(item); };
  }
  // Either label may be absent from the template. The loop carries raw pointers, and the
  // comparison with m_BuildLabel below decides which of the two values goes into the text.
  for (auto [label, text] : {std::pair{m_BuildLabel.Get(), "Build Version : {0}"},
                             std::pair{m_RevisionLabel.Get(), "Last Revision : {0}"}}) {
    if (!label) continue;
    label->GetGameObject()->SetActive(true);
    const std::string_view value =
        label == m_BuildLabel.Get() ? Quenmar::Network::QmBuildVersion::BuildVersion()
                                    : Quenmar::Network::QmBuildVersion::RevisionNumber();
    label->SetText(rt::Format(text, {std::string(value)}));
  }
#endif
}

// The list view is created only in a development build, yet the CheckNGWord message is answered in
// every build, so a null view is an ordinary case here.
void QmUIWindowCheatConsole::UpdateScrollView() {
  if (!m_ConsoleUIListView) return;
  m_ConsoleUIListView->SetRealItemCount(static_cast<int>(m_ConsoleList.size()));
  m_ConsoleUIListView->SetDragAmount(0, 1, false);
}

void QmUIWindowCheatConsole::OnItemConsolelotIndexChanged(QmUIListViewItem* item) {
  if (!item || m_ConslotSlots.empty()) return;
  const int real = item->realIndex();
  const int index = item->listIndex();
  if (index < 0 || index >= static_cast<int>(m_ConslotSlots.size())) return;
  QmUIConsoleSlot* slot = m_ConslotSlots[static_cast<size_t>(index)];
  // A real index outside the stored lines, as when there are fewer lines than rows, empties the
  // row so that it doesn't keep earlier text.
  if (real >= 0 && real < static_cast<int>(m_ConsoleList.size())) {
    slot->SetConsoleSlot(m_ConsoleList[static_cast<size_t>(real)]);
  } else {
    slot->EmptySlot();
  }
}

// Adds one line to the console without refreshing it. The file's existence chooses only the
// wording; the number comes from the seam, so the two are independent of each other.
void QmUIWindowCheatConsole::CheckNGWord() {
  // With an error_code, exists() reports a file system failure through it instead of throwing.
  // Such a failure then reads as a file that isn't there.
  std::error_code ignored;
  const bool exists = std::filesystem::exists(QmUtil::pathForDocumentsFile("NGwords.txt"), ignored);
  // The seam may hold an empty function, and calling one would throw std::bad_function_call, hence
  // the test and the count of 0.
  const std::function<size_t()>& ngWordCount = UINGWordCountSeam().Get();
  const size_t count = ngWordCount ? ngWordCount() : 0;
  AddConsole(std::string(exists ? "NGWord file is Exist. Count : " : "NGWord file is null. Count : ") +
             std::to_string(count));
}

// The function-local static is built on the first call, so other static initialisers can use the
// seam whatever the order in which source files are initialised.
rt::Seam<std::function<size_t()>>& UINGWordCountSeam() {
  static rt::Seam<std::function<size_t()>> seam("NGWordCount");
  return seam;
}
RT_SEAM_AT_START(UINGWordCountSeam);

rt::Seam<std::function<void()>>& UIInitMyCharObjectsSeam() {
  static rt::Seam<std::function<void()>> seam("InitMyCharObjects", "characters");
  return seam;
}
RT_SEAM_AT_START(UIInitMyCharObjectsSeam);

void QmUIWindowCheatConsole::OnHideBefore() {
#if QM_DEVELOPMENT_BUILD
  // The condition binds the function and tests it at once: with nothing installed in the seam,
  // hiding the console rebuilds nothing.
  if (const std::function<void()>& rebuild = UIInitMyCharObjectsSeam().Get()) rebuild();
#endif
}

// ---- The log ----

void QmUIWindowConsoleLog::OnAwakeUI() {
#if QM_DEVELOPMENT_BUILD
  // Both "Log" and its "Row" child are required. If either is missing, LogSlotLayout stays null
  // and the methods that use it skip the layout work.
  rt::GameObject* log = GetGameObject()->FindChild("Log");
  rt::GameObject* row = log ? log->FindChild("Row") : nullptr;
  if (!log || !row) return;
  auto* slot = row->AddComponent<QmUILayoutLogSlot>();
  LogSlotLayout = log->AddComponent<QmUILayoutScrollView>();
  // The row is registered as the base prefab before InitBasePrefab runs. The items added later
  // name the same type, QmUILayoutLogSlot, through typeid.
  LogSlotLayout->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  LogSlotLayout->InitBasePrefab(true);
#endif
}

void QmUIWindowConsoleLog::OnShowAfter() {
  QmUIWindow::OnShowAfter();
#if QM_DEVELOPMENT_BUILD
  std::vector<std::string> lines;
  // The stored lines are laid out before the live callback is set, so new lines are appended after
  // the backlog and the group AddLog attaches to already exists.
  for (const auto& [key, text] : QmDebug::LogDict()) lines.push_back(text);
  UpdateLayoutScrollLog(lines);
  rt::Ref<QmUIWindowConsoleLog> self(this);
  // The callback holds a Ref to the window and tests it on each call. OnHideAfter doesn't remove
  // the callback, so lines can still arrive while the window is hidden; AddLog drops them, and the
  // next show rebuilds the rows from LogDict.
  QmDebug::SetOnAddConsoleLog([self](eQmDebug type, const std::string& text) {
    if (self) self->AddLog(static_cast<int32_t>(type), text);
  });
#endif
}

void QmUIWindowConsoleLog::AddLog(int32_t, const std::string& text) {
  // mainLayouGroup exists only between UpdateLayoutScrollLog and OnHideAfter. A line arriving
  // outside that span has no group to join and is ignored.
  if (!IsShowWindow() || !LogSlotLayout || !mainLayouGroup) return;
  // The same shared record goes to ItemDatas and to the layout, so RowCount() keeps step with the
  // rows attached.
  auto data = std::make_shared<LogData>(text);
  ItemDatas.push_back(data);
  LogSlotLayout->AttachItem(mainLayouGroup, &typeid(QmUILayoutLogSlot), data, -1);
  LogSlotLayout->RefreshScrollView(true, false);
}

// Replaces the whole content: records first, then one layout item for each between
// BeginLayoutScroll and EndLayoutScroll. The group returned by the begin call is kept because
// AddLog attaches later lines to it.
void QmUIWindowConsoleLog::UpdateLayoutScrollLog(const std::vector<std::string>& lines) {
  if (!LogSlotLayout) return;
  ItemDatas.clear();
  for (const std::string& line : lines) ItemDatas.push_back(std::make_shared<LogData>(line));
  mainLayouGroup = LogSlotLayout->BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  std::shared_ptr<QmUILayoutItem> last;
  for (const auto& data : ItemDatas) last = LogSlotLayout->AddItem(&typeid(QmUILayoutLogSlot), data, -1);
  LogSlotLayout->EndLayoutScroll();
  LogSlotLayout->RefreshScrollView(true, false);
  // Brings the newest line to the bottom edge. With no lines, last is still null and there is
  // nothing to focus.
  if (last) LogSlotLayout->FocusLayoutRect(last, eQmLayoutAlign::Bottom, 0);
}

// Drops records, rows and group together, so RowCount() is 0 while hidden and AddLog's null check
// on the group holds as well as its visibility check.
void QmUIWindowConsoleLog::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  ItemDatas.clear();
  if (LogSlotLayout) LogSlotLayout->ClearLayout(false);
  mainLayouGroup.reset();
}

// ---- The character look viewer ----

RT_RECORD(QmUIWindowCharCheatViewer, QmUIWindow, RT_FIELD(m_charFrontObj), RT_FIELD(m_charBackObj),
          RT_FIELD(m_pageValueLabels), RT_FIELD(m_speedLabel), RT_FIELD(m_playStateLabel), RT_FIELD(m_playToggleMarks),
          RT_FIELD(m_shopCategoryToggle), RT_FIELD(m_playAllToggle), RT_FIELD(m_genderSwipeToggle),
          RT_FIELD(m_accPart01PopupList), RT_FIELD(m_accPart02PopupList), RT_FIELD(m_accPart03PopupList),
          RT_FIELD(m_accPart04PopupList))
RT_COMPONENT(QmUIWindowCharCheatViewer)

namespace {

using Quenmar::GameData::DBC_ItemData;
using Slot = QmUIWindowCharCheatViewer::Play_SkinType;

// The SkinType values the viewer accepts; ClassificationCharItemBySkinTyp discards rows with any
// other value.
constexpr int32_t kSkinEye = 0, kSkinHair = 1, kSkinClothes = 3, kSkinAcc = 10;
// One past the last slot index, that is 7. PreviousSlot and RewindSlot take it to mean every slot,
// which is why their range checks let it through.
constexpr int kAll = QmUIWindowCharCheatViewer::kSlots;

// Maps a play slot to its equipment key, for example 3 (Acc01) to Accessory1. The index isn't
// checked, so callers must pass 0 to 6, never kAll; the order must match Play_SkinType.
eEquip EquipOf(int slot) {
  static constexpr eEquip kSlots[] = {eEquip::Eye,        eEquip::Hair,       eEquip::Clothes,   eEquip::Accessory1,
                                      eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};
  return kSlots[slot];
}

}  // namespace

// These X-macro lists feed both the message name constants and the registrations in the
// constructor, so a name is written once. In the numbered lists the position is the slot or
// category index, so reordering entries would connect buttons to the wrong slot.
#define QM_UI_CHAR_CHEAT_VIEWER_METHODS(X) \
  X(OnButton_SpeedUp) X(OnButton_SpeedDown) X(OnButton_Random) X(OnButton_PlayAll) X(SetGender)
#define QM_UI_CHAR_CHEAT_VIEWER_PREVIOUS(X)                                                   \
  X(OnButton_Previous0) X(OnButton_Previous1) X(OnButton_Previous2) X(OnButton_Previous3) \
  X(OnButton_Previous4) X(OnButton_Previous5) X(OnButton_Previous6)
#define QM_UI_CHAR_CHEAT_VIEWER_REWIND(X)                                                 \
  X(OnButton_Rewind0) X(OnButton_Rewind1) X(OnButton_Rewind2) X(OnButton_Rewind3) \
  X(OnButton_Rewind4) X(OnButton_Rewind5) X(OnButton_Rewind6)
#define QM_UI_CHAR_CHEAT_VIEWER_PLAY(X)                                                    \
  X(OnToggle_Play0) X(OnToggle_Play1) X(OnToggle_Play2) X(OnToggle_Play3) X(OnToggle_Play4) \
  X(OnToggle_Play5) X(OnToggle_Play6)
#define QM_UI_CHAR_CHEAT_VIEWER_SHOP_CATEGORY(X) \
  X(OnToggle_ShopCategory0) X(OnToggle_ShopCategory1) X(OnToggle_ShopCategory2) X(OnToggle_ShopCategory3)
#define QM_UI_CHAR_CHEAT_VIEWER_MESSAGES(X)                                                      \
  QM_UI_CHAR_CHEAT_VIEWER_METHODS(X) X(OnButton_PreviousAll) X(OnButton_RewindAll)             \
  QM_UI_CHAR_CHEAT_VIEWER_PREVIOUS(X) QM_UI_CHAR_CHEAT_VIEWER_REWIND(X) QM_UI_CHAR_CHEAT_VIEWER_PLAY(X) \
  QM_UI_CHAR_CHEAT_VIEWER_SHOP_CATEGORY(X)
#define QM_UI_NAME_OF_(N) QmUICharCheatViewerMessages::N,
RT_MESSAGE_NAMES(QmUICharCheatViewerMessages, QM_UI_CHAR_CHEAT_VIEWER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CHAR_CHEAT_VIEWER_MESSAGES)

QmUIWindowCharCheatViewer::QmUIWindowCharCheatViewer()
    : m_charAccCheat(std::make_shared<CDEnumCharAccCheat>()), m_equip(std::make_shared<CDEditModeCharacterEquip>()) {
  // -1 means before the first item, so the first step of UpdateNextItem lands on index 0. The
  // array's default of 0 would make it skip the first item.
  m_currIndex.fill(-1);
  // Answered in every build, as the console's: its template names them in every build.
  namespace M = QmUICharCheatViewerMessages;
  RT_MESSAGE_METHODS(M, QM_UI_CHAR_CHEAT_VIEWER_METHODS);
  RegisterMessage(std::string(M::OnButton_PreviousAll), [this](const std::any&) { PreviousSlot(kAll); });
  RegisterMessage(std::string(M::OnButton_RewindAll), [this](const std::any&) { RewindSlot(kAll); });
  // One name per slot and per shop category, in slot order.
  static constexpr std::string_view kPrevious[] = {QM_UI_CHAR_CHEAT_VIEWER_PREVIOUS(QM_UI_NAME_OF_)};
  static constexpr std::string_view kRewind[] = {QM_UI_CHAR_CHEAT_VIEWER_REWIND(QM_UI_NAME_OF_)};
  static constexpr std::string_view kPlay[] = {QM_UI_CHAR_CHEAT_VIEWER_PLAY(QM_UI_NAME_OF_)};
  static constexpr std::string_view kShopCategory[] = {QM_UI_CHAR_CHEAT_VIEWER_SHOP_CATEGORY(QM_UI_NAME_OF_)};
  // The loops below index these tables by slot and category; a list that is too short would be
  // read past its end, so a mismatch stops the build.
  static_assert(std::size(kPrevious) == kSlots && std::size(kRewind) == kSlots && std::size(kPlay) == kSlots);
  static_assert(std::size(kShopCategory) == static_cast<size_t>(Shop_Category::Max));
  for (int i = 0; i < kSlots; ++i) {
    // i is captured by value, so each handler keeps its own slot number after the loop has ended.
    RegisterMessage(std::string(kPrevious[i]), [this, i](const std::any&) { PreviousSlot(i); });
    RegisterMessage(std::string(kRewind[i]), [this, i](const std::any&) { RewindSlot(i); });
    RegisterMessage(std::string(kPlay[i]), [this, i](const std::any&) { OnToggle_Play(i); });
  }
  for (int i = 0; i < static_cast<int>(Shop_Category::Max); ++i)
    RegisterMessage(std::string(kShopCategory[i]), [this, i](const std::any&) { OnToggle_ShopCategory(i); });
}

void QmUIWindowCharCheatViewer::OnAwakeUI() {
  SetContext(m_charAccCheat);
  const auto* parts = Quenmar::GameData::DBC_AccPartType::GetAll();
  std::vector<const Quenmar::GameData::DBC_AccPartType*> all;
  // A missing part type table leaves the vector empty, and the four lists are then given no part
  // types.
  if (parts) all.assign(parts->begin(), parts->end());
  for (const auto& list : {m_charAccCheat->m_accSlot01, m_charAccCheat->m_accSlot02, m_charAccCheat->m_accSlot03,
                           m_charAccCheat->m_accSlot04})
    list->SetAccPartTypes(&all);
  const rt::Ref<QmUIPopupList> popups[] = {m_accPart01PopupList, m_accPart02PopupList, m_accPart03PopupList,
                                           m_accPart04PopupList};
  rt::Ref<QmUIWindowCharCheatViewer> self(this);
  for (int acc = 0; acc < 4; ++acc) {
    if (!popups[acc]) continue;
    // The accessory slots are consecutive in Play_SkinType, so the popup index is an offset from
    // Acc01: acc 2 gives Acc03.
    const Play_SkinType slot = static_cast<Play_SkinType>(static_cast<int>(Play_SkinType::Acc01) + acc);
    popups[acc]->OnPopupItemSelectChangedAtClose = [self, slot](const std::shared_ptr<rt::binding::Context>& item) {
      auto data = std::dynamic_pointer_cast<CDEnumCharAccData>(item);
      if (!self || !data || !data->m_dbcAccPartType) return;
      self->SelectedPopupItem(data->m_dbcAccPartType->Value(), data->Name().value_or(std::string()), slot);
    };
  }
}

void QmUIWindowCharCheatViewer::OnShowBefore() {
#if QM_DEVELOPMENT_BUILD
  QmUIMode::Begin(eQmUIMode::Cheat_Chr_Viewer, QmUIMode::useWindowTask);
  SetItemListByShopCategory(Shop_Category::All);
  const CDUser* user = ClientData::MyUser();
  // The viewer starts with the player's own body, or with 100 when there is no user or no
  // character.
  SetDefaultChar(user && user->Char ? user->Char->Char_ID() : 100);
  m_isRandomPlaying = false;
  UpdateModeCaption();
  if (m_playAllToggle) m_playAllToggle->Set(false, false);
#endif
}

void QmUIWindowCharCheatViewer::OnHideBefore() {
#if QM_DEVELOPMENT_BUILD
  // Playing stops in every slot, and its mark goes off, so the next show starts with no slot
  // advancing.
  for (int i = 0; i < kSlots; ++i) SetPlaySlot(i, false);
  QmUIMode::End(eQmUIMode::Cheat_Chr_Viewer, 0);
#endif
}

// Collects frame time until m_speedValue seconds have passed, then steps the playing slots once.
// At a value of 3 that is one step about every three seconds; the time beyond the limit is
// dropped, not carried over.
void QmUIWindowCharCheatViewer::OnUpdateUI() {
#if QM_DEVELOPMENT_BUILD
  m_deltaTime += rt::Time::DeltaTime();
  if (m_deltaTime < static_cast<float>(m_speedValue)) return;
  m_deltaTime = 0;
  UpdateNextItem();
#endif
}

int32_t QmUIWindowCharCheatViewer::Body() const { return m_equip->Char_ID(); }

// Returns a reference, so slots that aren't accessory slots get a static empty string that
// outlives the call. An accessory slot with no part type chosen gives an empty name too.
const std::string& QmUIWindowCharCheatViewer::AccSlotName(Play_SkinType slot) const {
  static const std::string none;
  const int acc = static_cast<int>(slot) - static_cast<int>(Slot::Acc01);
  return acc >= 0 && acc < 4 ? m_accName[static_cast<size_t>(acc)] : none;
}

// Looks the slot up with find, so asking about an empty slot adds no entry to EquipItems. A
// missing entry and a null one both give 0.
int32_t QmUIWindowCharCheatViewer::EquippedItem(Play_SkinType slot) const {
  auto it = m_equip->EquipItems.find(EquipOf(static_cast<int>(slot)));
  return it != m_equip->EquipItems.end() && it->second ? it->second->Item_ID() : 0;
}

// Refills the source lists from one item table, then rebuilds the play lists. Passing Max keeps
// the source lists as they are and only repeats the body filter.
void QmUIWindowCharCheatViewer::SetItemListByShopCategory(Shop_Category category) {
  using namespace Quenmar::GameData;
  // Generic because the three goods tables have different row types; all it needs of a row is
  // ItemId(). An id that yields no item row is dropped by the null check in
  // ClassificationCharItemBySkinTyp.
  auto byGoods = [&](auto* rows) {
    if (!rows) return;
    for (const auto* goods : *rows)
      if (goods) ClassificationCharItemBySkinTyp(DBC_ItemData::GetData(goods->ItemId(), false));
  };
  if (category != Shop_Category::Max) {
    m_charSkinAllItems.clear();
    m_charAccSkinAllItems.clear();
    switch (category) {
      case Shop_Category::All:
        if (const auto* rows = DBC_ItemData::GetAll())
          for (const DBC_ItemData* row : *rows) ClassificationCharItemBySkinTyp(row);
        break;
      case Shop_Category::Shop: byGoods(DBC_ShopSetItem::GetAll()); break;
      case Shop_Category::NPC_Shop: byGoods(DBC_ShopGoods::GetAll()); break;
      case Shop_Category::LuckyBox: byGoods(DBC_LBGoods::GetAll()); break;
      default: break;
    }
  }
  GetCharSkinByGender();
}

// Sorts one row into a source list: eye, hair and clothes by skin type, accessories by part type.
// Body type plays no part yet, so the same source lists serve every body.
void QmUIWindowCharCheatViewer::ClassificationCharItemBySkinTyp(const DBC_ItemData* row) {
  if (!row || row->IsTestData() || !row->IsShow()) return;
  const int32_t skin = static_cast<int32_t>(row->SkinType);
  Items* list = nullptr;
  // operator[] creates the list on first use, so a skin type or part type needs no setup before
  // its first item.
  if (skin == kSkinEye || skin == kSkinHair || skin == kSkinClothes) {
    list = &m_charSkinAllItems[skin];
  } else if (skin == kSkinAcc) {
    list = &m_charAccSkinAllItems[static_cast<int32_t>(row->AccPartType)];
  } else {
    return;
  }
  // One item per icon, but every eye item.
  if (skin != kSkinEye)
    for (const DBC_ItemData* known : *list)
      if (std::string(known->IconId()) == std::string(row->IconId())) return;
  list->push_back(row);
}

// Adds to the slot's play list the candidates whose body types include the current Body(). It
// appends without clearing, which GetCharSkinByGender does beforehand. Items without a body type
// array fit no body here.
void QmUIWindowCharCheatViewer::AppendFitting(const Items& candidates, Play_SkinType slot) {
  Items& list = m_playSkinTypeDic[static_cast<size_t>(slot)];
  for (const DBC_ItemData* item : candidates) {
    if (!item || !item->ReqBodyTypeArray) continue;
    for (auto b : *item->ReqBodyTypeArray)
      if (static_cast<int32_t>(b) == Body()) list.push_back(item);
  }
  if (m_isRandomPlaying) Shuffle(slot);
}

// Moves random items one by one into a second list until the first is empty, so each entry appears
// exactly once in the result. The draw must stay below the size passed as its upper argument, as
// it is used directly as an index.
void QmUIWindowCharCheatViewer::Shuffle(Play_SkinType slot) {
  Items& list = m_playSkinTypeDic[static_cast<size_t>(slot)];
  Items drawn;
  while (!list.empty()) {
    const int at = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(list.size()));
    drawn.push_back(list[static_cast<size_t>(at)]);
    list.erase(list.begin() + at);
  }
  list = std::move(drawn);
}

// Rebuilds the seven play lists for the current body and puts every position back to -1, since an
// old index would point at an unrelated item in a new list.
void QmUIWindowCharCheatViewer::GetCharSkinByGender() {
  for (auto& list : m_playSkinTypeDic) list.clear();
  m_currIndex.fill(-1);
  const std::pair<int32_t, Slot> skins[] = {{kSkinEye, Slot::Eye}, {kSkinHair, Slot::Hair}, {kSkinClothes, Slot::Clothes}};
  for (const auto& [skin, slot] : skins) AppendFitting(m_charSkinAllItems[skin], slot);
  // An empty name marks an accessory slot with no part type chosen. The name has to be tested
  // because m_accPartType starts at 0, which alone can't show whether a choice was made.
  for (int acc = 0; acc < 4; ++acc)
    if (!m_accName[static_cast<size_t>(acc)].empty())
      AppendFitting(m_charAccSkinAllItems[m_accPartType[static_cast<size_t>(acc)]],
                    static_cast<Slot>(static_cast<int>(Slot::Acc01) + acc));
  // Slots whose list came out empty need the refresh too, or their label would keep the previous
  // count.
  for (int i = 0; i < kSlots; ++i) UpdateCountLabel(i);
}

// Gives an accessory slot its part type; a slot outside Acc01 to Acc04, or a name held by another
// slot, returns false before anything changes. Names are compared, not values, so an empty name is
// refused while another accessory slot is still unset.
bool QmUIWindowCharCheatViewer::SelectedPopupItem(int32_t partTypeValue, const std::string& name, Play_SkinType slot) {
  const int acc = static_cast<int>(slot) - static_cast<int>(Slot::Acc01);
  if (acc < 0 || acc >= 4) return false;
  for (int other = 0; other < 4; ++other)
    if (other != acc && m_accName[static_cast<size_t>(other)] == name) return false;  // one part type per slot
  m_accName[static_cast<size_t>(acc)] = name;
  m_accPartType[static_cast<size_t>(acc)] = partTypeValue;
  const std::shared_ptr<CDEnumCharAccList> lists[] = {m_charAccCheat->m_accSlot01, m_charAccCheat->m_accSlot02,
                                                      m_charAccCheat->m_accSlot03, m_charAccCheat->m_accSlot04};
  lists[acc]->SetCurrSelectName(name);
  AppendFitting(m_charAccSkinAllItems[partTypeValue], slot);
  UpdateCountLabel(static_cast<int>(slot));
  return true;
}

// Moves each playing slot on by one item, then redraws the avatars once for all of them. With
// three items the position runs -1, 0, 1, 2 and then rests at 3, the last item staying on.
void QmUIWindowCharCheatViewer::UpdateNextItem() {
  for (int i = 0; i < kSlots; ++i) {
    const Items& list = m_playSkinTypeDic[static_cast<size_t>(i)];
    if (!m_playToggle[static_cast<size_t>(i)] || list.empty()) continue;
    int& at = m_currIndex[static_cast<size_t>(i)];
    ++at;
    if (at < static_cast<int>(list.size())) {
      UpdateSlot(i, list[static_cast<size_t>(at)]);
    } else {
      // Resting at the size keeps the index from growing on every tick, so a single step back
      // reaches the last item again.
      at = static_cast<int>(list.size());  // the slot stops at its end
    }
  }
  UpdateCharacterEquip();
}

void QmUIWindowCharCheatViewer::PreviousSlot(int slot) {
  if (slot < 0 || slot > kAll) return;
  // Turns the argument into a half-open range: slot 2 gives 2 to 3, kAll gives 0 to 7, so one loop
  // serves both cases.
  const int from = slot == kAll ? 0 : slot;
  const int to = slot == kAll ? kSlots : slot + 1;
  for (int i = from; i < to; ++i) {
    int& at = m_currIndex[static_cast<size_t>(i)];
    const Items& list = m_playSkinTypeDic[static_cast<size_t>(i)];
    if (at <= 0) {
      at = 0;
      continue;
    }
    // From the resting place past the end this returns to the last item, for example from 3 to 2
    // in a list of three.
    --at;
    if (!list.empty() && at < static_cast<int>(list.size())) UpdateSlot(i, list[static_cast<size_t>(at)]);
  }
  UpdateCharacterEquip();
}

// Puts the first item of the list on again. An empty list leaves the working copy's item in that
// slot untouched.
void QmUIWindowCharCheatViewer::RewindSlot(int slot) {
  if (slot < 0 || slot > kAll) return;
  const int from = slot == kAll ? 0 : slot;
  const int to = slot == kAll ? kSlots : slot + 1;
  for (int i = from; i < to; ++i) {
    m_currIndex[static_cast<size_t>(i)] = 0;
    const Items& list = m_playSkinTypeDic[static_cast<size_t>(i)];
    if (!list.empty()) UpdateSlot(i, list.front());
  }
  UpdateCharacterEquip();
}

// Changes only the working copy and the label. Callers set m_currIndex first, because the label
// reads it, and call UpdateCharacterEquip afterwards, which lets several slots change with one
// redraw.
void QmUIWindowCharCheatViewer::UpdateSlot(int slot, const DBC_ItemData* item) {
  if (!item) return;
  auto equip = std::make_shared<CDEquipItem>();
  equip->SetByItemId(item->ItemId(), item->SkinColorAId(), item->SkinColorBId());
  m_equip->AddEquip(EquipOf(slot), equip);
  UpdateCountLabel(slot);
}

void QmUIWindowCharCheatViewer::UpdateCountLabel(int slot) {
  // The template may supply fewer than seven labels, or leave entries unset; such slots simply
  // show no count.
  if (slot < 0 || slot >= static_cast<int>(m_pageValueLabels.size()) || !m_pageValueLabels[static_cast<size_t>(slot)]) return;
  const Items& list = m_playSkinTypeDic[static_cast<size_t>(slot)];
  // The index counts from 0 and the label from 1. For 12 items, -1 shows "0 / 12" and 0 shows "1 /
  // 12".
  const int shown = list.empty() ? 0 : m_currIndex[static_cast<size_t>(slot)] + 1;
  m_pageValueLabels[static_cast<size_t>(slot)]->SetText(
      rt::Format("{0} / {1}", {std::max(shown, 0), static_cast<int>(list.size())}));
}

// Derives the equipped flags from EquipItems and hands the resulting look to both previews. Every
// change to m_equip has to end here to become visible.
void QmUIWindowCharCheatViewer::UpdateCharacterEquip() {
  auto has = [&](eEquip e) { return m_equip->EquipItems.count(e) > 0 && m_equip->EquipItems.at(e) != nullptr; };
  m_equip->SetIsEquipEye(has(eEquip::Eye));
  m_equip->SetIsEquipHair(has(eEquip::Hair));
  m_equip->SetIsEquipDress(has(eEquip::Clothes));
  m_equip->SetIsEquipAcc1(has(eEquip::Accessory1));
  m_equip->SetIsEquipAcc2(has(eEquip::Accessory2));
  m_equip->SetIsEquipAcc3(has(eEquip::Accessory3));
  m_equip->SetIsEquipAcc4(has(eEquip::Accessory4));
  IQmCharacterHandlers& handlers = CharacterHandlersSeam().Get();
  // The previews wear the working copy: its body, parts and the items stepped to.
  const QmCharLookOfChar look(m_equip);
  const bool equipped = !m_equip->EquipItems.empty();
  // The front avatar is given "change_cloth01" once EquipItems has an entry; the back one gets
  // "idle01" in either case.
  if (m_charFrontObj) handlers.InitCustomObject(m_charFrontObj.Get(), look, equipped ? "change_cloth01" : "idle01");
  if (m_charBackObj) handlers.InitCustomObject(m_charBackObj.Get(), look, "idle01");
}

// The body is set first because GetCharSkinByGender filters by Body(), which reads it from
// m_equip. Reversed, the lists would be built for the previous body.
void QmUIWindowCharCheatViewer::SetDefaultChar(int32_t charId) {
  m_equip->SetBodyType(charId);
  UpdateCharacterEquip();
  GetCharSkinByGender();
  if (m_genderSwipeToggle) m_genderSwipeToggle->Set(charId != 200, true);
}

// Switches between bodies 100 and 200; a current body other than 200 goes to 200.
void QmUIWindowCharCheatViewer::SetGender() { SetDefaultChar(Body() == 200 ? 100 : 200); }

void QmUIWindowCharCheatViewer::OnButton_SpeedUp() {
  ++m_speedValue;
  if (m_speedLabel) m_speedLabel->SetText(rt::Format("Speed : {0}", {m_speedValue}));
}

void QmUIWindowCharCheatViewer::OnButton_SpeedDown() {
  // The floor of 1 matters to OnUpdateUI: at 0 its wait would be over on every frame.
  m_speedValue = std::max(1, m_speedValue - 1);
  if (m_speedLabel) m_speedLabel->SetText(rt::Format("Speed : {0}", {m_speedValue}));
}

void QmUIWindowCharCheatViewer::OnButton_Random() {
  m_isRandomPlaying = !m_isRandomPlaying;
  // The lists are rebuilt from the source lists, not shuffled in place, so leaving random mode
  // brings the source order back. The positions start over as well.
  GetCharSkinByGender();
  UpdateModeCaption();
}

void QmUIWindowCharCheatViewer::UpdateModeCaption() {
  if (m_playStateLabel) m_playStateLabel->SetText(m_isRandomPlaying ? "Sequence" : "Random");
}

void QmUIWindowCharCheatViewer::OnButton_PlayAll() {
  // The play-all mark says what the last press did; without one, any slot playing counts.
  const bool wasOn = m_playAllToggle ? m_playAllToggle->value()
                                     : std::any_of(m_playToggle.begin(), m_playToggle.end(), [](bool on) { return on; });
  // All slots get the same state, whatever each had before. If the mark is off while two slots
  // play by hand, a press starts all seven.
  for (int i = 0; i < kSlots; ++i) SetPlaySlot(i, !wasOn);
  if (m_playAllToggle) m_playAllToggle->Set(!wasOn, false);
}

// The one place that writes m_playToggle, keeping flag and mark in step. The flag is what
// UpdateNextItem reads; the mark is optional and only shows it.
void QmUIWindowCharCheatViewer::SetPlaySlot(int slot, bool on) {
  if (slot < 0 || slot >= kSlots) return;
  m_playToggle[static_cast<size_t>(slot)] = on;
  if (slot < static_cast<int>(m_playToggleMarks.size()) && m_playToggleMarks[static_cast<size_t>(slot)])
    m_playToggleMarks[static_cast<size_t>(slot)]->Set(on, false);
}

void QmUIWindowCharCheatViewer::OnToggle_Play(int slot) {
  // The new state is the opposite of the stored flag, not of the mark, so the button also works in
  // a template without marks.
  if (slot >= 0 && slot < kSlots) SetPlaySlot(slot, !m_playToggle[static_cast<size_t>(slot)]);
}

void QmUIWindowCharCheatViewer::OnToggle_ShopCategory(int category) {
  if (category < 0 || category >= static_cast<int>(Shop_Category::Max)) return;
  // The source marks are one group: the pressed one goes on, the others off.
  if (category < static_cast<int>(m_shopCategoryToggle.size())) {
    rt::ui::UIToggle* mark = m_shopCategoryToggle[static_cast<size_t>(category)].Get();
    if (mark) mark->Set(true, false);
    // If the mark doesn't hold the on state, the source counts as not selected and the lists stay
    // as they are. Without a mark the category is applied directly.
    if (mark && !mark->value()) return;
  }
  SetItemListByShopCategory(static_cast<Shop_Category>(category));
}
