/*
 * Fills one window for three kinds of item, chosen by the row's item type and, for placed items,
 * by its place type. ShowPreviewWindow stores the row in dbcItemData, picks the sub-state and
 * shows the window; the show then calls back through OnShowAfter into SettingPreviewWindow, which
 * reads that stored row. Clothes go to m_CharacterObjectHandler, models to m_ObjectHandler through
 * SetSprite, and skins straight to the floor or wall sprite. The rotate buttons act on whatever
 * character the character handler holds at that moment.
 */
#include "ui/windows/dress_room/qm_ui_window_item_preview.h"

#include "characters/qm_character_facing.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowItemPreview, QmUIWindow, RT_FIELD(SubStatePreview), RT_FIELD(m_ObjectHandler),
          RT_FIELD(m_CharacterObjectHandler), RT_FIELD(m_ItemIconSprite), RT_FIELD(m_ItemNameLabel),
          RT_FIELD(m_FloorObject), RT_FIELD(m_WallObject), RT_FIELD(m_FloorSprite), RT_FIELD(m_WallSprite))
QM_UI_WINDOW_REGISTER(WindowItemPreview, Inventory_Info_Preview, QmUIWindowItemPreview)

#define QM_UI_ITEM_PREVIEW_METHODS(X) X(SettingPreviewWindow) X(OnClickCharRotCW) X(OnClickCharRotCCW) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIItemPreviewMessages, QM_UI_ITEM_PREVIEW_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ITEM_PREVIEW_METHODS)

QmUIWindowItemPreview::QmUIWindowItemPreview() { RT_MESSAGE_METHODS(QmUIItemPreviewMessages, QM_UI_ITEM_PREVIEW_METHODS); }

// The row has to be stored before ShowWindow, because the fill step takes it from dbcItemData and
// not from an argument. Both skin samples are switched off first, so a wall shown for the last
// item does not stay behind a chair shown next. A null row or another item type sets no sub-state
// here, yet the window is still shown.
void QmUIWindowItemPreview::ShowPreviewWindow(const DBC_ItemData* row) {
  if (m_FloorObject) m_FloorObject->SetActive(false);
  if (m_WallObject) m_WallObject->SetActive(false);
  dbcItemData = row;
  if (row && row->ItemType == Ref_ItemType::CLOTHITEM) SetCustomSubState("Inventory_Avatar_preview");
  else if (row && row->ItemType == Ref_ItemType::PLACEITEM) SetCustomSubState("Inventory_Object_preview");
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowItemPreview::SettingPreviewWindow() {
  const DBC_ItemData* row = dbcItemData;
  if (!row) return;
  // Done for every item type, so the model of a previously shown placed item is gone even when the
  // new row is clothing.
  if (m_ObjectHandler) m_ObjectHandler->DespawnObject(false);
  if (m_ItemNameLabel) m_ItemNameLabel->SetText(row->Name());
  if (row->ItemType == Ref_ItemType::PLACEITEM) {
    switch (row->PlaceType) {
      case Type_ItemPlaceType::FUNITURETYPE:
      case Type_ItemPlaceType::PRODUCETYPE:
        SetSprite(row);
        break;
      case Type_ItemPlaceType::SKINTYPE: {
        // The two flags exclude each other, and a skin of any other kind activates neither sample.
        // The wall sample is driven by the CEILINGSKIN value.
        const bool floor = row->PlaceSkinType == Type_ItemPlaceSkinType::FLOORSKIN;
        const bool wall = row->PlaceSkinType == Type_ItemPlaceSkinType::CEILINGSKIN;
        if (floor && m_FloorObject) m_FloorObject->SetActive(true);
        if (floor && m_FloorSprite) m_FloorSprite->SetSprite(row->ResId());
        if (wall && m_WallObject) m_WallObject->SetActive(true);
        if (wall && m_WallSprite) m_WallSprite->SetSprite(row->ResId());
        break;
      }
      default:
        break;
    }
    return;
  }
  if (row->ItemType != Ref_ItemType::CLOTHITEM) return;
  CDUser* user = ClientData::MyUser();
  // The preview character is shared and not owned here. The shared_ptr built around it below has
  // an empty owner, so releasing that pointer does not delete the character.
  CDPreviewChar* preview = CDPreviewChar::Get();
  if (!user || !user->Char || !preview) return;
  int32_t colourA = row->SkinColorAId(), colourB = row->SkinColorBId();
  // An owned item is shown in its own colours, a shop row in the item's defaults.
  if (std::shared_ptr<CDInventoryUniqItem> owned = DressRoomNeighboursSeam()->ItemInfoCurrentUniqItem()) {
    colourA = owned->SkinColorIdA();
    colourB = owned->SkinColorIdB();
  }
  // The item must be on the preview character before its look is copied below. On failure the
  // character handler is left as it was.
  if (!preview->SetPreveiwItem(*user->Char, row->ItemId(), colourA, colourB)) return;
  if (!m_CharacterObjectHandler) return;
  // A snapshot: the shared try-on look changes with the next preview.
  const QmCharLookOfChar look(std::shared_ptr<CDChar>(std::shared_ptr<void>(), preview));
  // The handler gets its own heap copy of the look, and the object is set up before its start
  // animation is chosen.
  m_CharacterObjectHandler->InitCustomObject(std::make_shared<QmCharLookDefault>(look));
  m_CharacterObjectHandler->SettingStartAnimInfo(
      "stand01", "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), false, "");
}

// Places a furniture or producer model over the icon widget. Anchors and clipping panel are set
// before the sprite, and the result of SetTk2dSprite decides whether the icon object is active:
// true shows it, false hides it.
void QmUIWindowItemPreview::SetSprite(const DBC_ItemData* row) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
  rt::ui::UISprite* icon = m_ItemIconSprite.Get();
  if (!handler || !icon) return;
  icon->UpdateAnchors();
  handler->SetClippingRectFirst(basePanel());
  const bool showsIcon = QmUIDisplayUtil::SetTk2dSprite(handler, row, icon);
  icon->GetGameObject()->SetActive(showsIcon);
}

// Null when the window has no character handler.
QmObjectChar* QmUIWindowItemPreview::Character() {
  return m_CharacterObjectHandler ? m_CharacterObjectHandler->CharObj() : nullptr;
}

void QmUIWindowItemPreview::Rotate(bool clockwise) {
  QmTurnCharacter(Character(), clockwise);
}
