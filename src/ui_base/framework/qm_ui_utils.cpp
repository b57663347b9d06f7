/*
 * Translates enum names to values and back, and gives the widgets of a panel their draw depths.
 * For the depths, ExecuteWidgetDepthInPanel first has ExecuteWidgetDepthSetting sort the widgets
 * into one DepthInPanelInfo per priority layer. It then passes a running depth through
 * SettingWidgetDepth and SettingLabelDepth, where each call starts above the depth the previous
 * one returned. The name lookups fill their static maps on first use.
 */
#include "ui_base/framework/qm_ui_utils.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/font.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace {

// Fills one enum's pair of maps once: name -> value and value -> name for each member.
template <class E>
void FillNames(bool& isInit, std::map<std::string, E>& stringToEnum, std::map<E, std::string>& enumToString,
               const std::vector<std::pair<std::string, int32_t>>& members) {
  if (isInit) return;
  for (const auto& [name, value] : members) {
    // A name or value that is already present keeps its first entry, so of two members sharing a
    // value the one listed first gives the name, while both names still find the value.
    stringToEnum.emplace(name, static_cast<E>(value));
    enumToString.emplace(static_cast<E>(value), name);
  }
  isInit = true;
}

template <class E>
E ValueIn(const std::map<std::string, E>& stringToEnum, const std::string& name) {
  auto it = stringToEnum.find(name);
  return it == stringToEnum.end() ? static_cast<E>(0) : it->second;
}

template <class E>
std::string NameIn(const std::map<E, std::string>& enumToString, E value, const char* missing) {
  auto it = enumToString.find(value);
  return it == enumToString.end() ? missing : it->second;
}

}  // namespace

// Turns a member such as X(Name, 3) into the pair {"Name", 3}, with the comma that lets the rows
// stand side by side in the initializer list.
#define QM_NAME_ROW(name, value) {#name, value},
void QmUIUtils::Init_eQmWindowType() {
  FillNames(isInit_eQmWindowType, eQmWindowType_StringToEnum, eQmWindowType_EnumToString,
            {QM_WINDOW_TYPE_MEMBERS(QM_NAME_ROW)});
}
eQmWindowType QmUIUtils::eQmWindowType_GetValue(const std::string& name) {
  Init_eQmWindowType();
  return ValueIn(eQmWindowType_StringToEnum, name);
}
std::string QmUIUtils::eQmWindowType_GetName(eQmWindowType value) {
  Init_eQmWindowType();
  return NameIn(eQmWindowType_EnumToString, value, "None");
}

void QmUIUtils::Init_eQmWindowGroup() {
  FillNames(isInit_eQmWindowGroup, eQmWindowGroup_StringToEnum, eQmWindowGroup_EnumToString,
            {QM_WINDOW_GROUP_MEMBERS(QM_NAME_ROW)});
}
eQmWindowGroup QmUIUtils::eQmWindowGroup_GetValue(const std::string& name) {
  Init_eQmWindowGroup();
  return ValueIn(eQmWindowGroup_StringToEnum, name);
}
std::string QmUIUtils::eQmWindowGroup_GetName(eQmWindowGroup value) {
  Init_eQmWindowGroup();
  return NameIn(eQmWindowGroup_EnumToString, value, "None");
}

void QmUIUtils::Init_eQmUIMode() {
  FillNames(isInit_eQmUIMode, eQmUIMode_StringToEnum, eQmUIMode_EnumToString, {QM_UI_MODE_MEMBERS(QM_NAME_ROW)});
}
#undef QM_NAME_ROW
eQmUIMode QmUIUtils::eQmUIMode_GetValue(const std::string& name) {
  Init_eQmUIMode();
  return ValueIn(eQmUIMode_StringToEnum, name);
}
std::string QmUIUtils::eQmUIMode_GetName(eQmUIMode value) {
  Init_eQmUIMode();
  return NameIn(eQmUIMode_EnumToString, value, "None");
}

void QmUIUtils::Init_eQmUISubState() {
  // FillNames checks the same flag, but returning here also saves building the member list on
  // every lookup.
  if (isInit_eQmUISubState) return;
  std::vector<std::pair<std::string, int32_t>> members;
  for (const rt::EnumMember& m : rt::EnumInfoOf<eQmUISubState>().Members())
    members.emplace_back(m.name, static_cast<int32_t>(m.value));
  FillNames(isInit_eQmUISubState, eQmUISubState_StringToEnum, eQmUISubState_EnumToString, members);
}
eQmUISubState QmUIUtils::eQmUISubState_GetValue(const std::string& name) {
  Init_eQmUISubState();
  return ValueIn(eQmUISubState_StringToEnum, name);
}
std::string QmUIUtils::eQmUISubState_GetName(eQmUISubState value) {
  Init_eQmUISubState();
  return NameIn(eQmUISubState_EnumToString, value, "");
}

// ---- depth layout ----

