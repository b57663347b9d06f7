#pragma once
// One buff of an item or of the avatar's equipment: a row of the buff comparison lists (name,
// value and how it changes against the current state) and the icon-name-value widget of the
// shop's rows and set banners.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"
#include "ui_base/kit/qm_ui_list_view.h"

struct BuffValueInfo;
enum class eBuffValueStatus : int32_t;
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

// The colours of the buff comparison rows, given by the window that fills them (the dress
// room's template sets them); without them a row keeps its labels' colours.
struct QmUIBuffRowColors {
  rt::Color BuffPlusColor = rt::Color::White();
  rt::Color BuffZeroColor = rt::Color::White();
  rt::Color BuffBgPlusColor = rt::Color::White();
  rt::Color BuffBgMinusColor = rt::Color::White();
  rt::Color BuffBgZeroColor = rt::Color::White();
};

class QmUIListViewItemBuff : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIListViewItemBuff);
  using eBuffValueStatus = ::eBuffValueStatus;

  rt::Ref<rt::ui::UILabel> BuffName, BuffValue, ChangeValue;
  rt::Ref<rt::ui::UISprite> ChangeBg;

  void SetBuffInfo(const BuffValueInfo& buff, const std::optional<QmUIBuffRowColors>& colors);
  void Empty(const std::optional<QmUIBuffRowColors>& colors);
  // Empties every row, sorts the list by its change (largest first) and fills the rows with it.
  static void FillRows(const std::vector<rt::Ref<QmUIListViewItemBuff>>& rows, std::vector<BuffValueInfo>& list,
                       const std::optional<QmUIBuffRowColors>& colors);
  // Seconds as "{number} {unit}" in whole days, hours, minutes or seconds.
  static std::string BuffChangeTime(int32_t Value);
};

class QmUIBuffInfo : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIBuffInfo);
  rt::Ref<rt::ui::UISprite> m_BuffIcon;
  rt::Ref<rt::ui::UILabel> m_BuffName, m_BuffValue;

  void SettingBuffInfo(const BuffValueInfo& buff);
  void Empty();
};
