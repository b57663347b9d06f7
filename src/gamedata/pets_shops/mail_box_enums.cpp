/*
 * Defines Ref_MailBox from the value list that also declares it.
 */
#include "gamedata/pets_shops/mail_box_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_MailBox, QM_ENUM_Ref_MailBox)

}  // namespace Quenmar::GameData
