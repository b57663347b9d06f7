/*
 * Defines the message box enums, for the box key, its kind and its result, from their member
 * lists.
 */
#include "gamedata/tables/ref_message_box.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_MessageBox, QM_ENUM_Ref_MessageBox)
QM_DEFINE_ENUM(Type_MessageBoxKind, QM_ENUM_Type_MessageBoxKind)
QM_DEFINE_ENUM(Type_MessageBoxResult, QM_ENUM_Type_MessageBoxResult)

}  // namespace Quenmar::GameData
