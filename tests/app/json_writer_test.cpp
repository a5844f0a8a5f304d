#include "app/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/json_values.h"
#include "base/non_finite.h"
#include "support/json_checker.h"
#include "support/run_command.h"

namespace kovrel {
namespace {

std::string asJson(std::string_view text) {
  JsonWriter j;
  j.string(text);
  return j.text();
}

TEST(JsonWriter, EscapesEveryControlCharacterAndReplacesBrokenBytes) {
  EXPECT_EQ(asJson("a\"b\\c\nd\re\tf"), "\"a\\\"b\\\\c\\nd\\re\\tf\"");
  EXPECT_EQ(asJson(std::string("\x00\x01\x1F\x7F", 4)), "\"\\u0000\\u0001\\u001f\\u007f\"");
  EXPECT_EQ(asJson("\xC2\x85|\xE2\x80\xA8"), "\"\\u0085|\\u2028\"");  // C1 NEL, line separator
  EXPECT_EQ(asJson("擁壁ﾓｰﾒﾝﾄ"), "\"擁壁ﾓｰﾒﾝﾄ\"");
  EXPECT_EQ(asJson("=\x81\x7F"), "\"=\\ufffd\\u007f\"");
  EXPECT_EQ(asJson("\xED\xA0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
}

// Whatever bytes it is given, the writer's text is one valid JSON string.
TEST(JsonWriter, AnyBytesGiveValidJson) {
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    for (int n = length(rng); n > 0; --n) text += char(byte(rng));
    const std::string json = asJson(text);
    EXPECT_TRUE(testing::JsonChecker(json).valid()) << json;
  }
}

TEST(JsonWriter, RefusesNumbersJsonCannotHoldNamingTheKey) {
  JsonWriter j;
  j.beginObject();
  j.key("earthForceH");
  try {
    j.number(std::nan(""));
    FAIL() << "wrote NaN";
  } catch (const NonFiniteValue& e) {
    EXPECT_EQ(e.quantity(), "earthForceH");
  }
  j.number(4.9e-324);
  j.key("gap");
  j.null();
  j.endObject();
  EXPECT_EQ(j.text(), "{\"earthForceH\":5e-324,\"gap\":null}");
}

// A negative zero written as JSON ("-0") made the plain zero nlohmann reads.
std::string withoutNegativeZeros(std::string json) {
  for (std::size_t at = json.find("-0"); at != std::string::npos; at = json.find("-0", at + 1)) {
    const char before = at > 0 ? json[at - 1] : ' ';
    const char after = at + 2 < json.size() ? json[at + 2] : ' ';
    if ((before == '[' || before == ',' || before == ':') &&
        (after == ',' || after == ']' || after == '}')) {
      json.erase(at, 1);
    }
  }
  return json;
}

// The command line's JSON stays on this writer rather than nlohmann's dump:
// values built with nlohmann from the program's doubles print otherwise
// ("8.0" for the writer's "8"), and nlohmann writes the line separators and
// C1 controls that this writer escapes as raw bytes. Read with nlohmann and
// written back through this writer (as the batch does), the whole output of
// the default wall keeps every byte but its negative zeros, which nlohmann
// reads as integers.
TEST(JsonWriter, NlohmannValuesKeepTheBytesOnlyThroughThisWriter) {
  JsonWriter j;
  j.number(8.0);
  EXPECT_EQ(j.text(), "8");
  EXPECT_EQ(nlohmann::json(8.0).dump(), "8.0");
  EXPECT_EQ(nlohmann::json("\xE2\x80\xA8").dump(), "\"\xE2\x80\xA8\"");
  EXPECT_EQ(asJson("\xE2\x80\xA8"), "\"\\u2028\"");

  const testing::CommandResult run = testing::runCli("--json -");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string out = run.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  EXPECT_EQ(jsonText(JsonValue::parse(out)), withoutNegativeZeros(out));
  EXPECT_NE(JsonValue::parse(out).dump(), out);
}

}  // namespace
}  // namespace kovrel
