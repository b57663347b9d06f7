/*
 * Previews a potion's colours on the worn hair and clothes, writing only to the edit-mode try-on
 * character. Opening lists the colours. After the show, the worn pieces are equipped on the
 * try-on, and the shared context learns which parts the potion can dye. Picking a colour or
 * toggling a part runs the slot updates concerned, which put a colour id on the try-on piece, set
 * the swatches in the context and rebuild the model. The potion and its first colour must be set
 * before the window is shown, because painting starts right after the show. Hiding the window
 * clears the try-on and brings the room character back.
 */
#include "ui/windows/dress_room/qm_ui_window_dye_preview.h"

#include "characters/qm_character_facing.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_dress_room.h"
#include "context/character/cd_dye.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_dye_color_slot.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowDyePreview, QmUIWindow, RT_FIELD(m_scrollView), RT_FIELD(m_objMyCharHandler), RT_FIELD(m_alignSlot))
QM_UI_WINDOW_REGISTER(WindowDyePreview, Dye_Preview, QmUIWindowDyePreview)

#define QM_UI_DYE_PREVIEW_METHODS(X)                                                                   \
  X(OnButton_selectHair) X(OnButton_selectHiarAcc) X(OnButton_selectCloth01) X(OnButton_selectCloth02) \
  X(OnButton_turnLeftButton) X(OnButton_turnRightButton) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIDyePreviewMessages, QM_UI_DYE_PREVIEW_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DYE_PREVIEW_METHODS)

namespace {

using eEquip = QmDBChar::eEquip;

CDDyePreview* Ctx() { return CDDyePreview::Get(); }

// Null when there is no edit mode. The raw pointer shares no ownership, so callers use it at once
// and do not store it.
CDEditModeCharacterEquip* TryOn() {
  CDEditMode* mode = CDEditMode::Get();
  return mode ? mode->EditCharactrEquip.get() : nullptr;
}

// The row is checked before the colour is asked for, so an id without a row shows as white.
rt::Color ColourOr(int32_t id) {
  return DBC_ColorListData::GetData(id, false) ? QmUtil::GetColorById(id, 0) : rt::Color::White();
}

// True from one custom colour upwards, and false for an id without a row. A true result therefore
// also tells the caller that the row exists.
bool IsMulti(int32_t id) {
  const DBC_ColorListData* row = DBC_ColorListData::GetData(id, false);
  return row && row->CustomColorsCnt() > 0;
}

}  // namespace

QmUIWindowDyePreview::QmUIWindowDyePreview() { RT_MESSAGE_METHODS(QmUIDyePreviewMessages, QM_UI_DYE_PREVIEW_METHODS); }

// Null when there is no manager, no row for this window or an instance of another type, so callers
// test the result.
QmUIWindowDyePreview* QmUIWindowDyePreview::Current() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* row = mgr ? mgr->GetWindowData(eQmWindowType::Dye_Preview) : nullptr;
  return row ? dynamic_cast<QmUIWindowDyePreview*>(row->Inst()) : nullptr;
}

// An id without text still raises a notice, with an empty string.
void QmUIWindowDyePreview::Notice(int32_t messageId) {
  QmUiServices::Notice(QmString::Get(static_cast<Ref_MessageBox>(messageId)).value_or(std::string()));
}

// The potion and the list come before the show, because OnShowAfter reads m_dyeItemData and paints
// the first selected part with m_dyeSkinColorId.
void QmUIWindowDyePreview::ShowDyePreview(const DBC_ItemData* dbcDyeItem) {
  m_dyeItemData = dbcDyeItem;
  UpdateScrollView(dbcDyeItem);
  QmUIWindow::ShowWindow(this);
}

// Makes one slot record per colour id that has a row, in the potion's order, and skips ids without
// one. A null potion leaves the old list and chosen colour in place.
void QmUIWindowDyePreview::UpdateScrollView(const DBC_ItemData* row) {
  if (!row) return;
  QmUILayoutScrollView::Records records;
  bool first = true;
  for (int32_t id : row->DyeColorIdListArray) {
    const DBC_ColorListData* colour = DBC_ColorListData::GetData(id, false);
    // Written straight to the field, not through SetdyeSkinColorId, because that would repaint
    // parts and the painting belongs to OnShowAfter.
    if (first && colour) m_dyeSkinColorId = id;
    if (colour) {
      auto data = std::make_shared<QmUILayoutDyeColorSlot::ItemSlotData>(colour);
      data->SetSlotSelect(first);
      records.push_back(data);
    }
    first = false;
  }
  if (m_scrollView) m_scrollView->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
}

