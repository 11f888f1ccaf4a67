#pragma once

#include <string>

namespace tb::MoneyInputValidator {

/// A validator for an input field: up to four digits, a point and two more. It also strips the currency sign and the
/// size tag of a money text. Answers the character that it put in, or 0 with nothing changed.
char Validate(std::string& text, int& pos, char ch);

} // namespace tb::MoneyInputValidator
