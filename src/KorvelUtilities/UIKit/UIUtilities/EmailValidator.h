/*
 * Declares a yes-or-no check of an e-mail address's form.
 */
#pragma once

#include <string>

namespace KorvelUtilities::UIKit::EmailValidator {

bool ValidateEmail(const std::string& email);

} // namespace KorvelUtilities::UIKit::EmailValidator