void QmUIWindowDyePreview::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A colour row: its tooltip, then the colour on the shown dye window and on this preview.
  ListenWhileShown(QmUILayoutDyeColorSlot::OnColorTooltip().Connect(
      [](const Quenmar::GameData::DBC_ColorListData* color, rt::Vector3 pos, rt::Transform* target) {
        if (QmUIWindowTooltipDyeColor* w = QmUIMode::WindowTooltipDyeColor()) w->ShowTooltip(color, pos, target, true);
      }));
  ListenWhileShown(QmUILayoutDyeColorSlot::OnColorPicked().Connect([this](int32_t colorId) {
    // The pick carries just a colour id and no target window, so each window takes it only while
    // shown. Both can take the same pick.
    if (QmUIWindowDyeMain* dye = QmUIWindowDyeMain::Current(); dye && dye->IsShowWindow()) dye->SetDyeSkinColorID(colorId);
    if (IsShowWindow()) SetdyeSkinColorId(colorId);
  }));
}

// The order matters here: the try-on is filled from the character, the worn pieces are equipped on
// it, the dyeable flags are set, one part is selected, and the slots are painted last because they
// read all of these.
void QmUIWindowDyePreview::OnShowAfter() {
  CDDyePreview* ctx = Ctx();
  // Aliasing an empty shared_ptr gives a handle that points at the context without owning it, so
  // dropping the handle deletes nothing.
  if (ctx) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), ctx));
  // Done before the early returns below, and OnHideAfter undoes it whichever way this method
  // ended.
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(false);
  CDUser* user = ClientData::MyUser();
  CDEditModeCharacterEquip* tryOn = TryOn();
  if (!user || !user->Char || !tryOn || !ctx) return;
  if (m_objMyCharHandler) m_objMyCharHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(user->Char));
  tryOn->Init(*user->Char);
  const DBC_ItemData* potion = m_dyeItemData;
  if (!potion) return;
  ctx->SetDyeItemName(potion->Name());
  ctx->SetDyeSkinItem(potion);
  m_hairEquipItem = user->Char->GetSkinEquipItem(eEquip::Hair);
  // Two pointers are kept for each piece: the worn one, from which the part's own colours are
  // read, and the try-on one, which receives the preview colours. The clothes work the same way.
  m_dyeHairItem = m_hairEquipItem ? tryOn->ItemEquip(m_hairEquipItem.get(), eEquip::Max) : nullptr;
  m_clothEquipItem = user->Char->GetSkinEquipItem(eEquip::Clothes);
  m_dyeClothItem = m_clothEquipItem ? tryOn->ItemEquip(m_clothEquipItem.get(), eEquip::Max) : nullptr;
  const DBC_ItemData* hair = m_hairEquipItem ? m_hairEquipItem->ItemData() : nullptr;
  const DBC_ItemData* cloth = m_clothEquipItem ? m_clothEquipItem->ItemData() : nullptr;
  // A part is dyeable when the potion suits the kind of item and the item's row allows that part.
  // For example, a hair potion on hair that allows only part B gives false for the hair and true
  // for the accessory, so the accessory starts selected.
  ctx->SetIsDyeingHair(potion->IsDyeingHair() && hair && hair->IsSkinColorA());
  ctx->SetIsDyeingHairAcc(potion->IsDyeingHair() && hair && hair->IsSkinColorB());
  ctx->SetIsDyeingCloth_01(potion->IsDyeingCloth() && cloth && cloth->IsSkinColorA());
  ctx->SetIsDyeingCloth_02(potion->IsDyeingCloth() && cloth && cloth->IsSkinColorB());
  if (!ctx->IsDyeingHair() && !ctx->IsDyeingCloth_01() && !ctx->IsDyeingCloth_02()) Notice(kNoticeNothingToDye);
  // One part starts selected: the first that can be dyed.
  const bool hairOn = ctx->IsDyeingHair();
  // Each later part needs the earlier ones to be off, so at most one starts selected. With the
  // hair and accessory not dyeable and both clothes parts dyeable, cloth1On is true and cloth2On
  // false.
  const bool accOn = !hairOn && ctx->IsDyeingHairAcc();
  const bool cloth1On = !hairOn && !accOn && ctx->IsDyeingCloth_01();
  const bool cloth2On = !hairOn && !accOn && !cloth1On && ctx->IsDyeingCloth_02();
  ctx->SetIsSelectHair(hairOn);
  ctx->SetIsSelectHairAcc(accOn);
  ctx->SetIsSelectCloth_01(cloth1On);
  ctx->SetIsSelectCloth_02(cloth2On);
  // These three run even for parts that cannot be dyed, so that their swatches show the piece's
  // own colour or white. The accessory is painted only when it is dyeable.
  UpdateHairSlot();
  UpdateCloth01Slot();
  UpdateCloth02Slot();
  if (ctx->IsDyeingHairAcc()) UpdateHairAccSlot();
  if (m_alignSlot) m_alignSlot->ReAlign();
}

