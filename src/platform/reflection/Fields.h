#pragma once

#include <tuple>

/// Declares a record's fields, inherited ones included, so that `JsonRecord` reads and writes them by their own names.
#define TB_FIELDS(...)                                                                                                 \
    static constexpr const char* kFieldNames = #__VA_ARGS__;                                                           \
    auto Fields() { return std::tie(__VA_ARGS__); }                                                                    \
    auto Fields() const { return std::tie(__VA_ARGS__); }
