#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmUIMarketKeywordHandler, RT_FIELD(KeywordLabel))
RT_COMPONENT(QmUIMarketKeywordHandler)
RT_ROOT_RECORD(QmUIMarketSearchCountHandler, RT_FIELD(minSearchCount))
RT_COMPONENT(QmUIMarketSearchCountHandler)
RT_ROOT_RECORD(QmUIMarketTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIMarketTabHandler)
RT_ROOT_RECORD(QmUIDressRoomSlotHandler)
RT_COMPONENT(QmUIDressRoomSlotHandler)
RT_ROOT_RECORD(QmUIDressTabHandler, RT_FIELD(SelectSkin))
RT_COMPONENT(QmUIDressTabHandler)
RT_ENUM_NAMES(eQmGenderTab, QM_GENDER_TAB_MEMBERS)
RT_ROOT_RECORD(QmUIEditGenderHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIEditGenderHandler)
RT_ENUM_NAMES(eFriendAddTabType, QM_FRIEND_ADD_TAB_TYPE_MEMBERS)
RT_ENUM_NAMES(eMarketTabType, QM_MARKET_TAB_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUIFriendTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIFriendTabHandler)
RT_ROOT_RECORD(QmUISelectTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUISelectTabHandler)
RT_ROOT_RECORD(QmUIGetItemHandler, RT_FIELD(QuickMove))
RT_COMPONENT(QmUIGetItemHandler)
RT_ROOT_RECORD(QmUIInventoryTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIInventoryTabHandler)
RT_ROOT_RECORD(QmUIRoomListTabHandler)
RT_COMPONENT(QmUIRoomListTabHandler)
RT_ENUM_NAMES(RoomViewModeButtonType, QM_ROOM_VIEW_MODE_BUTTON_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUIRoomViewModeHandler, RT_FIELD(type))
RT_COMPONENT(QmUIRoomViewModeHandler)

#define QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES(X) X(OnClick)
RT_MESSAGE_NAMES(QmUIRoomViewModeHandlerMessages, QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES)
RT_ROOT_RECORD(QmUIShopTabHandler, RT_FIELD(TabType))
RT_COMPONENT(QmUIShopTabHandler)
RT_ROOT_RECORD(QmUISkinSlotHandler, RT_FIELD(mSprite), RT_FIELD(skinType), RT_FIELD(defaultIconName))
RT_COMPONENT(QmUISkinSlotHandler)

rt::Seam<IQmUITabWindows>& UITabWindowsSeam() {
  static rt::Seam<IQmUITabWindows> seam("IQmUITabWindows", "windows",
                                        []() -> std::shared_ptr<IQmUITabWindows> { return std::make_shared<QmUINoTabWindows>(); });
  return seam;
}
RT_SEAM_AT_START(UITabWindowsSeam);

int QmUINoTabWindows::TouchCount() { return rt::Input::TouchCount(); }

QmUITabWindowsLayer::QmUITabWindowsLayer(std::shared_ptr<IQmUITabWindows> below)
    : below_(below ? std::move(below) : std::make_shared<QmUINoTabWindows>()) {}

namespace {
// Asked without making the window manager or the window.
bool Shown(eQmWindowType type) {
  return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
}
}  // namespace

bool QmUINoTabWindows::IsDressRoomShown() { return Shown(eQmWindowType::Dressroom_main); }
bool QmUINoTabWindows::IsDyeShown() { return Shown(eQmWindowType::Dye_Main); }
bool QmUINoTabWindows::IsQuestShown() { return Shown(eQmWindowType::Quest_main); }
bool QmUINoTabWindows::IsQuestShortcutShown() { return Shown(eQmWindowType::Quest_Step_ShortCut); }

void QmUIMarketKeywordHandler::SearchMarketItemByKeyword() {
  if (KeywordLabel) UITabWindowsSeam()->SearchMarketItemByKeyword(KeywordLabel->text());
}
void QmUIMarketKeywordHandler::SearchRequestItemByKeyword() {
  if (KeywordLabel) UITabWindowsSeam()->SearchRequestItemByKeyword(KeywordLabel->text());
}
void QmUIMarketKeywordHandler::SearchBookItemByKeyword() {
  if (KeywordLabel) UITabWindowsSeam()->SearchBookItemByKeyword(KeywordLabel->text());
}

