/*
 * Shows what a dye would look like and, once confirmed, carries the dye through to its result.
 * While the window is open, the potion's colours are cycled through the shared dye context, unless
 * the dye main window holds a multi-colour outcome. Confirming starts a static routine that goes
 * on after the window closes: it sends the request, lets the loading finish, and only then applies
 * the answer. The response callback hands that answer over through a field of the window, which
 * both sides find with Current(). The colour drawn on the click is for display; the one written to
 * the item comes from the response.
 */
#include "ui/windows/dress_room/qm_ui_window_dye_ready.h"

#include <map>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_dye_window_asks.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dye.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/itemslot/cd_item_info.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "network/messages/field_messages.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "ui/windows/dress_room/qm_ui_window_dye_result.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowDyeReady, QmUIWindow, RT_FIELD(TargetItem), RT_FIELD(NewItem), RT_FIELD(TargetCustomColor),
          RT_FIELD(NewCustomColor), RT_FIELD(ChangeTime))
QM_UI_WINDOW_REGISTER(WindowDyeReady, Dye_Ready, QmUIWindowDyeReady)

#define QM_UI_DYE_READY_METHODS(X) X(OnClickDye)
RT_MESSAGE_NAMES(QmUIDyeReadyMessages, QM_UI_DYE_READY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DYE_READY_METHODS)

namespace {

constexpr const char* kDyeStep = "QmUIWindowDyeReady._DyeItem";
const rt::Color kNearWhite{1, 1, 1, 0.999f};

CDUser* User() { return ClientData::MyUser(); }

// Part A is assumed when there is no dye main window. The swatch and the request both ask here, so
// they name the same part as long as the main window's choice does not change in between.
bool DyesPartA() {
  QmUIWindowDyeMain* main = QmUIWindowDyeMain::Current();
  return !main || main->IsDyeSkinColorA;
}

// The new colour goes to the part being dyed.
void SetReadyColor(CDDye& dye, const rt::Color& colour) {
  if (DyesPartA())
    dye.SetReadyColorA(colour);
  else
    dye.SetReadyColorB(colour);
}

}  // namespace

QmUIWindowDyeReady::QmUIWindowDyeReady() {
  RT_MESSAGE_METHODS(QmUIDyeReadyMessages, QM_UI_DYE_READY_METHODS);
  // The dye main window opens the confirmation the window manager holds.
  openAsked_ = CDDyeWindowAsks::Get().OpenReady.OnAsked().Connect(
      [this](const CDInventoryStackItemPtr& potion, const CDInventoryUniqItemPtr& target) {
        if (QmUIMode::WindowDyeReady() == this) OpenDyeReadyUI(potion, target);
      });
}

QmUIWindowDyeReady* QmUIWindowDyeReady::Current() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* row = mgr ? mgr->GetWindowData(eQmWindowType::Dye_Ready) : nullptr;
  return row ? dynamic_cast<QmUIWindowDyeReady*>(row->Inst()) : nullptr;
}

void QmUIWindowDyeReady::OnAwakeUI() {
  // The handle points at the dye context without owning it, so releasing it does not delete the
  // context.
  if (CDDye* dye = CDDye::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), dye));
}

// Both parts are reset, not just the one being dyed, so neither keeps a colour from an earlier
// dye.
void QmUIWindowDyeReady::OnShowAfter() {
  if (CDDye* dye = CDDye::Get()) {
    dye->SetReadyColorA(kNearWhite);
    dye->SetReadyColorB(kNearWhite);
  }
}

// Stops UpdateColorCycle until OpenDyeReadyUI sets the flag again.
void QmUIWindowDyeReady::OnHideAfter() { bColorUpdate = false; }

void QmUIWindowDyeReady::OnUpdateUI() { UpdateColorCycle(rt::Time::Time()); }

