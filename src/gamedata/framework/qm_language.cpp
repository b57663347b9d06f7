/*
 * Registers a reset that puts the current language back to Japanese, its default.
 */
#include "gamedata/framework/qm_language.h"

#include "assets/qm_reset_stage.h"

namespace Quenmar::GameData {

RT_GLOBAL_RESET(kQmResetStageGameData, "QmLanguage::CurrentLanguage",
                [] { QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn; })

}  // namespace Quenmar::GameData
