/*
 * Tries each typed character on a copy of the text and commits text and caret only if the result
 * is still an amount, so a refusal changes neither. A comma is taken as a point.
 */
#include "presentation/widgets/MoneyInputValidator.h"

#include <algorithm>

namespace tb::MoneyInputValidator {
namespace {

constexpr std::size_t kMostWholeDigits = 4;
constexpr std::size_t kMostDecimals = 2;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

void Remove(std::string& text, int& caret, std::size_t first, std::size_t count) {
    text.erase(first, count);
    // The caret moves back only by the removed characters before it: at 5, removing 4 from index 3
    // takes off 2 and leaves it at 3.
    caret -= std::clamp(caret - int(first), 0, int(count));
}

bool IsAmount(const std::string& text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    // Without a point, point equals the size and the decimals count as 0. For "1234.56" it is 4,
    // and 7 - 4 = 3 covers the point and two digits.
    return std::ranges::count(text, '.') <= 1 && point <= kMostWholeDigits && text.size() - point <= kMostDecimals + 1;
}

} // namespace

char Validate(std::string& text, int& pos, char ch) {
    if (!IsDigit(ch) && ((ch != '.' && ch != ',') || text.find_first_of(".,") != text.npos))
        return 0;
    const char accepted = IsDigit(ch) ? ch : '.';

    std::string result = text;
    int caret = std::clamp(pos, 0, int(text.size()));
    if (!result.empty() && !IsDigit(result[0]))
        Remove(result, caret, 0, 1);
    if (const std::size_t close = result.find('>'); close != result.npos) {
        if (const std::size_t open = result.rfind('<', close); open != result.npos)
            Remove(result, caret, open, close - open + 1);
    }
    result.insert(result.begin() + caret, accepted);
    if (!IsAmount(result))
        return 0;
    text = std::move(result);
    pos = caret + 1;
    return accepted;
}

} // namespace tb::MoneyInputValidator
