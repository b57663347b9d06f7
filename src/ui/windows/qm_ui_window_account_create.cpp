/*
 * Runs the account creation screen by editing one shared look record in place: the star tree
 * first, then the nickname and the avatar's parts. Tree taps end in ApplyTreeLook and part choices
 * in ApplyAvatarLook, which show the record again on both the editing view and the completion
 * view. Part choices come from lists filtered by the current body, so a change of body refills
 * them before they are used again. The nickname is checked locally, then stored in the record, and
 * the record is handed to the request code before the name check is sent. Each showing resets the
 * look, the facing and the lists, and hiding stops a running tree change and drops the rows.
 */
#include "ui/windows/qm_ui_window_account_create.h"

#include <utility>

#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_account_create.h"
#include "foundation/text/qm_unicode.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_character_facing.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "network/qm_net_random.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "gamedata/tables/ref_message_box.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_request.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

// These are the described fields. The part lists, the slot layout and the facing are left out
// because the code fills them while the window runs.
RT_RECORD(QmUIWindowAccountCreate, QmUIWindow, RT_FIELD(SubState), RT_FIELD(InputNickName),
          RT_FIELD(CharHandler), RT_FIELD(CharHandlerComplete), RT_FIELD(TreeHandler),
          RT_FIELD(TreeHandlerComplete), RT_FIELD(TreeChangeEffect),
          RT_FIELD(TreeChangeWaitSeconds), RT_FIELD(m_unicodeValidOption))
QM_UI_WINDOW_REGISTER(WindowAccountCreate, Account_Create, QmUIWindowAccountCreate)

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

// One list feeds the message names, their registration and the binding in the constructor, so a
// new template handler has to be added here to be reachable by name. OnClickPartRow is absent
// because the layout's event callback calls it directly.
#define QM_UI_ACCOUNT_CREATE_METHODS(X) X(OnClickTreeSelectComplete) X(OnClickCreateComplete) X(OnClickObjectSelect) \
  X(OnClickCharRotCW) X(OnClickCharRotCCW) X(OnClickTreeRed) X(OnClickTreeYellow)             \
  X(OnClickTreeBlue) X(OnClickTreeGreen) X(OnClickRandomSelect) X(OnClickItemPartBodyType)    \
  X(OnClickItemPartBodyColor) X(OnClickItemPartFaceSkin) X(OnClickItemPartHairColor)          \
  X(OnClickItemPartClothesSkin)
RT_MESSAGE_NAMES(QmUIAccountCreateMessages, QM_UI_ACCOUNT_CREATE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ACCOUNT_CREATE_METHODS)

QmUIWindowAccountCreate::QmUIWindowAccountCreate() {
  RT_MESSAGE_METHODS(QmUIAccountCreateMessages, QM_UI_ACCOUNT_CREATE_METHODS);
}

// Edits go straight into the shared record. There is no draft to commit, so whatever was set last
// is what the views show.
CDAccountCreate& QmUIWindowAccountCreate::Look() const { return *CDAccountCreate::Get(); }

// Prepares the part list from the template's own row. Components already on the template are kept
// and missing ones are added; without the list or the row, CharacterEditSlotLayout stays null and
// the later list methods return early.
void QmUIWindowAccountCreate::OnAwakeUI() {
  if (TreeChangeEffect) TreeChangeEffect->SetActive(false);
  rt::GameObject* list = GetGameObject()->FindChild("InputName");
  list = list ? list->FindChild("PartList") : nullptr;
  rt::GameObject* row = list ? list->FindChild("Row") : nullptr;
  if (!list || !row) return;
  auto* slot = row->GetComponent<QmUILayoutCharPartSlot>();
  if (!slot) slot = row->AddComponent<QmUILayoutCharPartSlot>();
  CharacterEditSlotLayout = list->GetComponent<QmUILayoutScrollView>();
  if (!CharacterEditSlotLayout) {
    CharacterEditSlotLayout = list->AddComponent<QmUILayoutScrollView>();
    // Two choices to a line applies just to a scroll view added here; one that came with the
    // template keeps its own setting.
    CharacterEditSlotLayout->AutoLayoutItemCountForLine = 2;
  }
  if (CharacterEditSlotLayout->m_LayoutBasePrefab.empty())
    CharacterEditSlotLayout->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  CharacterEditSlotLayout->InitBasePrefab(true);
  rt::Ref<QmUIWindowAccountCreate> self(this);
  CharacterEditSlotLayout->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
    // The reference is tested before use, and layout events other than a row click are ignored.
    if (!self || e != eQmLayoutEvent::ClickDrawItem) return;
    if (auto* row = dynamic_cast<QmUILayoutCharPartSlot*>(drawItem)) self->OnClickPartRow(row);
  });
}

