#pragma once
// Name tables of the window framework's enumerations (stored by name in its data), and the
// automatic depth layout of a panel's widgets: by priority layer, then by level in the tree,
// plain widgets first, sprites that carry text next, labels last with one depth per font.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"

namespace rt {
class Transform;
namespace ui {
class UIPanel;
class UIWidget;
class UILabel;
}  // namespace ui
}  // namespace rt

class QmUIUtils {
 public:
  // ---- name tables: a name that is no member gives None (0) ----
  // Each enum's two maps are filled once, on first use, from its members (main thread only).
  static inline bool isInit_eQmWindowType = false;
  static inline std::map<std::string, eQmWindowType> eQmWindowType_StringToEnum;
  static inline std::map<eQmWindowType, std::string> eQmWindowType_EnumToString;
  static void Init_eQmWindowType();
  static eQmWindowType eQmWindowType_GetValue(const std::string& name);
  static std::string eQmWindowType_GetName(eQmWindowType value);  // "None" for no member

  static inline bool isInit_eQmWindowGroup = false;
  static inline std::map<std::string, eQmWindowGroup> eQmWindowGroup_StringToEnum;
  static inline std::map<eQmWindowGroup, std::string> eQmWindowGroup_EnumToString;
  static void Init_eQmWindowGroup();
  static eQmWindowGroup eQmWindowGroup_GetValue(const std::string& name);
  static std::string eQmWindowGroup_GetName(eQmWindowGroup value);  // "None" for no member

  static inline bool isInit_eQmUIMode = false;
  static inline std::map<std::string, eQmUIMode> eQmUIMode_StringToEnum;
  static inline std::map<eQmUIMode, std::string> eQmUIMode_EnumToString;
  static void Init_eQmUIMode();
  static eQmUIMode eQmUIMode_GetValue(const std::string& name);
  static std::string eQmUIMode_GetName(eQmUIMode value);  // "None" for no member

  static inline bool isInit_eQmUISubState = false;
  static inline std::map<std::string, eQmUISubState> eQmUISubState_StringToEnum;
  static inline std::map<eQmUISubState, std::string> eQmUISubState_EnumToString;
  static void Init_eQmUISubState();
  static eQmUISubState eQmUISubState_GetValue(const std::string& name);
  static std::string eQmUISubState_GetName(eQmUISubState value);  // "" for no member

  // ---- depth layout ----
  using WidgetDic = std::map<int, std::map<int, std::vector<rt::ui::UIWidget*>>>;  // level -> atlas key -> widgets
  using LabelDic = std::map<int, std::map<int, std::vector<rt::ui::UILabel*>>>;    // font key -> level -> labels
  struct DepthInPanelInfo {
    WidgetDic widgetDepthDic;
    WidgetDic imageTextDepthDic;
    LabelDic fontDics;
    // Atlas groups of each level in the order they were first met (the overlap pass walks them so).
    std::map<int, std::vector<int>> atlasOrder, imageTextAtlasOrder;
  };

  static void ExecuteWidgetDepthInPanel(rt::ui::UIPanel* panel, bool bUseOverlaps);
  static void ExecuteWidgetDepthInPanelAll(rt::ui::UIPanel* panel, bool bUseOverlaps);
  static void ExecuteWidgetDepthInPanels(const std::vector<rt::ui::UIPanel*>& panels, bool bUseOverlaps);
  static void ExecuteWidgetPriorityByName(rt::ui::UIPanel* panel);

  static void ExecuteWidgetDepthSetting(rt::Transform* transform, int depth, std::map<int, DepthInPanelInfo>& dic);
  static int SettingWidgetDepth(int startDepth, const WidgetDic& widgetDic, const std::map<int, std::vector<int>>& order,
                                bool bUseOverlaps);
  static int SettingLabelDepth(int startDepth, const LabelDic& labelDic);
  static void ExecuteWidgetDepthByOverlaps(const WidgetDic& widgetDic, const std::map<int, std::vector<int>>& order);
  static int FindLastWidgetDepth(int startDepth, const WidgetDic& widgetDic);
  static bool CornersToRect(const std::array<rt::Vector3, 4>& corners, rt::Rect& rect);
  // The font key of a label: an id per font in the order fonts are first met (0 without one).
  static int FontKey(const rt::ui::UILabel* label);
};
