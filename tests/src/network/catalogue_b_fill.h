#pragma once
// Fills a described object with values that differ from the defaults everywhere (numbers,
// texts, enums, one entry per list and map, nested records), so a round trip through a mapper
// shows every member that is lost or changed.

#include <optional>
#include <string>
#include <vector>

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

namespace catalogue_b {

// A request of a table: its class, its endpoint, and the class that answers it (nullptr for the
// bare Res_Orvik).
struct Endpoint {
  const char* request;
  const char* url;
  const char* response;
};

// Every request and response of the table round-trips by name, each request has its endpoint,
// each response derives from Res_Orvik, and a request answered by the bare Res_Orvik has no
// response class of its name.
void ExpectEndpointsRoundTrip(const Endpoint* begin, const Endpoint* end);

}  // namespace catalogue_b

namespace catalogue_b {

// The member names of the class registered under name, in description order (own members,
// then the base's); empty when there is no such class.
std::vector<std::string> MemberNamesOf(std::string_view name);

}  // namespace catalogue_b