// The slots show the item found again in the inventory by its unique key, not the pointer passed
// in. If the key is not found, the slots are left as they were.
void QmUIWindowDyeReady::OpenDyeReadyUI(CDInventoryStackItemPtr DyeItem, CDInventoryUniqItemPtr DyeTargetItem) {
  QmUIWindow::ShowWindow(this);
  m_DyeItem = std::move(DyeItem);
  m_DyeTargetItem = std::move(DyeTargetItem);
  bColorUpdate = true;
  CDUser* user = User();
  CDInventoryUniqItemPtr stored = user && user->Inventory && m_DyeTargetItem
                                      ? user->Inventory->GetUniqItemByUniqueKey(m_DyeTargetItem->Item_UniqueKey)
                                      : nullptr;
  if (stored) {
    if (TargetItem) TargetItem->SetItemSlot(stored.get(), 1, nullptr, false);
    if (NewItem) NewItem->SetItemSlot(stored.get(), 1, nullptr, false);
  }
  QmUIWindowDyeMain* main = QmUIWindowDyeMain::Current();
  // When this is set the outcome is a known multi-colour row, so both the cycle and the draw in
  // OnClickDye are left out.
  const DBC_ColorListData* multi = main ? main->NewCustomColorData : nullptr;
  if (TargetCustomColor) TargetCustomColor->SetCustomColor(main ? main->TargetCustomColorData : nullptr, false);
  if (NewCustomColor) NewCustomColor->SetCustomColor(multi, false);
  // Cleared before the multi-colour branch returns. An empty list is what keeps UpdateColorCycle
  // still, and without this the previous potion's colours would cycle over the fixed one.
  DyeColorList.clear();
  CDDye* dye = CDDye::Get();
  if (multi) {
    rt::Color first = rt::Color::White();
    QmUtil::SetCustomColorByIdx(multi, 0, first);
    if (dye) {
      dye->DyeColor = first;
      dye->SetReadyColorA(first);  // part A even when B is dyed
    }
    return;
  }
  // Channels are stored as 0 to 255 and divided by 255 for rt::Color, so 51 becomes 0.2. Ids
  // without a colour row are skipped.
  if (const DBC_ItemData* row = m_DyeItem ? m_DyeItem->ItemData() : nullptr)
    for (int32_t id : row->DyeColorIdListArray)
      if (const DBC_ColorListData* colour = DBC_ColorListData::GetData(id, false))
        DyeColorList.emplace_back(colour->ColorR() / 255.0f, colour->ColorG() / 255.0f, colour->ColorB() / 255.0f,
                                  colour->ColorA() / 255.0f);
  nColorIndex = 0;
  // The clock starts now, so the first colour appears after ChangeTime has passed and not at once.
  lastTime = rt::Time::Time();
}

// A lastTime of 0 means the cycle has not been started. A late frame gives one step and not
// several, because lastTime jumps to now: with ChangeTime 1, lastTime 10 and now 13.5, one colour
// is shown and the next is due at 14.5.
void QmUIWindowDyeReady::UpdateColorCycle(float now) {
  CDDye* dye = CDDye::Get();
  if (!dye || !bColorUpdate || lastTime == 0 || !m_DyeItem || DyeColorList.empty()) return;
  if (now - lastTime < ChangeTime) return;
  // The flag is still true from the previous step, so it is dropped and raised again to give each
  // step its own change from false to true.
  dye->SetIsResultColorChange(false);
  dye->SetIsResultColorChange(true);
  // The index keeps growing and the remainder picks the entry: with three colours, index 4 gives
  // entry 1.
  dye->DyeColor = DyeColorList[static_cast<size_t>(nColorIndex) % DyeColorList.size()];
  SetReadyColor(*dye, dye->DyeColor);
  lastTime = now;
  ++nColorIndex;
}

// With a multi-colour outcome nothing is drawn, and DyeColor keeps the first custom colour set on
// opening.
void QmUIWindowDyeReady::OnClickDye() {
  QmUIWindowDyeMain* main = QmUIWindowDyeMain::Current();
  CDDye* dye = CDDye::Get();
  int32_t index = 0;
  const DBC_ItemData* row = m_DyeItem ? m_DyeItem->ItemData() : nullptr;
  if (!(main && main->NewCustomColorData) && row) {
    index = Quenmar::Network::QmNetRandom::SelectChance(row->DyeColorRateArray);
    // An index outside the list leaves DyeColor as it was. A negative one becomes a huge size_t
    // and fails the same test.
    if (dye && static_cast<size_t>(index) < DyeColorList.size()) dye->DyeColor = DyeColorList[static_cast<size_t>(index)];
  }
  // Replaces the colour the cycle happened to stop on with the drawn one.
  if (dye) SetReadyColor(*dye, dye->DyeColor);
  QmRequest::Request(kDyeStep, _DyeItem(index));
  CloseWindow();
  if (main) main->Close();
  // Hiding the dye main window brings them back; the dye is still playing.
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(false);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(false);
}