int QmUIUtils::FontKey(const rt::ui::UILabel* label) {
  const rt::ui::Font* font = label->trueTypeFont().get();
  // A label without a true type font is keyed by the dynamic font behind its bitmap font, if there
  // is one.
  if (!font && label->bitmapFont()) font = label->bitmapFont()->dynamicFont.get();
  if (!font) return 0;
  // Weak references do not keep fonts alive. An expired entry keeps its slot, so the other keys
  // stay put: with fonts 1 and 2 known and font 1 gone, font 2 is still 2 and the next new font
  // gets 3.
  static std::vector<std::weak_ptr<const rt::ui::Font>> seen;
  for (size_t i = 0; i < seen.size(); ++i)
    if (auto f = seen[i].lock(); f && f.get() == font) return static_cast<int>(i) + 1;
  std::shared_ptr<const rt::ui::Font> owner =
      label->trueTypeFont() ? label->trueTypeFont() : std::shared_ptr<const rt::ui::Font>(label->bitmapFont()->dynamicFont);
  seen.push_back(owner);
  return static_cast<int>(seen.size());
}

void QmUIUtils::ExecuteWidgetDepthSetting(rt::Transform* transform, int depth, std::map<int, DepthInPanelInfo>& dic) {
  for (rt::GameObject* child : transform->GetGameObject()->Children()) {
    // A child with a panel of its own is left out with its whole subtree; that panel needs its own
    // layout call.
    if (child->GetComponent<rt::ui::UIPanel>()) continue;
    auto* widget = child->GetComponent<rt::ui::UIWidget>();
    DepthInPanelInfo& info = dic[widget ? widget->priorityLayerIndex() : 0];
    if (!widget) {
      // An object without a widget still counts as one level for what lies below it.
      ExecuteWidgetDepthSetting(child->GetTransform(), depth + 1, dic);
      continue;
    }
    // The sign of the add value is dropped. At depth 2 an add value of 3 or -3 gives level 5, and
    // the widget's children start at 6.
    const int level = depth + std::abs(widget->priorityAddValue());
    if (auto* label = dynamic_cast<rt::ui::UILabel*>(widget)) {
      info.fontDics[FontKey(label)][level].push_back(label);
    } else {
      auto* sprite = dynamic_cast<rt::ui::UISprite*>(widget);
      rt::ui::UIAtlas* atlas = sprite ? sprite->atlas() : nullptr;
      // Widgets that are no sprites, and sprites without an atlas, share key 0.
      const int atlasKey = atlas ? atlas->GetInstanceID() : 0;
      const bool carriesText = atlas && atlas->Name().rfind("TEXT_", 0) == 0;
      WidgetDic& target = carriesText ? info.imageTextDepthDic : info.widgetDepthDic;
      auto& order = (carriesText ? info.imageTextAtlasOrder : info.atlasOrder)[level];
      // Must come before the insertion below, which creates the atlas entry and would make every
      // group look already known.
      if (!target[level].count(atlasKey)) order.push_back(atlasKey);
      target[level][atlasKey].push_back(widget);
    }
    ExecuteWidgetDepthSetting(child->GetTransform(), level + 1, dic);
  }
}

// Hands out one depth per level that occurs, not per level number: levels 0, 3 and 7 from start 5
// get depths 5, 6 and 7, and 8 is returned as the next free one.
int QmUIUtils::SettingWidgetDepth(int startDepth, const WidgetDic& widgetDic, const std::map<int, std::vector<int>>& order,
                                  bool bUseOverlaps) {
  const int first = startDepth;
  for (const auto& [level, byAtlas] : widgetDic) {
    for (const auto& [atlas, widgets] : byAtlas)
      for (rt::ui::UIWidget* w : widgets) w->SetDepth(startDepth);
    ++startDepth;
  }
  if (!bUseOverlaps) return startDepth;
  ExecuteWidgetDepthByOverlaps(widgetDic, order);
  // The overlap pass may have raised widgets past the last level's depth, so the next free depth
  // is read back from the widgets.
  return FindLastWidgetDepth(first, widgetDic) + 1;
}

// Builds the rectangle from two opposite corners. A mirrored widget is turned round: corner x
// values 10 and 4 give x = 4 and width 6. Without any area it returns false and leaves rect as it
// was.
bool QmUIUtils::CornersToRect(const std::array<rt::Vector3, 4>& corners, rt::Rect& rect) {
  float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
  if (width == 0 || height == 0) return false;
  float x = corners[0].x, y = corners[0].y;
  if (width < 0) {
    x = corners[2].x;
    width = -width;
  }
  if (height < 0) {
    y = corners[2].y;
    height = -height;
  }
  rect = rt::Rect(x, y, width, height);
  return true;
}