void QmUIWindowDyePreview::OnHideAfter() {
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(true);
  if (CDEditModeCharacterEquip* tryOn = TryOn()) tryOn->Clear();
}

// The colour is stored even if no part is selected, so a part toggled on later takes it. Parts
// that are not both dyeable and selected are not repainted.
void QmUIWindowDyePreview::SetdyeSkinColorId(int32_t value) {
  m_dyeSkinColorId = value;
  CDDyePreview* ctx = Ctx();
  if (!ctx) return;
  if (ctx->IsDyeingHair() && ctx->IsSelectHair()) UpdateHairSlot();
  if (ctx->IsDyeingCloth_01() && ctx->IsSelectCloth_01()) UpdateCloth01Slot();
  if (ctx->IsDyeingCloth_02() && ctx->IsSelectCloth_02()) UpdateCloth02Slot();
  if (ctx->IsDyeingHairAcc() && ctx->IsSelectHairAcc()) UpdateHairAccSlot();
}

// An own id of 0 means the worn item has no colour of its own, and the item row's colour is used.
// With chosen false, an own id of 0 and a row id of 12 the result is 12; with an own id of 30 it
// is 30. Without a worn item or a row it is 0.
int32_t QmUIWindowDyePreview::PartColorId(const std::shared_ptr<CDEquipItem>& worn, bool partA, bool chosen) const {
  if (chosen) return m_dyeSkinColorId;
  if (!worn) return 0;
  const int32_t own = partA ? worn->SkinColorIdA() : worn->SkinColorIdB();
  if (own != 0) return own;
  const DBC_ItemData* row = worn->ItemData();
  return row ? (partA ? row->SkinColorAId() : row->SkinColorBId()) : 0;
}

// Paints part A of the hair. Without worn hair both swatches go white, the selection is dropped
// and the model is not rebuilt.
void QmUIWindowDyePreview::UpdateHairSlot() {
  CDDyePreview* ctx = Ctx();
  if (!ctx) return;
  if (!m_hairEquipItem) {
    ctx->HairColor01 = ctx->HairColor02 = rt::Color::White();
    ctx->SetIsSelectHair(false);
    return;
  }
  if (m_dyeHairItem) {
    const int32_t id = PartColorId(m_hairEquipItem, true, ctx->IsSelectHair() && ctx->IsDyeingHair());
    // The id goes onto the try-on piece as well as into the swatches, so the rebuilt model and the
    // swatches follow the same colour.
    m_dyeHairItem->SetSkinColorIdA(id);
    const DBC_ColorListData* row = DBC_ColorListData::GetData(id, false);
    if (row && row->CustomColorsCnt() > 0) {
      rt::Color a = rt::Color::White(), b = rt::Color::White();
      QmUtil::SetCustomColorByIdx(row, 0, a);
      QmUtil::SetCustomColorByIdx(row, 1, b);
      ctx->HairColor01 = a;
      ctx->HairColor02 = b;
      // One custom colour takes this branch but is not two-tone; two or more are.
      ctx->SetIsTwoToneHair(row->CustomColorsCnt() > 1);
    } else {
      ctx->SetIsTwoToneHair(false);
      ctx->HairColor01 = ctx->HairColor02 = ColourOr(id);
    }
  }
  UpdateCharEquipItem();
}

// The accessory is part B of the hair item, so it shares the try-on piece with UpdateHairSlot, and
// neither method overwrites the other's id.
void QmUIWindowDyePreview::UpdateHairAccSlot() {
  CDDyePreview* ctx = Ctx();
  if (!ctx || !m_hairEquipItem) return;
  if (m_dyeHairItem) {
    // A multi-colour colour never goes on the hair accessory.
    const bool chosen = ctx->IsSelectHairAcc() && ctx->IsDyeingHairAcc() &&
                        DBC_ColorListData::GetData(m_dyeSkinColorId, false) && !IsMulti(m_dyeSkinColorId);
    // If a multi-colour row is picked while the accessory is selected, chosen is false: the
    // selection stays on, but the accessory shows its own part B colour.
    const int32_t id = PartColorId(m_hairEquipItem, false, chosen);
    m_dyeHairItem->SetSkinColorIdB(id);
    if (!IsMulti(id)) {
      ctx->HairAccColor = ColourOr(id);
    } else {
      rt::Color a = rt::Color::White();
      // The accessory's own colour can itself be multi-colour. It has a single swatch, so entry 0
      // stands for it. IsMulti has already shown that the row exists.
      QmUtil::SetCustomColorByIdx(DBC_ColorListData::GetData(id, false), 0, a);
      ctx->HairAccColor = a;
    }
  }
  UpdateCharEquipItem();
}

