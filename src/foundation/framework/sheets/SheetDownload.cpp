/*
 * Downloads one tab of an online spreadsheet as CSV and returns the rows that ReadNew makes of it;
 * a missing host or a failed request is thrown as SheetError.
 */
#include "foundation/framework/sheets/CSVOnlineReader.h"
#include "platform/services/Services.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"

namespace tb::CSVOnlineReader {

Rows ReadGSheet(const std::string& docId, int sheetId) {
    const std::string& host = Services::Settings().sheetHost;
    if (host.empty())
        throw SheetError("The settings name no spreadsheet host");
    // The export address needs the document's id twice, in the path and in the query, so both
    // places use argument 1.
    const std::string url =
        fmt::format("{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}", host, Url::Encode(docId), sheetId);
    Log::Info("Load:\n{}", url);
    const WebResponse response = WebSystem::Instance().Transport()->Get({.url = url});
    if (!response.ok)
        throw SheetError(fmt::format("Cannot download {}: {}", url, response.error));
    return ReadNew(response.body);
}

} // namespace tb::CSVOnlineReader
