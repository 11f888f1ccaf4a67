#pragma once

#include "platform/localization/LocalizationEntry.h"

namespace tb {

/// An area that can be added to the store. The nth of its series has the id n.
struct AreaSO {
    int ID = -1;
    float Cost = 0;
    LocalizationEntry LocalizedName;
    int RequiredStoreLevel = 0;
    int RequiredSectionID = -1;
    float DailyRentAddition = 0;

    std::string SectionName() const;
};

/// A part of the sales floor.
struct SectionSO : AreaSO {};
/// A part of the storage room.
struct StorageSO : AreaSO {};

} // namespace tb
