#include "secrets/password_hash.h"

#include <gtest/gtest.h>

namespace {

using secrets::HashPassword;
using secrets::PasswordCase;
using secrets::VerifyPassword;

constexpr unsigned kFewIterations = 1000;

TEST(PasswordHash, StoredFormCarriesSchemeCountSaltAndHash) {
    auto stored = HashPassword("Secret", PasswordCase::Exact, kFewIterations);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->starts_with("$pbkdf2$1000$"));
    std::string rest = stored->substr(std::string("$pbkdf2$1000$").size());
    std::size_t dollar = rest.find('$');
    ASSERT_NE(dollar, std::string::npos);
    EXPECT_EQ(dollar, 32u);                      // 16 salt bytes in hex
    EXPECT_EQ(rest.size() - dollar - 1, 64u);    // 32 hash bytes in hex
    EXPECT_TRUE(secrets::IsPasswordHash(*stored));
    EXPECT_FALSE(secrets::IsPasswordHash("Secret"));
}

TEST(PasswordHash, EachHashHasItsOwnSalt) {
    auto first = HashPassword("Secret", PasswordCase::Exact, kFewIterations);
    auto second = HashPassword("Secret", PasswordCase::Exact, kFewIterations);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(VerifyPassword("Secret", *first, PasswordCase::Exact));
    EXPECT_TRUE(VerifyPassword("Secret", *second, PasswordCase::Exact));
}

TEST(PasswordHash, VerifiesByTheCaseRule) {
    struct Case {
        PasswordCase rule;
        const char* given;
        bool verifies;
    } cases[] = {
        {PasswordCase::Exact, "Secret", true},      {PasswordCase::Exact, "SECRET", false},
        {PasswordCase::Exact, "Secret ", false},    {PasswordCase::IgnoreCase, "secret", true},
        {PasswordCase::IgnoreCase, "SECRET", true}, {PasswordCase::IgnoreCase, "secrets", false},
        {PasswordCase::IgnoreCase, "", false},
    };
    for (const Case& c : cases) {
        auto stored = HashPassword("Secret", c.rule, kFewIterations);
        ASSERT_TRUE(stored);
        EXPECT_EQ(VerifyPassword(c.given, *stored, c.rule), c.verifies) << c.given;
    }
}

TEST(PasswordHash, TheDefaultCountVerifies) {
    auto stored = HashPassword("pa55", PasswordCase::IgnoreCase);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->starts_with("$pbkdf2$100000$"));
    EXPECT_TRUE(VerifyPassword("PA55", *stored, PasswordCase::IgnoreCase));
}

TEST(PasswordHash, DamagedStoredFormsNeverVerify) {
    auto stored = HashPassword("", PasswordCase::Exact, kFewIterations);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(VerifyPassword("", *stored, PasswordCase::Exact));
    std::string good = *stored;
    std::string flipped = good;
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    const std::string damaged[] = {
        "",
        "plain",
        flipped,
        good.substr(0, good.size() - 2),
        "$pbkdf2$0$" + good.substr(std::string("$pbkdf2$1000$").size()),
        "$pbkdf2$99999999999$" + good.substr(std::string("$pbkdf2$1000$").size()),
        "$pbkdf2$1000$zz$" + good.substr(good.rfind('$') + 1),
        "$pbkdf2$1000$",
    };
    for (const std::string& form : damaged) EXPECT_FALSE(VerifyPassword("", form, PasswordCase::Exact)) << form;
}

}  // namespace
