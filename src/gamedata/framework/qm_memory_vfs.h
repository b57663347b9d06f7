#pragma once
// A read-only SQLite file layer over images held in memory. The library in use predates
// deserialising a database from memory, so each open names an image registered here; nothing
// is ever read from or written to storage.

#include <string>

#include "gamedata/framework/qm_image_bytes.h"

namespace Quenmar::GameData {

// Registers the file layer with the library on first use and returns its name.
const char* QmMemoryVfsName();

// Makes the image openable under the returned unique file name until QmMemoryVfsRemove.
// An open file keeps its own reference, so removing the name after the open is safe.
std::string QmMemoryVfsAdd(QmImageBytes bytes);
void QmMemoryVfsRemove(const std::string& name);

}  // namespace Quenmar::GameData
