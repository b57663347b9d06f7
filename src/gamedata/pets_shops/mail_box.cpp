/*
 * Defines MailBox, keyed by Value, which corresponds to Ref_MailBox members.
 */
#include "gamedata/pets_shops/mail_box.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MailBox, Value, QM_DBC_COLUMNS_MailBox)

}  // namespace Quenmar::GameData
