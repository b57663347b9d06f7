/*
 * Fills the widgets that show one buff: a comparison row with its change against the current
 * state, and an icon-name-value widget. Both take their texts from MakeTexts, which joins the
 * description row with the formatted value. A whole list goes through FillRows, which empties the
 * rows, sorts the entries and hands them to SetBuffInfo one by one. Labels, sprites and row
 * colours are optional, and a missing one is skipped.
 */
#include "ui_base/kit/displays/qm_ui_buff_info.h"

#include <cstdlib>

#include "context/pet/qm_util_buff.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/tables/value_format_type.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmUIListViewItemBuff, RT_FIELD(BuffName), RT_FIELD(BuffValue), RT_FIELD(ChangeValue), RT_FIELD(ChangeBg))
RT_COMPONENT(QmUIListViewItemBuff)
RT_ROOT_RECORD(QmUIBuffInfo, RT_FIELD(m_BuffIcon), RT_FIELD(m_BuffName), RT_FIELD(m_BuffValue))
RT_COMPONENT(QmUIBuffInfo)

namespace {

// A default BuffTexts, with empty strings and a null format, is the result for a buff without a
// description row. The format is kept so that SetBuffInfo can write the change in the same form as
// the value.
struct BuffTexts {
  std::string name, value;
  const DBC_ValueFormatType* format = nullptr;
};

// The name and value labels' texts: with ValueInDesc the value goes into the description.
BuffTexts MakeTexts(const BuffValueInfo& buff, bool tooltip) {
  BuffTexts t;
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buff.BuffDesc, false);
  if (!desc) return t;
  t.format = DBC_ValueFormatType::GetData(desc->ValueFormat, false);
  const std::string valueText = QmUtil::GetBuffValueFormat(t.format, buff.GetValue());
  const std::string& text = tooltip ? desc->ToolTipDesc() : desc->Desc();
  if (desc->ValueInDesc()) {
    // The value stays empty here, as it is already inside the name; filling both would show it
    // twice.
    t.name = rt::Format(text, {valueText});
  } else {
    t.name = text;
    t.value = valueText;
  }
  return t;
}

void SetText(rt::ui::UILabel* l, const std::string& s) {
  if (l) l->SetText(s);
}

std::string GameText(Ref_GameString key) { return QmString::Get(key).value_or(std::string()); }

}  // namespace

// Integer division drops the remainder: 90 gives 1 minute and 7199 gives 1 hour. A negative input
// would land in the seconds branch, so SetBuffInfo passes a magnitude.
std::string QmUIListViewItemBuff::BuffChangeTime(int32_t Value) {
  int32_t n;
  Ref_GameString unit;
  if (Value < 60) {
    n = Value;
    unit = Ref_GameString::Time_Second;
  } else if (Value < 3600) {
    n = Value / 60;
    unit = Ref_GameString::Time_Minute;
  } else if (Value < 86400) {
    n = Value / 3600;
    unit = Ref_GameString::Time_Hour;
  } else {
    n = Value / 86400;
    unit = Ref_GameString::Time_Day;
  }
  return rt::Format("{0} {1}", {n, GameText(unit)});
}

void QmUIListViewItemBuff::SetBuffInfo(const BuffValueInfo& buff, const std::optional<QmUIBuffRowColors>& colors) {
  GetGameObject()->SetActive(true);
  const BuffTexts t = MakeTexts(buff, false);
  SetText(BuffName.Get(), t.name);
  SetText(BuffValue.Get(), t.value);
  // The value's colour follows DefaultValue, not the change, which colours only the background.
  if (colors && BuffValue) BuffValue->SetColor(buff.DefaultValue != 0 ? colors->BuffPlusColor : colors->BuffZeroColor);

  // The magnitude of the change, never a minus sign.
  const int32_t magnitude = std::abs(buff.ChangeValue);
  // Needed only by the Increased and Decreased cases. Time values go through BuffChangeTime, so
  // 7200 reads as 2 with the hour unit.
  auto changeText = [&] {
    if (t.format && t.format->Value() == static_cast<int32_t>(Ref_ValueFormatType::TIME)) return BuffChangeTime(magnitude);
    return QmUtil::GetBuffValueFormat(t.format, magnitude);
  };
  auto bg = [&](rt::Color QmUIBuffRowColors::*c) {
    if (colors && ChangeBg) ChangeBg->SetColor((*colors).*c);
  };
  switch (static_cast<eBuffValueStatus>(buff.CurBuffValueStatus)) {
    case eBuffValueStatus::Added:
      bg(&QmUIBuffRowColors::BuffBgPlusColor);
      SetText(ChangeValue.Get(), GameText(Ref_GameString::Buff_Add));
      break;
    case eBuffValueStatus::Increased:
      bg(&QmUIBuffRowColors::BuffBgPlusColor);
      SetText(ChangeValue.Get(), rt::Format("▲ {0}", {changeText()}));
      break;
    case eBuffValueStatus::Decreased:
      bg(&QmUIBuffRowColors::BuffBgMinusColor);
      SetText(ChangeValue.Get(), rt::Format("▼ {0}", {changeText()}));
      break;
    case eBuffValueStatus::Removed:
      bg(&QmUIBuffRowColors::BuffBgMinusColor);
      SetText(ChangeValue.Get(), GameText(Ref_GameString::Buff_Remove));
      break;
    default:
      // The background is left as it was, so a row reused without Empty would keep the colour of
      // its last change.
      SetText(ChangeValue.Get(), "");
      break;
  }
}

void QmUIListViewItemBuff::Empty(const std::optional<QmUIBuffRowColors>& colors) {
  GetGameObject()->SetActive(false);
  SetText(BuffName.Get(), "");
  SetText(BuffValue.Get(), "");
  SetText(ChangeValue.Get(), "");
  if (ChangeBg && colors) ChangeBg->SetColor(colors->BuffBgZeroColor);
}

void QmUIListViewItemBuff::FillRows(const std::vector<rt::Ref<QmUIListViewItemBuff>>& rows,
                                    std::vector<BuffValueInfo>& list, const std::optional<QmUIBuffRowColors>& colors) {
  // Clearing first keeps surplus rows hidden: with 5 rows and 3 entries, the last 2 stay inactive.
  for (const auto& row : rows)
    if (QmUIListViewItemBuff* r = row.Get()) r->Empty(colors);
  QmUtil::SortBuffValueInfosByChange(list);
  // Entries beyond the row count are not shown, and a null row skips the entry at its index.
  for (size_t i = 0; i < list.size() && i < rows.size(); ++i)
    if (QmUIListViewItemBuff* r = rows[i].Get()) r->SetBuffInfo(list[i], colors);
}

void QmUIBuffInfo::SettingBuffInfo(const BuffValueInfo& buff) {
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buff.BuffDesc, false);
  GetGameObject()->SetActive(true);
  const BuffTexts t = MakeTexts(buff, true);
  SetText(m_BuffName.Get(), t.name);
  SetText(m_BuffValue.Get(), t.value);
  // Without a description row the icon keeps its last sprite while both labels go blank.
  if (desc && m_BuffIcon) QmUtil::SetSpriteInfo(m_BuffIcon.Get(), desc->BuffIconAtlasType, desc->BuffIconSpriteName());
}

void QmUIBuffInfo::Empty() { GetGameObject()->SetActive(false); }
