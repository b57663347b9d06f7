/*
 * Draws the buff line of an ampoule row from the first entry of the item's buff descriptions and
 * the first of its values. The line is cleared first, and each later step switches on only what it
 * has data for, so every early return leaves a clean, partly or fully hidden line.
 */
#include "ui/slots/activity/qm_slot_ampoule_buff.h"

#include <string>

#include "context/util/qm_util_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/value_format_type.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

using namespace Quenmar::GameData;

namespace QmSlotAmpouleBuff {

void Fill(const DBC_ItemData* item, rt::ui::UISprite* buffIcon, rt::ui::UILabel* buffValue, rt::GameObject* tooltip) {
  if (buffIcon) buffIcon->GetGameObject()->SetActive(false);
  if (tooltip) tooltip->SetActive(false);
  if (buffValue) buffValue->SetText("");
  // The two arrays are checked separately because the front of each is read below.
  if (!item || !item->BuffDescArray || item->BuffDescArray->empty() || item->BuffDescValueArray.empty()) return;
  const int32_t value = item->BuffDescValueArray.front();
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(item->BuffDescArray->front(), false);
  if (!desc) return;
  if (!desc->BuffIconSpriteName().empty() && buffIcon) {
    QmUtil::SetSpriteInfo(buffIcon, desc->BuffIconAtlasType, desc->BuffIconSpriteName());
    buffIcon->GetGameObject()->SetActive(true);
  }
  // A custom text takes the place of the formatted number, and an empty one keeps the tooltip
  // hidden.
  if (desc->UseCustomIconTooltip()) {
    const std::string text = desc->IconToolTipDesc();
    if (buffValue) buffValue->SetText(text);
    if (tooltip) tooltip->SetActive(!text.empty());
    return;
  }
  const DBC_ValueFormatType* format = DBC_ValueFormatType::GetData(desc->ValueFormat, false);
  // Without a format the icon set above stays, while value and tooltip remain cleared.
  if (!format) return;
  if (buffValue) buffValue->SetText(QmUtil::GetBuffValueFormat(format, value));
  if (tooltip) tooltip->SetActive(true);
}

}  // namespace QmSlotAmpouleBuff
