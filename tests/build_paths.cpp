/*
 * Turns path macros set at build time into functions that return them as strings.
 */
#include "build_paths.h"

namespace testing_support {
const char* SourceDir() { return QM_BUILD_SOURCE_DIR; }
const char* ToolsDir() { return QM_BUILD_TOOLS_DIR; }
const char* GameDataDir() { return QM_BUILD_GAMEDATA_DIR; }
const char* ClientProgram() { return QM_BUILD_CLIENT_PROGRAM; }
}  // namespace testing_support
