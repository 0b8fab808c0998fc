/*
 * Matches the whole string against one pattern, which is assembled from named pieces at the first
 * call and then kept.
 */
#include "KorvelUtilities/UIKit/UIUtilities/EmailValidator.h"

#include <re2/re2.h>

namespace KorvelUtilities::UIKit::EmailValidator {

bool ValidateEmail(const std::string& email) {
    // A word character is a letter or a digit of any script.
    static const std::string word = R"([\pL\p{Mn}\p{Nd}_-])";
    // Dotted words, a single Latin letter, or at least two word characters: "a" and "a.7" pass,
    // "7" alone does not.
    static const std::string localPart = "(" + word + R"(+\.)+)" + word + "+|[a-zA-Z]|" + word + "{2,}";
    static const std::string byte = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    static const std::string address = "(" + byte + R"(\.){3})" + byte;
    static const std::string hostName = "([a-zA-Z]+" + word + R"(+\.)+[a-zA-Z]{2,4})";
    static const RE2 matchEmailPattern("(" + localPart + ")@(" + address + "|" + hostName + ")");
    return RE2::FullMatch(email, matchEmailPattern);
}

} // namespace KorvelUtilities::UIKit::EmailValidator