// Raises a widget above the nearest earlier one it overlaps when both share an atlas. With A, B
// and C of one atlas at depth 5, B over A gets 6 and C over B gets 7. If the nearest overlapped
// widget has another atlas, the depth stays.
void QmUIUtils::ExecuteWidgetDepthByOverlaps(const WidgetDic& widgetDic, const std::map<int, std::vector<int>>& order) {
  struct Entry {
    rt::ui::UIWidget* widget;
    int atlas;
  };
  // Ordered by level, then by atlas in first-met order, then as found in the tree. Iterating
  // byAtlas directly would sort by atlas key instead.
  std::vector<Entry> sequence;
  for (const auto& [level, byAtlas] : widgetDic) {
    auto groups = order.find(level);
    if (groups == order.end()) continue;
    for (int atlas : groups->second)
      if (auto it = byAtlas.find(atlas); it != byAtlas.end())
        for (rt::ui::UIWidget* w : it->second) sequence.push_back({w, atlas});
  }
  for (size_t i = 0; i < sequence.size(); ++i) {
    rt::Rect mine;
    if (!sequence[i].widget || !CornersToRect(sequence[i].widget->worldCorners(), mine)) continue;
    // Walking backwards finds the nearest earlier widget first, and its depth is already final
    // because i only moves up.
    for (size_t j = i; j-- > 0;) {
      if (!sequence[j].widget) continue;
      rt::Rect other;
      if (!CornersToRect(sequence[j].widget->worldCorners(), other)) break;
      if (!other.Overlaps(mine)) continue;
      if (sequence[j].atlas == sequence[i].atlas) sequence[i].widget->SetDepth(sequence[j].widget->depth() + 1);
      break;
    }
  }
}

int QmUIUtils::FindLastWidgetDepth(int startDepth, const WidgetDic& widgetDic) {
  int last = startDepth;
  for (const auto& [level, byAtlas] : widgetDic)
    for (const auto& [atlas, widgets] : byAtlas)
      for (rt::ui::UIWidget* w : widgets) last = std::max(last, w->depth());
  return last;
}

// All labels of a font share one depth, whatever their level, with a gap before each font. From
// start 5, two fonts get depths 6 and 8, and 9 is returned.
int QmUIUtils::SettingLabelDepth(int startDepth, const LabelDic& labelDic) {
  for (const auto& [font, byLevel] : labelDic) {
    if (!byLevel.empty()) ++startDepth;
    for (const auto& [level, labels] : byLevel)
      for (rt::ui::UILabel* label : labels) label->SetDepth(startDepth);
    ++startDepth;
  }
  return startDepth;
}

void QmUIUtils::ExecuteWidgetDepthInPanel(rt::ui::UIPanel* panel, bool bUseOverlaps) {
  if (!panel) return;
  // The map is sorted by priority layer, so lower layers receive the lower depths.
  std::map<int, DepthInPanelInfo> dic;
  ExecuteWidgetDepthSetting(panel->GetTransform(), 0, dic);
  int d = 0;
  for (const auto& [layer, info] : dic) {
    // Without overlaps, a first layer with two widget levels, no text sprites and one font gives
    // the widgets 1 and 2, d1 = 3, d2 = 4, the labels 6 and d = 7; the next layer then starts at
    // 8.
    const int d1 = SettingWidgetDepth(d + 1, info.widgetDepthDic, info.atlasOrder, bUseOverlaps);
    const int d2 = SettingWidgetDepth(d1 + 1, info.imageTextDepthDic, info.imageTextAtlasOrder, bUseOverlaps);
    d = SettingLabelDepth(d2 + 1, info.fontDics);
  }
  panel->RebuildAllDrawCalls();
}

void QmUIUtils::ExecuteWidgetDepthInPanelAll(rt::ui::UIPanel* panel, bool bUseOverlaps) {
  if (!panel) return;
  ExecuteWidgetDepthInPanel(panel, bUseOverlaps);
  // Nested panels are skipped by the walk of the panel above them, so each one is laid out
  // separately.
  for (rt::ui::UIPanel* p : panel->GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true))
    ExecuteWidgetDepthInPanel(p, bUseOverlaps);
}

void QmUIUtils::ExecuteWidgetDepthInPanels(const std::vector<rt::ui::UIPanel*>& panels, bool) {
  for (rt::ui::UIPanel* p : panels) ExecuteWidgetDepthInPanel(p, false);
}

namespace {
// Accepts the text only when all of it is a number: "12" gives 12, while "12a", an empty text or a
// value too large for int gives 0.
int LeadingInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

// Reads the priority from names of the form layer#add.rest: "2#15.Icon" gives layer 2 and add
// value 15, "7.Icon" gives 0 and 7, and "Icon" gives 0 and 0, overwriting whatever priority the
// widget had.
void QmUIUtils::ExecuteWidgetPriorityByName(rt::ui::UIPanel* panel) {
  if (!panel) return;
  for (rt::ui::UIWidget* w : panel->GetGameObject()->GetComponentsInChildren<rt::ui::UIWidget>(true)) {
    std::string_view name = w->GetGameObject()->Name();
    int layer = 0, add = 0;
    if (auto hash = name.find('#'); hash != std::string_view::npos) {
      layer = LeadingInt(name.substr(0, hash));
      name = name.substr(hash + 1);
    }
    if (auto dot = name.find('.'); dot != std::string_view::npos && dot > 0) add = LeadingInt(name.substr(0, dot));
    w->SetPriority(layer, add);
  }
  // The layout reads the priorities just set, so it has to follow the loop.
  ExecuteWidgetDepthInPanel(panel, false);
}
