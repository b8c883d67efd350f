/*
 * Builds the page as one string, finding each value in the record by its column name. Values pass
 * through HTML escaping before row or the measures table puts them between tags. The lesson field
 * picks the body: scores per part for lesson 2, otherwise the error count and a second table with
 * a row per measure.
 */
#include "results/result_sheet.h"

#include "results/class_overview.h"
#include "results/class_overview_page.h"
#include "results/results_csv.h"

namespace {

constexpr const char* kStyle = R"(<style>
@page { size: A4; margin: 18mm; }
body { font-family: sans-serif; font-size: 11pt; max-width: 170mm; margin: 1em auto; }
h1 { font-size: 16pt; }
table { border-collapse: collapse; margin: .6em 0; }
th, td { border: 1px solid #999; padding: 2px 8px; text-align: left; }
th { background: #eee; }
td.n { text-align: right; }
@media print { .screen-only { display: none; } }
</style>
)";

// The index is not checked here: ResultsColumn gives the number of columns for an unknown name, so
// column must be spelled as in ResultsColumns and the record must hold a field for it.
const std::string& field(const ResultsRecord& record, const std::string& column) {
    return record.fields[ResultsColumn(column)];
}

std::string escaped(const ResultsRecord& record, const std::string& column) {
    return HtmlEscaped(field(record, column));
}

// Puts both arguments in as they are, so a value must be escaped before it comes here.
std::string row(const std::string& label, const std::string& value) {
    return "<tr><th>" + label + "</th><td>" + value + "</td></tr>\n";
}

}  // namespace

std::string ResultSheetPage(const ResultsRecord& record) {
    const bool lessonTwo = field(record, "Les") == "2";
    std::string html = "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>Resultaat les " + escaped(record, "Les") + "</title>\n" + kStyle + "</head>\n<body>\n";
    html += "<h1>De schroefmaat: resultaat van les " + escaped(record, "Les") +
            (lessonTwo ? " (aflezen op 1/100 mm)" : " (meetles)") + "</h1>\n";
    html += "<p class=\"screen-only\"><button type=\"button\" onclick=\"window.print()\">Afdrukken</button></p>\n";
    html += "<table>\n" + row("Naam", HtmlEscaped(PupilOf(record))) +
            row("Datum en tijd", escaped(record, "Datum en tijd") + " " + escaped(record, "Tijdzone"));
    if (lessonTwo) {
        // Each text is both the row's label and the column name looked up, so rewording a label
        // here breaks the lookup.
        for (const char* part : {"DEEL 1 goed", "DEEL 2 goed", "DEEL 3 goed"})
            html += row(part, escaped(record, part) + " van 10");
    } else {
        html += row("Fouten", escaped(record, "Fouten"));
    }
    html += row("Cijfer", escaped(record, "Cijfer")) + "</table>\n";
    if (!lessonTwo) {
        html += "<table>\n<tr><th>Maat</th><th>Referentie (mm)</th><th>Jouw maat (mm)</th><th>Oordeel</th></tr>\n";
        // Counts from 1 as ResultsColumns does: k = 1 reads "Referentie 1", "Invoer 1" and
        // "Oordeel 1".
        for (int k = 1; k <= kMeasureCount; ++k) {
            const std::string n = std::to_string(k);
            html += "<tr><td class=\"n\">" + n + "</td><td class=\"n\">" + escaped(record, "Referentie " + n) +
                    "</td><td class=\"n\">" + escaped(record, "Invoer " + n) + "</td><td>" +
                    escaped(record, "Oordeel " + n) + "</td></tr>\n";
        }
        html += "</table>\n";
    }
    return html + "</body>\n</html>\n";
}