const Quenmar::GameData::DBC_CharPartData* QmUIWindowAccountCreate::GetCurrentPartData(int32_t partType) const {
  return Quenmar::GameData::DBC_CharPartData::GetData(CurrentPartId(partType), false);
}

// Makes one data object per id, each pointing back to this window as its slot owner. The layout
// receives the address of m_slotDatas, which is a member and so outlives this call.
void QmUIWindowAccountCreate::RebuildPartRows(const std::vector<int32_t>& ids) {
  if (!CharacterEditSlotLayout) return;
  m_slotDatas.clear();
  for (int32_t id : ids) m_slotDatas.push_back(std::make_shared<QmUILayoutCharPartSlot::SlotData>(id, this));
  CharacterEditSlotLayout->ClearLayout(false);
  CharacterEditSlotLayout->AutoSettingLayout(false, static_cast<int>(m_slotDatas.size()), &m_slotDatas);
}

void QmUIWindowAccountCreate::UpdateVisibleSlots(bool isSpawn) {
  if (!CharacterEditSlotLayout) return;
  for (QmUILayoutCharPartSlot* row : CharacterEditSlotLayout->FindDrawItems<QmUILayoutCharPartSlot>(true, false))
    row->UpdateSlotInfo(isSpawn);
}

void QmUIWindowAccountCreate::OnClickPartRow(QmUILayoutCharPartSlot* row) {
  auto data = row ? row->GetDrawData<QmUILayoutCharPartSlot::SlotData>() : nullptr;
  if (!data || !data->CharPartData()) return;
  // The selection is stored first, so that the rows refreshed next are compared with the new id in
  // IsSelectedSlot.
  SelectPartItem(data->CharPartData()->CharPartId(), row->GetGameObject()->GetTransform());
  UpdateVisibleSlots(false);
}

void QmUIWindowAccountCreate::OnShowAfter() {
  // A fresh look for every showing: the default tree and the preset parts.
  Look().InitParts();
  Look().SetNickName(std::string());
  Look().SetStarTreeID(kDefaultStarTree);
  // The facing has to be reset before SelectPartType below, because ApplyAvatarLook turns the new
  // body by m_facing.
  m_facing = {};
  ApplyTreeLook();
  ShowTreeNames();
  // Rearms the creation log, which is written once per showing.
  m_sendLog = false;
  // The lists must be filled before SelectPartType, which builds the rows from them.
  UpdateCharEditItemList();
  // Forced because CurListCharPartType may still be 6 from an earlier showing, and an unforced
  // call would then return without building rows or dressing the avatar.
  SelectPartType(kOpeningPartType, true);
  if (SubState) SubState->SetState("CreateAccount_SelectStar", true);
}

void QmUIWindowAccountCreate::OnHideBefore() {
  // Ends a tree change that is still waiting, so it can't touch the trees after the window has
  // gone.
  StopAllRoutines();
  if (CharacterEditSlotLayout) CharacterEditSlotLayout->ClearLayout(false);
  m_slotDatas.clear();
}

void QmUIWindowAccountCreate::OnUpdateUI() {
  // Tests length alone: "a b" sets this flag, yet CheckNickName still refuses it for its space.
  m_validNickName = InputNickName && rt::ToUtf16(InputNickName->value()).size() > 1;
}

std::string QmUIWindowAccountCreate::TreeLookAnimation() const {
  // With 3099, no tree chosen yet, the result is "farm_stand01"; a picked tree such as 3001 gives
  // "farm_selecting03".
  return Look().StarTreeID() == kDefaultStarTree ? "farm_stand01" : "farm_selecting03";
}

namespace {
constexpr int32_t kAutoPlay = 3;  // the animation control picks the variant itself
QmObjectHandler* HandlerOn(const rt::Ref<rt::GameObject>& go) { return go ? go->GetComponent<QmObjectHandler>() : nullptr; }
}  // namespace

// Shows the record's tree in both views, skipping a view without a handler. The record must
// already hold the new id, since the model and the animation are both derived from it.
void QmUIWindowAccountCreate::ApplyTreeLook() {
  for (const rt::Ref<rt::GameObject>* go : {&TreeHandler, &TreeHandlerComplete}) {
    QmObjectHandler* tree = HandlerOn(*go);
    if (!tree) continue;
    if (tree->DisplayType != QmObjectHandler::eDisplay::FieldObject) tree->SetDisplayType(QmObjectHandler::eDisplay::FieldObject);
    tree->SpawnFieldObjectInUI(Look().StarTreeID(), 0, std::nullopt);
    tree->SettingStartAnimInfo(TreeLookAnimation(), {}, kAutoPlay, false, {});
  }
}

