// Tests of platform/password: codes, hashes and the legacy plain form.
#include <gtest/gtest.h>

#include "platform/password/password.h"

namespace nivora::password {
namespace {

TEST(PasswordCode, TakesOnlyWhatTheCabinetKeysType) {
    struct Case {
        const char* code;
        bool valid;
    };
    const Case cases[] = {
        {"ABC123", true}, {"A B C ", true}, {"      ", true}, {"abc123", false}, {"ABC12", false},
        {"ABC1234", false}, {"ABC-12", false}, {"ABC\xC9" "12", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidCode(c.code), c.valid) << '"' << c.code << '"';
}

TEST(PasswordHash, VerifiesTheCodeAndNothingElse) {
    const auto stored = Hash("ABC123");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(IsHashed(*stored));
    EXPECT_EQ(stored->find("ABC123"), std::string::npos);
    EXPECT_EQ(stored->find_first_of("\r\n"), std::string::npos);  // fits on one line of a file
    EXPECT_TRUE(Verify(*stored, "ABC123"));
    for (const char* wrong : {"ABC124", "abc123", "ABC12", "", "ABC1234"}) EXPECT_FALSE(Verify(*stored, wrong)) << wrong;
}

TEST(PasswordHash, SaltsEachHash) {
    const auto a = Hash("ZZZZZZ");
    const auto b = Hash("ZZZZZZ");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(Verify(*a, "ZZZZZZ"));
    EXPECT_TRUE(Verify(*b, "ZZZZZZ"));
}

TEST(PasswordHash, AcceptsALegacyPlainCode) {
    EXPECT_FALSE(IsHashed("ABC123"));
    EXPECT_TRUE(Verify("ABC123", "ABC123"));
    EXPECT_FALSE(Verify("ABC123", "ABC124"));
    EXPECT_FALSE(Verify("ABC123", "ABC12"));
    EXPECT_FALSE(Verify("", ""));  // an empty stored code opens nothing
    // A damaged hash is no plain code either.
    EXPECT_FALSE(Verify("$argon2id$broken", "$argon2id$broken"));
}

}  // namespace
}  // namespace nivora::password
