/*
 * Ends the game when a needed manager is missing: running tasks are stopped, the reason is
 * reported, and a message box is shown whose callback quits. The kind goes into the report by name
 * and into the box by number, so QmPrefabPool_Is_Null appears there as 6002.
 */
#include "context/util/qm_util_links.h"

#include <string>

#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/engine/application.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

// The switch has no default, which lets a compiler warn about a new kind without a name; a value
// outside the enum yields an empty string.
const char* ReLoginKindName(eReLoginKind kind) {
  switch (kind) {
    case eReLoginKind::QmUITweenAnimManager_Is_Null:
      return "QmUITweenAnimManager_Is_Null";
    case eReLoginKind::QmUISoundManager_Is_Null:
      return "QmUISoundManager_Is_Null";
    case eReLoginKind::QmPrefabPool_Is_Null:
      return "QmPrefabPool_Is_Null";
    case eReLoginKind::QmNetGameData_Is_Null:
      return "QmNetGameData_Is_Null";
  }
  return "";
}

}  // namespace

void ShowQuitBox(eReLoginKind kind) {
  // Asked before Get() so that the manager is only fetched while it exists; without one there is
  // nothing to stop and the box still appears.
  if (QmTaskGroupManager::IsInstancing()) {
    QmTaskGroupManager* manager = QmTaskGroupManager::Get();
    if (manager != nullptr) {
      manager->StopAllTaskGroup();
      manager->StopAllRoutines();
    }
  }
  Fabric_Exception("QmUtil.ShowReLoginBox", std::string("kind = ") + ReLoginKindName(kind), 2);
  // One answer for every box: whatever the player answers, the game ends.
  static const QmMsgBoxCallback quit = [](QmMsgBox&, QmMsgBoxAnswer) { rt::Application::Quit(); };
  QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString,
                       static_cast<int32_t>(Ref_FreeBundleString::GameClientException), quit,
                       {std::to_string(static_cast<int32_t>(kind))});
}

}  // namespace QmUtil
