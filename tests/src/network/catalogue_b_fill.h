#pragma once
// Fills a described object with values that differ from the defaults everywhere (numbers,
// texts, enums, one entry per list and map, nested records), so a round trip through a mapper
// shows every member that is lost or changed.

#include <optional>
#include <string>

#include "runtime/base/members.h"

namespace catalogue_b {

// depth bounds records that hold their own kind (a comment holding a comment): below it,
// nested records stay null.
void FillSample(rt::Ref obj, int depth = 3);

}  // namespace catalogue_b

#include <gtest/gtest.h>

#include <string_view>

namespace catalogue_b {

// The class registered under name is found and made by that name, and an instance of it, empty
// and filled, reads back equal from its JSON text (writing the same text again) and from its
// body dictionary.
::testing::AssertionResult RoundTripsByName(std::string_view name);

// The endpoint of the request class registered under name (through its Req_Orvik base); none
// when name is no request class.
std::optional<std::string> UrlOf(std::string_view name);

}  // namespace catalogue_b