void QmUIDressRoomSlotHandler::OnClickEquipItemSlot() {
  UITabWindowsSeam()->SelectEquipSlot(Equip, false);
  UITabWindowsSeam()->CloseEditCharacterIndicators();
}
void QmUIDressRoomSlotHandler::OnClickEmptySlot() {
  UITabWindowsSeam()->SelectEquipSlot(Equip, true);
  UITabWindowsSeam()->CloseEditCharacterIndicators();
}
void QmUIDressRoomSlotHandler::OnClickNewEquipItem() {
  UITabWindowsSeam()->SelectNewEquipSlot(Equip);
  UITabWindowsSeam()->CloseEditCharacterIndicators();
}

void QmUIDressTabHandler::SelectSkinType() {
  IQmUITabWindows& w = UITabWindowsSeam().Get();
  if (w.IsDressRoomShown()) w.DressRoomSelectSkinType(SelectSkin);
  else if (w.IsDyeShown()) w.DyeSelectSkinType(SelectSkin);
}

// Templates bind the keyword and where-to-get buttons by name.
#define QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES(X) \
  X(SearchMarketItemByKeyword) X(SearchRequestItemByKeyword) X(SearchBookItemByKeyword)
RT_MESSAGE_NAMES(QmUIMarketKeywordHandlerMessages, QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES)

QmUIMarketKeywordHandler::QmUIMarketKeywordHandler() {
  RT_MESSAGE_METHODS(QmUIMarketKeywordHandlerMessages, QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES);
}

#define QM_UI_GET_ITEM_HANDLER_MESSAGES(X) X(OnButton_GetItemQuickMove) X(OnButton_QuestQuickMove)
RT_MESSAGE_NAMES(QmUIGetItemHandlerMessages, QM_UI_GET_ITEM_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GET_ITEM_HANDLER_MESSAGES)

QmUIGetItemHandler::QmUIGetItemHandler() { RT_MESSAGE_METHODS(QmUIGetItemHandlerMessages, QM_UI_GET_ITEM_HANDLER_MESSAGES); }

void QmUIGetItemHandler::OnButton_GetItemQuickMove() {
  if (std::optional<int32_t> item = UITabWindowsSeam()->CurrentItemInfo())
    UITabWindowsSeam()->OnClickQuickMove(QuickMove, {*item});
}

void QmUIGetItemHandler::OnButton_QuestQuickMove() {
  IQmUITabWindows& w = UITabWindowsSeam().Get();
  if (w.IsQuestShown()) w.OutQuestNpc();
  if (!w.IsQuestShortcutShown()) return;
  std::vector<int32_t> ids = w.QuestShortcutItemIds();
  if (w.QuestShortcutType() == static_cast<int32_t>(Type_ShortcutType::UPGRADESHORTCUT)) {
    w.OnClickQuickMove(QuickMove, std::move(ids));
    return;
  }
  // The first item's row only; none when the list is empty.
  if (ids.size() > 1) ids.resize(1);
  w.OnClickQuickMove(QuickMove, std::move(ids));
}

QmUIRoomViewModeHandler::QmUIRoomViewModeHandler() {
  RT_MESSAGE_METHODS(QmUIRoomViewModeHandlerMessages, QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES);
}

void QmUIRoomViewModeHandler::OnClick() {
  if (UITutorialSeam()->IsStartTutorial()) return;
  if (UITabWindowsSeam()->HasObjectManager()) UITabWindowsSeam()->SetViewMode(type);
}

void QmUIShopTabHandler::UpdateTabByType() {
  IQmUITutorial& tutorial = UITutorialSeam().Get();
  IQmUITabWindows& w = UITabWindowsSeam().Get();
  if (tutorial.IsStartTutorial() && tutorial.HasManager()) {
    if (tutorial.OnCameraMoving() || w.TouchCount() > 1) return;
    const std::string& name = GetGameObject()->Name();
    if (name != tutorial.TargetButtonName() && name != tutorial.ClickTargetButtonName()) return;
  }
  const int32_t tab = static_cast<int32_t>(TabType);
  if (tab < 201) w.ShopTabClick(TabType);
  else if (tab <= 203) w.CashShopTabClick(TabType);
  w.ChangeShopNewTagTab(TabType, false);
}

bool QmUISkinSlotHandler::SetSprite(const std::string& spriteName) {
  if (!mSprite) return false;
  mSprite->SetSpriteName(spriteName);
  isItemInstalled = true;
  return true;
}

bool QmUISkinSlotHandler::ResetSprite() {
  if (!mSprite) return false;
  mSprite->SetSpriteName(defaultIconName);
  isItemInstalled = false;
  return true;
}
