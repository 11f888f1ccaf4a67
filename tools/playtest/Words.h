/*
 * Splits a line at spaces and hands out words, numbers and points from the front, each read
 * shortening the one remaining view. Nothing is copied, so the text must outlive both the reader
 * and the words taken from it.
 */
#pragma once

#include "playtest/Playtest.h"

#include <fmt/format.h>

#include <charconv>

namespace tb {

/// Reads a command line word by word.
class Words {
public:
    explicit Words(std::string_view line) : m_Rest(line) {}

    std::string_view Rest() const { return m_Rest; }

    std::string_view Next() {
        m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(' '), m_Rest.size()));
        const std::string_view word = m_Rest.substr(0, m_Rest.find(' '));
        // The extra one drops the space after the word; the bound covers the last word, which has
        // none.
        m_Rest.remove_prefix(std::min(word.size() + 1, m_Rest.size()));
        return word;
    }

    template <class T> T Number() {
        const std::string_view word = Next();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12x" fails, and so do "inf" and "nan", which
        // from_chars accepts.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(double(value)))
            throw PlaytestError(fmt::format("\"{}\" is not a number", word));
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Vec2 Point() { return {Number<float>(), Number<float>()}; }

    /// The position of the next word among the choices.
    std::size_t Among(std::initializer_list<std::string_view> choices) {
        const auto found = std::ranges::find(choices, Next());
        if (found == choices.end())
            throw PlaytestError(fmt::format("Expected one of: {}", fmt::join(choices, ", ")));
        return std::size_t(found - choices.begin());
    }

private:
    std::string_view m_Rest;
};

} // namespace tb
