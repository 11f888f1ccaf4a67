/*
 * Formats money and sprite tags for rich text, reads amounts back, fades UI groups and looks up
 * localized entries. TryParseToFloat first has Raw turn commas into points and drop one tag, then
 * lets Trimmings take what may surround the number, so a finite amount from ToMoneyText can be
 * read again. The LocalizationEntry overloads share EntryOf.
 */
#include "foundation/helpers/Extensions.h"

#include "platform/core/Numbers.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/localization/LocalizationManager.h"

#include <fmt/format.h>

#include <charconv>

namespace tb::Extensions {
namespace {

/// Takes the signs, blanks, brackets and the dollar that may stand at either end of an amount.
class Trimmings {
public:
    bool TakeLeading(char c) { return IsBlank(c) || TakeDollar(c) || TakeSign(c, true); }
    // A closing bracket is taken once, and only after an opening one: "(5)" gives -5, while "5)"
    // is refused.
    bool TakeTrailing(char c) {
        return IsBlank(c) || TakeDollar(c) || TakeSign(c, false) || (c == ')' && std::exchange(m_OpenBracket, false));
    }
    bool IsBalanced() const { return !m_OpenBracket; }
    bool IsNegative() const { return m_Sign == '-' || m_Sign == '('; }

private:
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    // The exchange marks the dollar as seen, so a second one is refused at either end.
    bool TakeDollar(char c) { return c == '$' && !std::exchange(m_Dollar, true); }
    bool TakeSign(char c, bool leading) {
        // Both ends share one sign: "5-" is negative, but "-5-" is refused.
        if (m_Sign || !(c == '+' || c == '-' || (c == '(' && leading)))
            return false;
        m_Sign = c;
        m_OpenBracket = c == '(';
        return true;
    }

    char m_Sign = 0;
    bool m_Dollar = false;
    bool m_OpenBracket = false;
};

template <class Value> std::optional<tb::LocalizationEntry> EntryOf(Value value) {
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    const tb::LocalizationEntry* entry = manager ? manager->LocalizedEntry(value) : nullptr;
    return entry ? std::optional(*entry) : std::nullopt;
}

} // namespace

std::string ToMoneyText(float money, float fontSize) {
    const float amount = std::abs(RoundToCents(money));
    const char* prefix = money < 0 ? "-$" : "$";
    // Infinity and NaN have no cents for the tag to precede.
    if (!std::isfinite(amount))
        return prefix + ToText(amount);
    std::string text = fmt::format("{}{:.2f}", prefix, amount);
    // The last two characters are the cents, which get four fifths of the font size: 36 gives
    // 28.8.
    return text.insert(text.size() - 2, "<size=" + ToText(fontSize * 20 / 25) + ">");
}

std::string Raw(std::string_view text) {
    std::string cleaned(text);
    std::ranges::replace(cleaned, ',', '.');
    const bool dollar = cleaned.starts_with('$'); // dropped only along with a tag
    const std::size_t close = cleaned.find('>');
    // Searching back from the first '>' finds the '<' nearest to it, so "$12.<size=28.8>50" loses
    // just the tag and then the dollar, leaving "12.50".
    const std::size_t open = cleaned.rfind('<', close);
    if (close == cleaned.npos || open == cleaned.npos)
        return cleaned;
    cleaned.erase(open, close - open + 1);
    return dollar ? cleaned.substr(1) : cleaned;
}

float TryParseToFloat(std::string_view text) {
    const std::string cleaned = Raw(text);
    const char* at = cleaned.data();
    const char* const end = at + cleaned.size();
    Trimmings trimmings;
    while (at != end && trimmings.TakeLeading(*at))
        ++at;

    float value = 0;
    const auto [rest, error] = std::from_chars(at, end, value);
    // Trimmings has already taken the first sign, so a minus still standing here is a second one,
    // as in "--5". `from_chars` also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || *at == '-' || !std::isfinite(value))
        return 0;
    if (!std::all_of(rest, end, [&](char c) { return trimmings.TakeTrailing(c); }) || !trimmings.IsBalanced())
        return 0;
    return trimmings.IsNegative() ? -value : value;
}

std::string ToSprite(std::string_view text) {
    std::string name(text);
    // Only a to z are raised, so the bytes of other UTF-8 letters pass unchanged.
    for (char& c : name)
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return "<sprite name=" + name + ">";
}

std::string ToSprite(int index) { return fmt::format("<sprite={}>", index); }

Ref<CanvasGroup> OpenAnimation(Ref<CanvasGroup> group, float fadeIn, float fadeOut, float lifetime, ResetDelegate reset,
                               bool realTime) {
    // Alpha drops to 0 before the group is activated, so it does not appear at its old strength.
    // `lifetime` includes the fade-in: with a `fadeIn` of 0.5 and a `lifetime` of 2, 1.5 s remain
    // at full alpha.
    group->SetAlpha(0);
    group->Owner().SetActive(true);
    group->TweenAlpha(1, fadeIn).OnRealTime(realTime);
    Tween::DelayedCall(group->Owner(), lifetime, [=] {
        group->TweenAlpha(0, fadeOut).OnRealTime(realTime).OnComplete(reset);
    }).OnRealTime(realTime);
    return group;
}

std::optional<tb::LocalizationEntry> LocalizationEntry(DisplayType type) { return EntryOf(type); }
std::optional<tb::LocalizationEntry> LocalizationEntry(CustomerSpeechType type) { return EntryOf(type); }
std::optional<tb::LocalizationEntry> LocalizationEntry(InteractionWarningType type) { return EntryOf(type); }
std::optional<tb::LocalizationEntry> LocalizationEntry(PlayerPaymentType type) { return EntryOf(type); }

} // namespace tb::Extensions