rt::Routine QmUIWindowDyeReady::_DyeItem(int32_t RandValue) {
  (void)RandValue;  // the colour is the server's; the draw only chose what was shown
  rt::NextFrame tick;
  // By the next frame the click handler has run to its end, so both dye windows have been told to
  // close before the loading window is asked for.
  co_await tick;
  QmUIWindowDyeReady* window = Current();
  if (!window) co_return;
  IQmDressRoomNeighbours& neighbours = DressRoomNeighboursSeam().Get();
  neighbours.ShowDyeItemLoadingWindow(window->m_DyeItem ? window->m_DyeItem->ItemData() : nullptr);
  auto req = std::make_shared<ItemChangeColorReq>();
  req->dyeItemId = window->m_DyeItem ? window->m_DyeItem->Item_ID() : 0;
  req->dressroomItemId = window->m_DyeTargetItem ? window->m_DyeTargetItem->Item_UniqueKey : 0;
  req->dyeColorA = DyesPartA();
  window->mReqItemColorChange_Orvik = req;
  // Cleared before sending, so an answer left from an earlier dye cannot be applied again if this
  // request fails.
  window->mResItemColorChange_Orvik = nullptr;
  rt::RoutineHandle sent;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      QmOrvikEvent<ItemChangeColorRes, EventArgs> event = [](Ref_CmdResult code, ItemChangeColorRes& res,
                                                            const EventArgs&, const Res_OrvikSubInfo*) {
        return Res_DyeItem_Orvik(code, res);
      };
      sent = network->RequestOrvik<ItemChangeColorRes, EventArgs>(req, std::move(event), EventArgs{},
                                                                 QmRequest::StandardOptions());
    }
  } else {
    sent = QmSendLocalCommand(*req);
  }
  co_await sent;
  // The end of loading is signalled only once the request has finished. The routine then waits for
  // the loading to complete, ends its mode and waits until its window is gone, so the result does
  // not open while it is still shown.
  neighbours.SetLoadingProcessEnd();
  rt::WaitUntil complete{[&neighbours] { return neighbours.IsLoadingComplete(); }};
  co_await complete;
  QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  rt::WaitWhile shown{[&neighbours] { return neighbours.IsLoadingShown(); }};
  co_await shown;
  // Looked up again because the instance may have changed or gone during the waits, which would
  // leave the earlier pointer dangling.
  window = Current();
  if (!window) co_return;
  // Null means that no successful answer was stored. The item and the result window are then left
  // alone, but the character and the main window below are still refreshed.
  if (window->mResItemColorChange_Orvik) {
    // Must run before m_DyeTargetItem is tested: it replaces that pointer with the inventory's
    // item, or with null when the key from the answer is not found, and then no result opens.
    window->ApplyDyeColor();
    if (window->m_DyeTargetItem)
      if (QmUIWindowDyeResult* result = QmUIMode::WindowDyeResult())
        result->OpenDyeResultUI(window->m_DyeTargetItem, window->mResItemColorChange_Orvik->colorId);
  }
  QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
  if (QmUIWindowDyeMain* main = QmUIWindowDyeMain::Current()) main->UpdateCharacterEquip();
  window->mReqItemColorChange_Orvik = nullptr;
  window->mResItemColorChange_Orvik = nullptr;
}

// On failure nothing is stored, which _DyeItem reads as no dye. On success the answer is copied,
// because the routine uses it long after this call has returned.
eCommonResponse QmUIWindowDyeReady::Res_DyeItem_Orvik(Ref_CmdResult code, ItemChangeColorRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Kept for the end of the loading: nothing changes before the animation is over.
  if (QmUIWindowDyeReady* window = Current()) window->mResItemColorChange_Orvik = std::make_shared<ItemChangeColorRes>(res);
  return eCommonResponse::PassThrough;
}

// The colour is written to the inventory item, to the worn item if there is one, and to the dye
// context for the result window. Inventory and worn items are separate objects, so without the
// second write the character would keep the old colour.
void QmUIWindowDyeReady::ApplyDyeColor() {
  const std::shared_ptr<ItemChangeColorRes> r = mResItemColorChange_Orvik;
  CDUser* user = User();
  if (!r || !user || !user->Inventory) return;
  CDInventoryUniqItemPtr item = user->Inventory->GetUniqItemByUniqueKey(r->dressroomItemId);
  if (item) {
    // The part comes from the answer and not from DyesPartA(), so a later change in the main
    // window cannot send the colour to the other part.
    if (r->dyeColorA) item->SetSkinColorIdA(r->colorId);
    else item->SetSkinColorIdB(r->colorId);
    if (user->Char && user->Char->IsEquipItem(*item))
      if (std::shared_ptr<CDEquipItem> worn = user->Char->GetEquipItem(*item)) {
        if (r->dyeColorA) worn->SetSkinColorIdA(r->colorId);
        else worn->SetSkinColorIdB(r->colorId);
      }
  }
  m_DyeTargetItem = item;
  if (const DBC_ColorListData* colour = DBC_ColorListData::GetData(r->colorId, false)) {
    CDDye* dye = CDDye::Get();
    if (dye) {
      dye->SetIsCustomColor(colour->CustomColorsCnt() > 0);
      dye->ResultColor = QmUtil::GetColorById(r->colorId, 0);
      dye->SetResultColorName(colour->Name());
    }
    if (QmUIWindowDyeResult* result = QmUIMode::WindowDyeResult())
      if (result->CustomColor) result->CustomColor->SetCustomColor(colour, false);
  }
  // Uses up one potion before the count is read below, so that test sees what is left.
  const CDInventory::ItemCountMap used{{r->dyeItemId, 1}};
  user->Inventory->UpdateUseItems(&used, nullptr);
  if (!m_DyeItem) return;
  // If that was the last potion the count is now 0 and the item popup is hidden; otherwise the
  // popup's count is refreshed.
  if (user->Inventory->GetStackItemCount(m_DyeItem->Item_ID()) < 1) {
    if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->ShowWindow(eQmWindowType::invenroty_popup_info, false);
  } else if (CDItemInfo* info = CDItemInfo::Get()) {
    info->UpdateItemSlotCount(m_DyeItem->Item_Count());
  }
}
