/*
 * Turns comma-separated text into rows keyed by the header's column names. ReadNew walks the text
 * with QuotedLines, which understands quotes, while Read cuts it with Split at every separator.
 * Both take the first line as the header, and both splitters return at least one piece, so even an
 * empty text has a header to read.
 */
#include "foundation/framework/sheets/CSVOnlineReader.h"

#include "platform/culture/Culture.h"

#include <span>

namespace tb::CSVOnlineReader {
namespace {

using Cells = std::vector<std::string>;

std::string Trimmed(std::string_view text, std::string_view ends) {
    // A text made up only of trimmed characters is removed whole, and the next line then returns
    // an empty string.
    text.remove_prefix(std::min(text.find_first_not_of(ends), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(ends) + 1));
}

Cells Split(std::string_view text, std::string_view separators) {
    Cells pieces(1);
    for (const char c : text) {
        if (separators.find(c) != separators.npos)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// A quote switches quoted mode on or off, and inside it commas and line breaks belong to the cell.
// A doubled quote there gives one quote, so "x,""y""" becomes the single cell x,"y".
std::vector<Cells> QuotedLines(std::string_view text) {
    std::vector<Cells> lines{Cells(1)};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (quoted && text.substr(i, 2) == "\"\"")
            lines.back().back() += text[++i];
        else if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && text[i] == ',')
            lines.back().emplace_back();
        else if (!quoted && text[i] == '\n')
            lines.emplace_back(1);
        else
            lines.back().back() += text[i];
    }
    return lines;
}

} // namespace

Rows ReadNew(std::string_view text) {
    Culture::SetCurrent("en-us");
    const std::vector<Cells> lines = QuotedLines(text);
    const Cells& header = lines.front();
    Rows rows;
    for (const Cells& cells : std::span(lines).subspan(1)) {
        // Needed because each cell's position indexes the header below. A shorter row is allowed
        // and simply lacks the later columns.
        if (cells.size() > header.size())
            throw SheetError(fmt::format("Row {} has more cells than the header", rows.size() + 1));
        Row& row = rows.emplace_back();
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // A quote that is still in a cell was doubled, so it is meant.
            if (const std::string name = Trimmed(header[column], "\r"); !row.Contains(name))
                row[name] = Trimmed(cells[column], "\r");
        }
    }
    return rows;
}

Rows Read(std::optional<std::string_view> text) {
    if (!text) {
        Log::Error("[ReadData] Read data null");
        return {};
    }
    Culture::SetCurrent("en-us");
    // Each of the two characters separates, so "\r\n" yields an empty line in between, which the
    // check on the first cell skips.
    const Cells lines = Split(*text, "\r\n");
    const Cells header = Split(lines.front(), ",");
    Rows rows;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const Cells cells = Split(line, ",");
        if (cells.front().empty())
            continue;
        Row& row = rows.emplace_back();
        // Cells beyond the header are dropped. Only the column names are trimmed; the cells keep
        // their quotes.
        for (std::size_t column = 0; column < std::min(cells.size(), header.size()); ++column)
            SetOrAdd(row, Trimmed(header[column], TRIM_CHARS), cells[column]);
    }
    return rows;
}

} // namespace tb::CSVOnlineReader
