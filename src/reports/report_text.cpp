#include "reports/report_text.h"

#include "data/game_state.h"
#include "data/lookups.h"
#include "data/text_file.h"

namespace brelox {

ReportStyle reportStyle(const GameState& gs) {
    if (gs.option(opt::Judge)) return ReportStyle::Judge;
    if (gs.option(opt::Condensed)) return ReportStyle::Condensed;
    return ReportStyle::Normal;
}

std::string provinceText(const GameState& gs, const std::string& abbrev) {
    if (!gs.option(opt::FullNames)) return abbrev;
    const int row = findProvince(gs, abbrev);
    return row < 0 ? std::string() : gs.locations[static_cast<std::size_t>(row)].fullName;
}

std::string capitalised(const std::string& name) {
    if (name.empty()) return name;
    return toUpper(name.substr(0, 1)) + toLower(name.substr(1));
}

void endLine(std::string& out) { out += "\r\n"; }

std::size_t currentLineLength(const std::string& out) {
    const std::size_t lastEnd = out.find_last_of("\r\n");
    return lastEnd == std::string::npos ? out.size() : out.size() - lastEnd - 1;
}

void moveToColumn(std::string& out, int column) {
    const std::size_t target = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    std::size_t length = currentLineLength(out);
    if (length > target) {
        endLine(out);
        length = 0;
    }
    out.append(target - length, ' ');
}

}  // namespace brelox
