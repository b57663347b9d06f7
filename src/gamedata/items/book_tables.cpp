/*
 * Generates the definitions of the collection enum and both guide-book tables, naming BookId and
 * BookCollectionId as keys.
 */
#include "gamedata/items/book_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_CollectionType, QM_ENUM_Type_CollectionType)

QM_DBC_DEFINE_TABLE(BookData, BookId, QM_DBC_COLUMNS_BookData)
QM_DBC_DEFINE_TABLE(BookCollection, BookCollectionId, QM_DBC_COLUMNS_BookCollection)

}  // namespace Quenmar::GameData
