/*
 * Gives every caller the one shared CDRoomList, so its new tags are shared too.
 */
#include "context/home/cd_room_list.h"

#include "context/context_singleton.h"

CDRoomList* CDRoomList::Get() { return QmContextSingleton<CDRoomList>::Get(); }