void QmUIWindowAccountCreate::ShowTreeNames() {
  static constexpr std::pair<const char*, int32_t> kButtons[] = {{"SelectStar/TreeRed/Label", kTreeRed},
                                                                 {"SelectStar/TreeYellow/Label", kTreeYellow},
                                                                 {"SelectStar/TreeBlue/Label", kTreeBlue},
                                                                 {"SelectStar/TreeGreen/Label", kTreeGreen}};
  // A button whose label or item data isn't found keeps the text it has.
  for (const auto& [path, treeId] : kButtons) {
    rt::GameObject* go = GetGameObject()->FindChild(path);
    auto* label = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    const DBC_ItemData* tree = DBC_ItemData::GetData(treeId, false);
    if (label && tree) label->SetText(std::string(tree->Name()));
  }
}

void QmUIWindowAccountCreate::OnClickObjectSelect() {
  const std::string touch = Look().StarTreeID() == kDefaultStarTree ? "farm_selecting01" : "farm_selecting03";
  for (const rt::Ref<rt::GameObject>* go : {&TreeHandler, &TreeHandlerComplete})
    if (QmObjectHandler* tree = HandlerOn(*go); tree && tree->FieldObj())
      tree->SettingStartAnimInfo(touch, {}, kAutoPlay, true, {});
  if (QmObjectHandler* avatar = HandlerOn(CharHandlerComplete); avatar && avatar->CharObj())
    avatar->SettingStartAnimInfo("touch_tree", {}, kAutoPlay, true, {});
}

void QmUIWindowAccountCreate::TreeChange(int32_t treeID) {
  // Tapping the tree already chosen plays no effect and just applies its look again.
  if (treeID != Look().StarTreeID()) {
    if (TreeChangeEffect && TreeChangeWaitSeconds > 0) {
      // A quick second tap drops the first change during its wait, so the earlier routine can't
      // switch off the effect that now belongs to the later one.
      StopAllRoutines();
      StartRoutine(TreeChangeRoutine(treeID));
      return;
    }
    Look().SetStarTreeID(treeID);
  }
  ApplyTreeLook();
}

rt::Routine QmUIWindowAccountCreate::TreeChangeRoutine(int32_t treeID) {
  // The record changes before the wait while the model changes after it, so a confirmation during
  // the effect already names the new tree.
  Look().SetStarTreeID(treeID);
  // Switched off and on so that the effect starts over even if an interrupted change left it
  // active.
  TreeChangeEffect->SetActive(false);
  TreeChangeEffect->SetActive(true);
  rt::WaitForSeconds wait{TreeChangeWaitSeconds};
  co_await wait;
  // The effect covers the change only: the new tree shows clear.
  if (TreeChangeEffect) TreeChangeEffect->SetActive(false);
  ApplyTreeLook();
}

void QmUIWindowAccountCreate::OnClickTreeSelectComplete() {
  const DBC_ItemData* tree = DBC_ItemData::GetData(Look().StarTreeID(), false);
  if (!tree) return;
  rt::Ref<QmUIWindowAccountCreate> self(this);
  QmString::MsgBox(
      Ref_MessageBox::Make_Account_Confirm_Tree,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The answer comes later, so the window and its SubState are tested again; anything but a
        // yes leaves the player at the tree choice.
        QmUIWindowAccountCreate* w = self.Get();
        if (!w || answer != QmMsgBoxAnswer::OkYes || !w->SubState) return;
        // Confirming the tree again within the same showing doesn't write a second log entry.
        if (!w->m_sendLog) {
          w->m_sendLog = true;
          if (QmPlatformMgr* mgr = QmPlatformMgr::Get())
            mgr->Write_ActionLog(eActionLog::CharacterCreation, {}, {}, {});
        }
        w->SubState->SetState("CreateAccount_InputName", false);
      },
      {tree->Name()});
}