// Paints part A of the clothes. Clothes have one swatch per part, so the colour comes from
// ColourOr with no two-tone case.
void QmUIWindowDyePreview::UpdateCloth01Slot() {
  CDDyePreview* ctx = Ctx();
  if (!ctx) return;
  if (!m_clothEquipItem) {
    ctx->Cloth01Color = rt::Color::White();
    ctx->SetIsSelectCloth_01(false);
    return;
  }
  if (m_dyeClothItem) {
    const int32_t id = PartColorId(m_clothEquipItem, true, ctx->IsSelectCloth_01() && ctx->IsDyeingCloth_01());
    m_dyeClothItem->SetSkinColorIdA(id);
    ctx->Cloth01Color = ColourOr(id);
  }
  UpdateCharEquipItem();
}

// Writes part B of the same try-on piece as UpdateCloth01Slot, so both parts can carry different
// colours at once.
void QmUIWindowDyePreview::UpdateCloth02Slot() {
  CDDyePreview* ctx = Ctx();
  if (!ctx) return;
  if (!m_clothEquipItem) {
    ctx->Cloth02Color = rt::Color::White();
    ctx->SetIsSelectCloth_02(false);
    return;
  }
  if (m_dyeClothItem) {
    const int32_t id = PartColorId(m_clothEquipItem, false, ctx->IsSelectCloth_02() && ctx->IsDyeingCloth_02());
    m_dyeClothItem->SetSkinColorIdB(id);
    ctx->Cloth02Color = ColourOr(id);
  }
  UpdateCharEquipItem();
}

// Rebuilds the model from the whole try-on character, so changing one part keeps the preview
// colours of the others. It runs once per slot update, up to four times during one opening.
void QmUIWindowDyePreview::UpdateCharEquipItem() {
  CDEditMode* mode = CDEditMode::Get();
  if (m_objMyCharHandler && mode && mode->EditCharactrEquip)
    m_objMyCharHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(mode->EditCharactrEquip));
  EventExecuteUpdateInfo();
}

// Toggling off is also a repaint: UpdateHairSlot then finds the part unselected and gives it back
// its own colour.
void QmUIWindowDyePreview::OnButton_selectHair() {
  CDDyePreview* ctx = Ctx();
  if (!ctx || !ctx->IsDyeingHair()) return Notice(kNoticePartRefused);
  ctx->SetIsSelectHair(!ctx->IsSelectHair());
  UpdateHairSlot();
}

void QmUIWindowDyePreview::OnButton_selectHiarAcc() {
  CDDyePreview* ctx = Ctx();
  const DBC_ColorListData* colour = DBC_ColorListData::GetData(m_dyeSkinColorId, false);
  // Refused before the toggle, so the selection does not change. A chosen id without a row is not
  // refused here; UpdateHairAccSlot then falls back to the accessory's own colour.
  if (!ctx || !ctx->IsDyeingHairAcc() || (colour && colour->CustomColorsCnt() >= 2)) return Notice(kNoticePartRefused);
  ctx->SetIsSelectHairAcc(!ctx->IsSelectHairAcc());
  UpdateHairAccSlot();
}

// The toggles are independent: selecting this part leaves the others selected, so one colour can
// be previewed on several parts together.
void QmUIWindowDyePreview::OnButton_selectCloth01() {
  CDDyePreview* ctx = Ctx();
  if (!ctx || !ctx->IsDyeingCloth_01()) return Notice(kNoticePartRefused);
  ctx->SetIsSelectCloth_01(!ctx->IsSelectCloth_01());
  UpdateCloth01Slot();
}

void QmUIWindowDyePreview::OnButton_selectCloth02() {
  CDDyePreview* ctx = Ctx();
  if (!ctx || !ctx->IsDyeingCloth_02()) return Notice(kNoticePartRefused);
  ctx->SetIsSelectCloth_02(!ctx->IsSelectCloth_02());
  UpdateCloth02Slot();
}

QmObjectChar* QmUIWindowDyePreview::Character() { return m_objMyCharHandler ? m_objMyCharHandler->CharObj() : nullptr; }

void QmUIWindowDyePreview::Rotate(bool clockwise) {
  QmTurnCharacter(Character(), clockwise);
}
