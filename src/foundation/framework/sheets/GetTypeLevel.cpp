/*
 * Reads a spreadsheet tab whose rows hold one number per feature, and turns those rows into one
 * list per feature. LoadData fills the rows first and then has Soft spread them over the lists.
 */
#include "foundation/framework/sheets/GetTypeLevel.h"

namespace tb {

ScanLevel::ScanLevel(const CSVOnlineReader::Row& row) {
    const std::pair<const char*, int*> columns[] = {{"Boom", &boomLevel},
                                                    {"CageLevel", &CageLevel},
                                                    {"Sleep Level", &Sleep},
                                                    {"Egg Level", &Egg},
                                                    {"LockStandLevel", &LockStandLevel}};
    for (const auto& [name, field] : columns) {
        // The order of the table decides what survives: with a bad "Sleep Level", boomLevel and
        // CageLevel are kept and the other three stay 0.
        const std::optional<int> value = Parse<int>(row.ValueOr(name, {}));
        if (!value)
            return;
        *field = *value;
    }
}

void GetTypeLevel::LoadData(const std::string& dataID) {
    // Cleared before the download, so a SheetError leaves no rows behind and Soft does not run.
    lsScanLevels.clear();
    for (const CSVOnlineReader::Row& row : CSVOnlineReader::ReadGSheet(dataID, sheetID))
        lsScanLevels.emplace_back(row);
    Soft();
}

void GetTypeLevel::Soft() {
    for (const ScanLevel& level : lsScanLevels) {
        lsLevelType.boomLevel.push_back(level.boomLevel);
        lsLevelType.cageLevel.push_back(level.CageLevel);
        lsLevelType.sleepLevel.push_back(level.Sleep);
        lsLevelType.eggLevel.push_back(level.Egg);
        lsLevelType.lockStandLevel.push_back(level.LockStandLevel);
    }
}

} // namespace tb
