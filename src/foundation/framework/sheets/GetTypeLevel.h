#pragma once

#include "foundation/framework/sheets/CSVOnlineReader.h"
#include "platform/scene/Component.h"

namespace tb {

struct ScanLevel {
    ScanLevel() = default;
    /// Stops silently at the first missing column or bad number.
    explicit ScanLevel(const CSVOnlineReader::Row& row);

    int boomLevel = 0;
    int CageLevel = 0;
    int Sleep = 0;
    int Egg = 0;
    int LockStandLevel = 0;
};

struct LevelType {
    std::vector<int> boomLevel, cageLevel, sleepLevel, eggLevel, lockStandLevel;
};

/// An authoring tool that reads from a sheet which levels have which features.
class GetTypeLevel final : public Component {
public:
    std::string docID;
    int sheetID = 0;
    std::vector<ScanLevel> lsScanLevels;
    LevelType lsLevelType;

    void LoadData(const std::string& dataID);
    /// Appends the rows that were read to the five lists.
    void Soft();
};

} // namespace tb
