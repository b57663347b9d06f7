#pragma once
// UI sounds by short key: buttons, swipe toggles and tweens name their sound by an eQmUISound
// member name; the manager's table (from its template) gives the audio template, which the
// sound-effect manager plays under the effects switch and the play limits. Widgets ask only
// when the manager exists, so the UI is silent before the asset bundles.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/ordered_map.h"
#include "foundation/util/qm_mono_singleton.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class AudioSource;
}

#define QM_UI_SOUND_MEMBERS(X)                                                                  \
  X(None, 0) X(Default, 1) X(Btn_Normal_01, 2) X(Btn_Light_01, 3) X(Btn_Check_01, 4)            \
  X(Btn_Check_02, 5) X(Btn_Slide_01, 6) X(Btn_Tab_01, 7) X(Show_Normal_01, 8)                   \
  X(Hide_Normal_01, 9) X(Show_Shop_01, 10) X(Show_Tooltip_01, 11) X(Show_Alarm_01, 12)          \
  X(Show_Alarm_02, 13) X(Show_Craft_Result, 14) X(Show_Dye_Result, 15) X(Show_Quest_Result, 16) \
  X(Show_ZoneOpen_Result, 17) X(Show_Achieve_Result, 18) X(Show_Achieve_Ready, 19)              \
  X(Show_ChrLV_UP_Result, 20) X(Show_ObjLV_UP_Result, 21) X(Show_Inventory, 22)                 \
  X(Show_Harvest_Bonus, 23) X(Show_Chr_Change_01, 24) X(Show_Chr_Change_02, 25)                 \
  X(Show_Chr_Change_03, 26) X(Show_Gacha_Wait_01, 27) X(Show_Gacha_Open_01, 28)                 \
  X(Show_Gacha_Open_02, 29) X(Show_Gacha_Open_03, 30) X(Show_Gacha_Wait_02, 31)                 \
  X(Show_Gacha_List, 32) X(Show_Book_List, 33) X(Show_Book_Popup_Open, 34) X(Eff_PetEvo_01, 35) \
  X(Eff_PetEvo_02, 36) X(Eff_PetEvo_03, 37) X(UI_Mine_MultiSlot_Start, 38)                      \
  X(UI_Seashell_MultiSlot_Start, 39)
RT_ENUM(eQmUISound, int32_t, QM_UI_SOUND_MEMBERS);

struct QmUISoundData {
  RT_DESCRIBED(QmUISoundData);
  std::string SoundName;
  rt::Ref<rt::AudioSource> Prefab;
  bool IsEditorDelete = false;
};

class QmUISoundManager : public QmMonoSingleton, public QmSingletonInstance<QmUISoundManager> {
 public:
  RT_DESCRIBED(QmUISoundManager);
  // Made only once the game status is past the version check (the asset bundles are there:
  // UIGameStatusSeam).
  static QmUISoundManager* Get();
  static void ResetStatics();

  void PlaySound(eQmUISound soundType);
  void PlaySound(const std::string& soundTypeName);
  // Table maintenance for an editing tool.
  QmUISoundData* GetSoundData(const std::string& soundTypeName, bool bMake);
  bool DicToArray(bool editorDirty);
  // Rebuilds the run-time table from UISoundDatas (done when the manager is created).
  void BuildTable();

  std::vector<QmUISoundData> UISoundDatas;
  rt::OrderedMap<std::string, QmUISoundData*> UISoundDataDic;
  bool IsDirty = false;

 protected:
  void Awake() override { BuildTable(); }
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  std::vector<std::unique_ptr<QmUISoundData>> m_Made;  // entries added by GetSoundData
};
