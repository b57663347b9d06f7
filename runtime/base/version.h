#pragma once

namespace rt {

// The client's version text, from the build.
const char* Version();

}  // namespace rt