int32_t QmUIWindowAccountCreate::CheckNickName(const std::string& text, int32_t validOption) {
  const std::u16string units = rt::ToUtf16(text);
  // Blank is tested before the letters, so "a b" gets the blank message even if the option would
  // refuse the space as a letter too.
  if (units.empty() || units.find(u' ') != std::u16string::npos)
    return static_cast<int32_t>(Ref_MessageBox::Make_Account_Failed_Nick_Blank);
  const QmUnicode* unicode = QmUnicode::Get();
  // Length is counted in UTF-16 units and needs at least two: "A" fails with the letter message,
  // while one character outside the basic plane counts as two units, each tested by itself.
  bool valid = units.size() > 1;
  for (char16_t unit : units)
    if (!unicode->isValidUnicodeWithOption(static_cast<eUnicodeValidOption>(validOption), unit)) valid = false;
  return valid ? 0 : static_cast<int32_t>(Ref_MessageBox::Make_Account_Failed_Nick_Letter);
}

void QmUIWindowAccountCreate::OnClickCreateComplete() {
  const std::string text = InputNickName ? InputNickName->value() : std::string();
  // A refused name returns before the record or the request is touched.
  const int32_t refused = CheckNickName(text, m_unicodeValidOption);
  if (refused != 0) {
    QmString::MsgBox(static_cast<Ref_MessageBox>(refused));
    return;
  }
  Look().SetNickName(text);
  // The check's answer confirms and creates the account with this look.
  QmRequest::PendingAccountCreate = &Look();
  // The pending look is set before the request goes out, so the answer finds it. It is the address
  // of the live record, not a copy.
  QmRequest::Do_CheckNickName(text);
}

QmObjectChar* QmUIWindowAccountCreate::EditedBody() const {
  QmObjectHandler* handler = HandlerOn(CharHandler);
  return handler ? handler->CharObj() : nullptr;
}

void QmUIWindowAccountCreate::Turn(bool clockwise) {
  QmObjectChar* body = EditedBody();
  if (!body) return;
  // Facing stores back while QmStepFacing works with front, so the flag is inverted on the way in
  // and again on the way out.
  bool front = !m_facing.back;
  QmStepFacing(m_facing.left, front, clockwise);
  m_facing.back = !front;
  QmSetFacing(body, m_facing.left, front);
}

// ---- The look's parts ----

namespace {

using Quenmar::GameData::DBC_CharData;
using Quenmar::GameData::DBC_CharPartData;
using Quenmar::GameData::Type_CharPartType;

// The five types that have a list of choices. Types 0 and 1 can be read through CurrentPartId, but
// SetPartId ignores them; here they change with the body's defaults.
constexpr int32_t kHairColor = 2, kClothesSkin = 3, kBodyColor = 4, kFaceSkin = 5, kBodyType = 6;

}  // namespace

const std::vector<int32_t>* QmUIWindowAccountCreate::PartList(int32_t type) const {
  // Casting away const selects the other overload instead of calling this one again. That overload
  // only returns a member's address, so nothing is modified.
  return const_cast<QmUIWindowAccountCreate*>(this)->PartList(type);
}

std::vector<int32_t>* QmUIWindowAccountCreate::PartList(int32_t type) {
  switch (type) {
    case kHairColor: return &CharPartHairColorList;
    case kClothesSkin: return &CharPartClothesSkinList;
    case kBodyColor: return &CharPartBodyColorList;
    case kFaceSkin: return &CharPartFaceSkinList;
    case kBodyType: return &CharPartBodyTypeList;
    default: return nullptr;
  }
}

int32_t QmUIWindowAccountCreate::CurrentPartId(int32_t type) const {
  switch (type) {
    case 0: return Look().EyeColorDataID();
    case 1: return Look().HairSkinDataID();
    case kHairColor: return Look().HairColorDataID();
    case kClothesSkin: return Look().ClothSkinDataID();
    case kBodyColor: return Look().BodyColorDataID();
    case kFaceSkin: return Look().FaceSkinDataID();
    // A body type's part id is also the character id, which is why SelectPartItem can look up the
    // body's data by the same number.
    case kBodyType: return Look().Char_ID();
    default: return 0;
  }
}

void QmUIWindowAccountCreate::SetPartId(int32_t type, int32_t id) {
  switch (type) {
    case kHairColor: Look().SetHairColorDataID(id); break;
    case kClothesSkin: Look().SetClothSkinDataID(id); break;
    case kBodyColor: Look().SetBodyColorDataID(id); break;
    case kFaceSkin: Look().SetFaceSkinDataID(id); break;
    case kBodyType: Look().SetChar_ID(id); break;
    default: break;
  }
}

