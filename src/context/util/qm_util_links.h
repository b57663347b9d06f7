#pragma once
// The box that ends the game when the client cannot go on.

#include <cstdint>

namespace QmUtil {

enum class eReLoginKind : int32_t {
  QmUITweenAnimManager_Is_Null = 6000,
  QmUISoundManager_Is_Null = 6001,
  QmPrefabPool_Is_Null = 6002,
  QmNetGameData_Is_Null = 6003,
};
// Stops every task group, reports to the crash log and shows GameClientException with the
// kind's number; whatever the answer, the application quits.
void ShowQuitBox(eReLoginKind kind);

}  // namespace QmUtil
