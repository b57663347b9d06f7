#pragma once
// Checks shared by the catalogue tests: a sample filler that sets every member to a value other
// than its default (numbers, texts, enums, one entry per list and map, nested records), so a
// round trip through a mapper shows every member that is lost or changed; the round trip of a
// class made by its registered name.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members.h"

namespace group_b {

// depth bounds records that hold their own kind (an article's best comment): below it, nested
// records stay null.
void FillSample(rt::TypedRef obj, int depth = 3);

// The class registered under name is found and made by that name, and an instance of it, new
// and filled, reads back equal from its JSON text (writing the same text again) and from its
// body dictionary.
::testing::AssertionResult RoundTripsByName(std::string_view name);

}  // namespace group_b