void QmUIWindowAccountCreate::UpdateCharEditItemList() {
  Look().SettingPresetEquipItem();
  // These five types are exactly those PartList answers, so its result needs no test here.
  for (int32_t type : {kHairColor, kClothesSkin, kBodyColor, kFaceSkin, kBodyType})
    PartList(type)->clear();
  const auto* rows = DBC_CharPartData::GetAll();
  if (!rows) return;
  for (const DBC_CharPartData* row : *rows) {
    if (!row || !row->IsCreate()) continue;
    const int32_t type = static_cast<int32_t>(row->CharPartType);
    // Parts must fit the current body: with Char_ID 2, a hair colour row that requires body 1 is
    // skipped, while body type rows stay whatever body is worn.
    if (type != kBodyType && static_cast<int32_t>(row->ReqBodyType) != Look().Char_ID()) continue;
    // Rows of types without a list, such as eye colour 0, are dropped here.
    if (std::vector<int32_t>* list = PartList(type)) list->push_back(row->CharPartId());
  }
}

void QmUIWindowAccountCreate::SelectPartType(int32_t type, bool force) {
  if (type == CurListCharPartType && !force) return;
  CurListCharPartType = type;
  // The selection starts at what the look wears now, so the marked row matches the avatar when
  // another part type is opened.
  nSelectCharPartId = CurrentPartId(type);
  if (const std::vector<int32_t>* list = PartList(type)) RebuildPartRows(*list);
  ApplyAvatarLook();
}

void QmUIWindowAccountCreate::SelectPartItem(int32_t charPartId, rt::Transform* target) {
  const DBC_CharPartData* row = DBC_CharPartData::GetData(charPartId, false);
  if (!row) return;
  nSelectCharPartId = charPartId;
  const int32_t type = static_cast<int32_t>(row->CharPartType);
  // A type without a list changes nothing on the avatar, though its name still shows in the
  // tooltip.
  if (PartList(type)) {
    // The record takes the id before the lists are refilled below, because the filter there
    // compares each row with the new Char_ID.
    SetPartId(type, charPartId);
    if (type == kBodyType) {
      // A new body brings its own default parts.
      if (const DBC_CharData* body = DBC_CharData::GetData(charPartId, false)) {
        Look().SetEyeColorDataID(body->DefaultEyeColorPartId());
        Look().SetHairSkinDataID(body->DefaultHairSkinPartId());
        Look().SetHairColorDataID(body->DefaultHairColorPartId());
        Look().SetClothSkinDataID(body->DefaultClothSkinPartId());
        Look().SetBodyColorDataID(body->DefaultBodyColorPartId());
        Look().SetFaceSkinDataID(body->DefaultFaceSkinPartId());
        // The other types' lists must now match the new body. The visible rows aren't rebuilt
        // here; SelectPartType reads the new lists when a type is next opened.
        UpdateCharEditItemList();
      }
    }
    ApplyAvatarLook();
  }
  if (QmUIGlobalWindowMgr::IsInstancing()) {
    if (QmUIWindowTooltipString* tooltip = QmUIMode::WindowTooltipString())
      tooltip->ShowTooltip(std::string(row->Name()), target ? target->Position() : rt::Vector3{}, target,
                           rt::ui::UIWidget::Pivot::Center, true, false);
  }
}

void QmUIWindowAccountCreate::OnClickRandomSelect() {
  // The body type stays; the colours, face, hair colour and clothes are drawn at random.
  for (int32_t type : {kBodyColor, kFaceSkin, kHairColor, kClothesSkin}) {
    const std::vector<int32_t>& list = *PartList(type);
    // With nothing to draw from, that part stays as it is.
    if (list.empty()) continue;
    SetPartId(type, list[static_cast<size_t>(Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(list.size())))]);
  }
  // Forced because the part type hasn't changed. This picks up the newly drawn id as the
  // selection, rebuilds the rows and dresses the avatars once for all four draws.
  SelectPartType(CurListCharPartType, true);
}

// Dresses both avatars from the record, so it has to follow the last change to it. The shared
// pointer made here has an empty owner: it only points at the record and never deletes it. Only
// the edited avatar is turned afterwards.
void QmUIWindowAccountCreate::ApplyAvatarLook() {
  IQmCharacterHandlers& handlers = CharacterHandlersSeam().Get();
  // The body wears the record's parts and colours as they are now (a snapshot per change).
  const QmCharLookOfChar look(std::shared_ptr<CDChar>(std::shared_ptr<void>(), &Look()));
  for (const rt::Ref<rt::GameObject>& handler : {CharHandler, CharHandlerComplete})
    if (handler) handlers.InitCustomObject(handler.Get(), look, "stand01");
  // A rebuilt body keeps the facing the player turned it to.
  QmSetFacing(EditedBody(), m_facing.left, !m_facing.back);
}
