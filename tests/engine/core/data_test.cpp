/*
 * Checks that JSON keeps its member order when written back, and that refused text yields an error
 * message.
 */
#include "support/harness.h"

namespace {

TEST(Data, RoundTripsInOrder) {
  const std::string json = R"({"z":[1,0.1,-3e+30,null],"a":{"text":"a \"b\"","on":true}})";
  EXPECT_EQ(Json(json).ToJson(), json);
}

TEST(Data, RefusesWhatItCannotHold) {
  for (const std::string& json : {std::string(R"({"a": 1, "a": 2})"), std::string("{} x"), std::string(5000, '[')}) {
    std::string error;
    EXPECT_FALSE(Data::Parse(json, &error));
    EXPECT_FALSE(error.empty());
  }
  // A number too large for an int reads as the fallback, 7.
  EXPECT_EQ(Json("1e30").Int(7), 7);
}

}  // namespace
