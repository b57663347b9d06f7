#pragma once
// One buff of an item or of the avatar's equipment: a row of the buff comparison lists (name,
// value and how it changes against the current state) and the icon-name-value widget of the
// shop's rows and set banners.

#include <cstdint>
#include <string>

#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "ui_base/kit/qm_ui_list_view.h"

struct BuffValueInfo;
enum class eBuffValueStatus : int32_t;
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUIListViewItemBuff : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIListViewItemBuff);
  using eBuffValueStatus = ::eBuffValueStatus;

  rt::Ref<rt::ui::UILabel> BuffName, BuffValue, ChangeValue;
  rt::Ref<rt::ui::UISprite> ChangeBg;

  void SetBuffInfo(const BuffValueInfo& buff);
  void Empty();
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
