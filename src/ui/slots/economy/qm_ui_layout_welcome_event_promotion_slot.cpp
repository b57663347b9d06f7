/*
 * Draws one day of the welcome event and passes on its claim tap. A spawn clears old models,
 * splits the info's item ids and amounts at each bar and pairs them by position, giving every
 * reward a model, an icon or an empty slot. It then sets the received mark, the claim button and
 * the day title. The tap goes out through one static signal shared by all rows, so the listener
 * has to know by itself which step is claimed.
 */
#include "ui/slots/economy/qm_ui_layout_welcome_event_promotion_slot.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "context/loginbonus/cd_login_bonus.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutWelcomeEventPromotionSlot, QmUILayoutDrawItem, RT_FIELD(MaxSlotCount), RT_FIELD(Label_Day_Title),
          RT_FIELD(Reward_Clear), RT_FIELD(Btn_Reward), RT_FIELD(objectHandler), RT_FIELD(ItemSlot),
          RT_FIELD(Reward_Amount))
RT_COMPONENT(QmUILayoutWelcomeEventPromotionSlot)

#define QM_WELCOME_SLOT_MESSAGES(X) X(OnClick_GetReward)
RT_MESSAGE_NAMES(QmWelcomeSlotMessages, QM_WELCOME_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_WELCOME_SLOT_MESSAGES)

namespace {

// Empty parts are kept so that positions stay aligned: "7||9" gives "7", "" and "9", and an empty
// text gives one empty part. The parts are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The bound includes the size itself, so a closing bar still yields a last empty part: "7|"
  // gives "7" and "".
  while (start <= text.size()) {
    const size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parts;
}

// A whole number and nothing else; none for anything else.
std::optional<int32_t> Number(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must reach the end of the text: "12" gives 12, but "12x" stops at the x and gives
  // none, as does a number too large for 32 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A list shorter than MaxSlotCount gives null for the missing positions, which the caller checks.
template <class T>
T* At(const std::vector<rt::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void QmUILayoutWelcomeEventPromotionSlot::Awake() {
  QmUILayoutDrawItem::Awake();
  // Hides the received mark until a spawn knows whether the day is complete.
  if (Reward_Clear) Reward_Clear->SetActive(false);
}

eQmLayoutSpawnResult QmUILayoutWelcomeEventPromotionSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // This runs before the record is checked and over all handlers, so objects of an earlier day go
  // even when nothing new is drawn.
  for (const auto& handler : objectHandler)
    if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(handler.Get()); h && h->HasFieldObject()) h->DespawnObject();
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  if (!data || !data->PtomotionData) return eQmLayoutSpawnResult::UpdateRect;
  welcomePromotionInfo = data->PtomotionData;
  condition = welcomePromotionInfo->condition();
  // The two lists come from the server's texts and may differ in length: every position reads
  // only the entries it has.
  const std::vector<std::string_view> ids = Split(welcomePromotionInfo->itemID());
  const std::vector<std::string_view> amounts = Split(welcomePromotionInfo->itemAmount());
  rt::ui::UIPanel* clip = QmSlotItemPicture::ListClipRect(*this);
  // A negative MaxSlotCount is raised to 0 before the cast; as a size_t it would become a huge
  // bound.
  for (size_t i = 0; i < static_cast<size_t>(std::max(0, MaxSlotCount)); ++i) {
    rt::ui::UILabel* amountLabel = At(Reward_Amount, i);
    // Hidden first, so that each way out of this pass leaves no old amount on screen.
    if (amountLabel) amountLabel->GetGameObject()->SetActive(false);
    QmUIItemIcon* icon = At(ItemSlot, i);
    if (!icon) continue;
    // A position without a reward shows nothing of an earlier day.
    icon->GetGameObject()->SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    // An empty id text still has one part, so position 0 stays active, gets no number here and
    // ends as an empty slot.
    const std::optional<int32_t> id = Number(ids[i]);
    const DBC_ItemData* item = id ? DBC_ItemData::GetData(*id, false) : nullptr;
    if (item) {
      rt::Component* handler = At(objectHandler, i);
      // A model item at a position without a handler falls back to its plain icon.
      if (handler && QmSlotItemPicture::IsModelItem(item)) {
        QmSlotItemPictureWidgets widgets;
        widgets.objectHandler = handler;
        widgets.icon = icon->Icon.Get();
        widgets.clip = clip;
        QmSlotItemPicture::Show(widgets, item);
      } else {
        icon->SetItem(item->ItemId(), Ref_IconDataType::ITEM, clip);
      }
    } else {
      icon->EmptySlot();  // an id that names no item shows no picture, not an earlier one
    }
    // With ids "101|102" and amounts "5", position 0 shows 5 and position 1 shows no amount.
    const std::optional<int32_t> amount = i < amounts.size() ? Number(amounts[i]) : std::nullopt;
    if (amountLabel && amount && *amount > 1) {
      amountLabel->GetGameObject()->SetActive(true);
      // The label takes the text as it was sent; the parsed number only decides whether it shows.
      amountLabel->SetText(std::string(amounts[i]));
    }
  }
  if (Reward_Clear) Reward_Clear->SetActive(welcomePromotionInfo->complete());
  if (Btn_Reward) Btn_Reward->SetActive(welcomePromotionInfo->ability());
  // The condition counts from 0 and the title from 1, so condition 0 reads "DAY1".
  if (Label_Day_Title) Label_Day_Title->SetText(rt::Format("DAY{0}", {condition + 1}));
  return eQmLayoutSpawnResult::UpdateRect;
}

namespace {
rt::Signal<void()> g_GetReward;
}  // namespace

rt::Sink<void()> QmUILayoutWelcomeEventPromotionSlot::OnGetReward() { return g_GetReward.GetSink(); }

// The signal carries no argument, neither the day nor its condition.
void QmUILayoutWelcomeEventPromotionSlot::OnClick_GetReward() { g_GetReward.Raise(); }

bool QmUILayoutWelcomeEventPromotionSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmWelcomeSlotMessages::OnClick_GetReward) {
    OnClick_GetReward();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to agree with OnMessage on the names it accepts.
bool QmUILayoutWelcomeEventPromotionSlot::HandlesMessage(std::string_view name) const {
  return name == QmWelcomeSlotMessages::OnClick_GetReward || QmUILayoutDrawItem::HandlesMessage(name);
}
