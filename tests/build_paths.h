#pragma once
// Where the tests and benchmarks find the project's sources, the built tools, the sample data and
// the client program. The paths are compiled into build_paths.cpp alone, so every other object is
// the same in every checkout and one compiler cache serves them all.

namespace testing_support {
const char* SourceDir();
const char* ToolsDir();
const char* GameDataDir();
const char* ClientProgram();
}  // namespace testing_support

#define QM_SOURCE_DIR (::testing_support::SourceDir())
#define QM_TOOLS_DIR (::testing_support::ToolsDir())
#define QM_GAMEDATA_DIR (::testing_support::GameDataDir())
#define QM_CLIENT_PROGRAM (::testing_support::ClientProgram())
