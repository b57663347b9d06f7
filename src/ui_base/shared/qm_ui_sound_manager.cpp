/*
 * Turns a sound key into an audio template and hands it to QmSoundMgr. UISoundDataDic holds
 * pointers into UISoundDatas, so any change that moves the vector's rows must be followed by a
 * rebuild of the map. For editing, BuildTable marks the rows, GetSoundData clears the mark of each
 * key asked for, and DicToArray writes back the unmarked ones.
 */
#include "ui_base/shared/qm_ui_sound_manager.h"

#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_singleton_object.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "assets/qm_reset_stage.h"
#include "ui_base/shared/qm_ui_game_status.h"

RT_ENUM_NAMES(eQmUISound, QM_UI_SOUND_MEMBERS)

// The table as the template writes it; the run-time map is built on Awake.
RT_ROOT_RECORD(QmUISoundData, RT_FIELD(SoundName), RT_FIELD(Prefab), RT_FIELD(IsEditorDelete))
RT_ROOT_RECORD(QmUISoundManager, RT_FIELD(UISoundDatas), RT_FIELD(IsDirty))
RT_COMPONENT(QmUISoundManager)


QmUISoundManager* QmUISoundManager::Get() {
  // A call that comes too early returns null and leaves no trace, so a later one can still make
  // the manager.
  if (m_Instance || !m_IsAllowMake || !UIGameStatusSeam()->CurrentStatusIsAssetBundleAfter()) return m_Instance.Get();
  m_Instance = QmMakeSingletonObject<QmUISoundManager>(
      "Singleton/QmUISoundManager", eBundleNameType::Singleton_UISound, "QmUISoundManager");
  return m_Instance.Get();
}

void QmUISoundManager::ResetStatics() { ResetInstance(); }
RT_GLOBAL_RESET(kQmResetStageUi, "QmUISoundManager::ResetStatics", &QmUISoundManager::ResetStatics)

void QmUISoundManager::BuildTable() {
  UISoundDataDic.Clear();
  for (QmUISoundData& data : UISoundDatas) {
    if (data.SoundName.empty()) continue;
    // The first row of a repeated key wins; later ones stay in the vector but are never played.
    if (!UISoundDataDic.ContainsKey(data.SoundName)) UISoundDataDic.Set(data.SoundName, &data);
    data.IsEditorDelete = true;  // the editing tool clears the mark of every key it still knows
  }
}

void QmUISoundManager::PlaySound(eQmUISound soundType) {
  // A value without a name becomes an empty string, which the overload ignores.
  const char* name = rt::EnumName(soundType);
  PlaySound(std::string(name ? name : ""));
}

void QmUISoundManager::PlaySound(const std::string& soundTypeName) {
  if (soundTypeName.empty() || soundTypeName == "None") return;
  QmUISoundData* const* data = UISoundDataDic.Find(soundTypeName);
  if (!data || !*data) return;
  if (QmSoundMgr* mgr = QmSoundMgr::Get()) mgr->Play((*data)->Prefab.Get());
}

QmUISoundData* QmUISoundManager::GetSoundData(const std::string& soundTypeName, bool bMake) {
  if (QmUISoundData* const* found = UISoundDataDic.Find(soundTypeName)) {
    (*found)->IsEditorDelete = false;
    return *found;
  }
  if (!bMake) return nullptr;
  // Held by unique_ptr so the address in the map stays valid when m_Made grows.
  m_Made.push_back(std::make_unique<QmUISoundData>(QmUISoundData{soundTypeName, nullptr, false}));
  UISoundDataDic.Set(soundTypeName, m_Made.back().get());
  return m_Made.back().get();
}

// Returns false when there was nothing to write. Keys not asked for since BuildTable are dropped:
// with rows A and B and only A fetched, A alone remains.
bool QmUISoundManager::DicToArray(bool editorDirty) {
  bool marked = false;
  for (const QmUISoundData& d : UISoundDatas) marked = marked || d.IsEditorDelete;
  if (marked) IsDirty = true;
  for (const auto& [name, d] : UISoundDataDic) marked = marked || d->IsEditorDelete;
  if (!IsDirty && !editorDirty && !marked) return false;
  std::vector<QmUISoundData> rebuilt;
  for (const auto& [name, d] : UISoundDataDic)
    if (!d->IsEditorDelete) rebuilt.push_back(*d);
  // The rows were copied out first, because this frees the old ones the map still points to; the
  // map is then refilled from the new vector.
  UISoundDatas = std::move(rebuilt);
  m_Made.clear();
  UISoundDataDic.Clear();
  for (QmUISoundData& d : UISoundDatas) UISoundDataDic.Set(d.SoundName, &d);
  IsDirty = false;
  return true;
}

void QmUISoundManager::OnDestroy() { ForgetIfInstance(this); }

void QmUISoundManager::OnApplicationQuit() { ForgetOnQuit(this); }
