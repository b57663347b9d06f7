#pragma once
// Checks shared by the catalogue tests: a sample filler that sets every member to a value other
// than its default (numbers, texts, enums, one entry per list and map, nested records), so a
// round trip through a mapper shows every member that is lost or changed; the round trip of a
// class made by its registered name; the endpoint tables.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members.h"

namespace catalogue_b {

// depth bounds records that hold their own kind (an article's best comment): below it, nested
// records stay null.
void FillSample(rt::TypedRef obj, int depth = 3);

// The class registered under name is found and made by that name, and an instance of it, new
// and filled, reads back equal from its JSON text (writing the same text again) and from its
// body dictionary.
::testing::AssertionResult RoundTripsByName(std::string_view name);

// The endpoint of the request class registered under name (through its Req_Orvik base); none
// when name is no request class.
std::optional<std::string> UrlOf(std::string_view name);

// The member names of the class registered under name, in description order (own members,
// then the base's); empty when there is no such class.
std::vector<std::string> MemberNamesOf(std::string_view name);

// A request of a table: its class, its endpoint, and the class that answers it (nullptr for the
// bare Res_Orvik).
struct Endpoint {
  const char* request;
  const char* url;
  const char* response;
};

// Every request and response of the table round-trips by name (here and through the core's
// ExpectRoundTrip), each request derives from
// Req_Orvik and has its endpoint, each response derives from Res_Orvik, and a request answered
// by the bare Res_Orvik has no response class of its own name.
void ExpectEndpointsRoundTrip(const Endpoint* begin, const Endpoint* end);

}  // namespace catalogue_b
