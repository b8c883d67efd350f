// The class overview for the teacher's panel on the page: the desktop program's own, on the
// files the panel put in the overview folder (the results kept in this browser and the files
// the teacher picked or dropped), each named NNN-NAME: NNN keeps them apart and in order.
#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "results/class_overview.h"
#include "results/class_overview_cells.h"
#include "results/class_overview_page.h"
#include "results/results_csv.h"
#include "results/results_reading.h"
#include "web/class_overview_folder.h"
#include "web/page_boundary.h"
#include "web/sheet_cells_json.h"

namespace {

std::string made;

ClassOverview overviewOfFolder() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(kClassOverviewFolder, error), end; !error && entry != end;
         entry.increment(error))
        files.push_back(entry->path());
    std::sort(files.begin(), files.end());
    std::vector<ResultsReading> readings;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        readings.push_back(ReadResultsFileAt(file.string(), name.substr(std::min(name.size(), name.find('-') + 1))));
    }
    return BuildClassOverview(std::move(readings));
}

}  // namespace

// The overview page (HTML) of what the folder holds.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webClassOverviewPage() {
    made = ClassOverviewPage(overviewOfFolder(), ClassOverviewTitle(""), IsoDateTimeNow());
    return made.c_str();
}

// The overview's workbook of what the folder holds, as its cells in JSON (sheet_cells_json.h),
// for the page's script to write as klasoverzicht.xlsx.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webClassOverviewCells() {
    made = SheetCellsJson(ClassOverviewCells(overviewOfFolder(), ClassOverviewTitle(""), IsoDateTimeNow()));
    return made.c_str();
}
