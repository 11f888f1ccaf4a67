#pragma once

#include "platform/core/RunLocal.h"

#include <map>
#include <string>

namespace tb {

/// The constants of a phone's system classes, as its host declares them. A desktop declares none.
class NativeBridge {
public:
    static NativeBridge& Current() { return RunLocal<NativeBridge>(); }

    void DeclareStaticInt(const std::string& className, const std::string& field, int value) {
        m_Integers[{className, field}] = value;
    }

    std::optional<int> GetStaticInt(const std::string& className, const std::string& field) const {
        const auto found = m_Integers.find({className, field});
        return found == m_Integers.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::pair<std::string, std::string>, int> m_Integers;
};

} // namespace tb
