/*
 * Builds the class overview as one HTML page that needs no other file, with its style and chart
 * written into it. ClassOverviewPage makes the head and a line of totals, then joins the sections
 * for lesson 2, lesson 3, the separate lines and the problems. Fields from the results go through
 * appendShown, which drops the formula guard and escapes; titles and problems go through
 * HtmlEscaped, which just escapes. Averages and deviations are written by dutch, while the table
 * of lines shows numbers as the results hold them.
 */
#include "results/class_overview_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "lesson_measuring/tolerance.h"
#include "results/results_csv.h"

namespace {

// The width of 182 mm is A4's 210 mm less two margins of 14 mm, so the screen shows lines as wide
// as the print. table-header-group repeats the headings when a table runs on to a new page, and
// screen-only hides the print button on paper.
constexpr const char* kStyle = R"(<style>
@page { size: A4; margin: 14mm; }
body { font-family: sans-serif; font-size: 10pt; color: #000; max-width: 182mm; margin: 1em auto; }
h1 { font-size: 16pt; margin: 0 0 .3em; }
h2 { font-size: 12pt; margin: 1.4em 0 .4em; break-after: avoid; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #999; padding: 1px 5px; text-align: left; vertical-align: top; }
th { background: #eee; }
td.n, th.n { text-align: right; }
thead { display: table-header-group; }
tr, svg { break-inside: avoid; }
/* Never one row alone on a page: the first two and the last two rows stay together. */
tbody tr:nth-child(2), tbody tr:last-child { break-before: avoid; page-break-before: avoid; }
.account { color: #555; font-size: 8pt; }
.when { white-space: nowrap; }
.problems li { color: #a00; }
@media print { .screen-only { display: none; } }
svg { width: 100%; height: auto; }
</style>
)";

// Text as HTML shows it, put at the end of html, from the character at from on.
void appendHtmlEscaped(std::string& html, const std::string& text, std::size_t from = 0) {
    // Inside the loop i jumps to the special character, and ++i then steps over it. For "a<b" the
    // first pass appends "a" and "&lt;", the second appends "b" and breaks off. Quotes are
    // replaced too, so the result also fits in an attribute value. A from at the end of the text
    // adds nothing.
    for (std::size_t i = from; i < text.size(); ++i) {
        // The plain run up to the next character that must be written otherwise, at once.
        const std::size_t plain = std::min(text.find_first_of("&<>\"'", i), text.size());
        html.append(text, i, plain - i);
        if ((i = plain) == text.size()) break;
        switch (const char ch = text[i]) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        case '\'': html += "&#39;"; break;
        // Not reached as long as the cases match the characters searched for; one added to the
        // search alone would pass through unescaped.
        default: html += ch;
        }
    }
}

// A number as a Dutch reader writes it, with digits after the comma; one that rounds to
// zero is 0 whatever its sign.
std::string dutch(double value, int digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    // If nothing but zeros and the point follows the minus, the value rounded to zero and the text
    // starts one character later: -0.004 with 2 digits gives "-0.00" and then 0,00, while -0.01
    // keeps its sign.
    const char* shown = text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1) ? text + 1 : text;
    return WithDecimalComma(shown);
}

// A text field as the pupil wrote it: without the apostrophe that keeps a spreadsheet from
// taking it for a formula.
void appendShown(std::string& html, const std::string& text) {
    // The guard is skipped by starting behind it, so the text need not be copied first.
    appendHtmlEscaped(html, text, FormulaGuardLength(text));
}

std::string shown(const std::string& text) {
    std::string html;
    appendShown(html, text);
    return html;
}

// Takes plain text, not markup: tags passed in would be escaped and appear as text. With number
// set, class n aligns the cell to the right.
std::string cell(const std::string& text, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + shown(text) + "</td>";
}

const std::string& field(const ResultsRecord& record, std::size_t column) { return record.fields[column]; }

std::string lessonTwoSection(const ClassOverview& overview) {
    const LessonTwoAverages& two = overview.lessonTwo;
    std::string html = "<h2>Les 2: gemiddelde van de klas per deel</h2>\n";
    // Returning here keeps averages over no lines from appearing as zeros.
    if (two.lines == 0) return html + "<p>Geen resultaten van les 2.</p>\n";
    html +=
        "<table><thead><tr><th>Aantal keer gedaan</th><th class=\"n\">DEEL 1 goed (liniaal)</th>"
        "<th class=\"n\">DEEL 2 goed (trommel)</th><th class=\"n\">DEEL 3 goed (instellen)</th>"
        "<th class=\"n\">Cijfer</th></tr></thead>\n<tr>" +
        cell(std::to_string(two.lines), true);
    // BuildClassOverview has already divided the sums by the number of lines; an average of 7.5
    // appears as "7,5 van 10".
    for (double part : two.deel) html += cell(dutch(part, 1) + " van 10", true);
    return html + cell(dutch(two.mark, 1), true) + "</tr></table>\n";
}

// The chart: per measure a column of dots, one per pupil's entry, at its deviation from the
// reference; the band is the tolerance within which an entry is right.
std::string deviationChart(const ClassOverview& overview) {
    constexpr double kRange = 0.2;      // mm above and below; farther dots stand at the edge
    constexpr double kDotStep = 0.005;  // mm
    constexpr int kLeft = 70, kTop = 20, kWidth = 600, kHeight = 240, kSlot = kWidth / kMeasureCount;
    // In SVG y grows downwards, so a positive deviation is subtracted: 0 lies at 20 + 120 = 140,
    // +0.1 at 80 and -0.2 at 260. Clamping puts a deviation of 0.35 at 20, the top edge.
    const auto yOf = [&](double deviation) {
        const double clamped = std::max(-kRange, std::min(kRange, deviation));
        return kTop + kHeight / 2.0 - clamped / kRange * (kHeight / 2.0);
    };
    // One buffer serves the pieces of markup in turn and must hold the longest: snprintf cuts off
    // what does not fit, which would leave a tag open.
    char text[256];
    // SVG paints in the order written, so the band comes first, then the lines, then the dots on
    // top. The view box leaves room around the plot of 600 by 240 for the scale at the left, the
    // caption above and two lines of text below.
    std::string svg = "<svg viewBox=\"0 0 690 310\" xmlns=\"http://www.w3.org/2000/svg\" font-size=\"11\">\n";
    std::snprintf(text, sizeof text, "<rect x=\"%d\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"#cfc\"/>\n", kLeft,
                  yOf(Tolerance), kWidth, yOf(-Tolerance) - yOf(Tolerance));
    svg += text;
    // Coordinates keep the decimal point that SVG needs; just the label goes through dutch. The
    // plus is added here because dutch writes no sign for a positive number, and the extra 4 sets
    // the text level with its line.
    for (double mark : {-0.2, -0.1, 0.0, 0.1, 0.2}) {
        std::snprintf(text, sizeof text,
                      "<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"%s\"/>"
                      "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n",
                      kLeft, kLeft + kWidth, yOf(mark), yOf(mark), mark == 0 ? "#000" : "#ccc", kLeft - 6,
                      yOf(mark) + 4, (mark > 0 ? "+" + dutch(mark, 2) : dutch(mark, 2)).c_str());
        svg += text;
    }
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        const MeasurePosition& position = overview.lessonThree[k];
        const int middle = kLeft + static_cast<int>(k) * kSlot + kSlot / 2;
        // Equal deviations (to half a hundredth) are one dot, as large as they are many, with
        // their number beside it: a class of thirty or a school year stays readable.
        std::map<long, int> dots;
        // Whole steps also absorb floating-point noise: 12.35 - 12.34 is not exactly 0.01, yet
        // divided by 0.005 it rounds to step 2. Doubles as keys could split equal deviations over
        // several dots.
        for (double deviation : position.deviations) ++dots[std::lround(deviation / kDotStep)];
        for (const auto& [step, count] : dots) {
            const double deviation = static_cast<double>(step) * kDotStep;
            // The tiny margin keeps a deviation right at the tolerance green despite the rounding
            // in step * kDotStep. The colour follows from this deviation, whereas the count under
            // the column comes from the verdicts in the results.
            const bool right = std::fabs(deviation) <= Tolerance + 1e-9;
            const char* colour = right ? "#070" : "#c00";
            // Step 40 is 0.2 and still a filled dot; step 41 is 0.205 and becomes an open one at
            // the edge.
            const bool beyond = std::fabs(deviation) > kRange;
            // The square root lets dots grow slowly: 1 entry gives radius 3, 4 give 4, 9 give 5,
            // and from 49 on it stays 9. The largest dot, centred 8 left of the middle, ends 1
            // right of it and so stays clear of the number, which starts at 4.
            const double radius = std::min(9.0, 2.0 + std::sqrt(static_cast<double>(count)));
            std::snprintf(text, sizeof text, "<circle cx=\"%d\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\" stroke=\"%s\"/>",
                          middle - 8, yOf(deviation), radius, beyond ? "none" : colour, colour);
            svg += text;
            if (count > 1) {
                std::snprintf(text, sizeof text, "<text x=\"%d\" y=\"%.1f\" font-size=\"9\">%d</text>", middle + 4,
                              yOf(deviation) + 3, count);
                svg += text;
            }
            svg += '\n';
        }
        // These lines are written even for a measure without dots, so the columns keep their names
        // and places.
        std::snprintf(text, sizeof text,
                      "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">Maat %zu</text>"
                      "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" font-size=\"9\">%d/%d goed</text>\n",
                      middle, kTop + kHeight + 18, k + 1, middle, kTop + kHeight + 34, position.right, position.lines);
        svg += text;
    }
    std::snprintf(text, sizeof text,
                  "<text x=\"10\" y=\"12\">afwijking (mm)</text><text x=\"%d\" y=\"12\" text-anchor=\"end\">"
                  "groen vlak: goed (&#177;%s mm); een open rondje ligt verder weg dan %s mm</text>\n",
                  kLeft + kWidth, dutch(Tolerance, 3).c_str(), dutch(kRange, 1).c_str());
    // The caption is still in the buffer and is added here, just before the closing tag.
    return svg + text + "</svg>\n";
}

std::string lessonThreeSection(const ClassOverview& overview) {
    std::string html = "<h2>Les 3: afwijking van de referentie per maat (+: te groot, -: te klein)</h2>\n";
    // BuildClassOverview counts a lesson 3 line at each measure, so past this point no measure has
    // 0 lines.
    if (overview.lessonThreeLines == 0) return html + "<p>Geen resultaten van les 3.</p>\n";
    html += deviationChart(overview);
    html +=
        "<table><thead><tr><th>Maat</th><th class=\"n\">Referentie (mm)</th><th class=\"n\">Goed</th>"
        "<th class=\"n\">Ingevuld</th><th class=\"n\">Gemiddelde afwijking (mm)</th></tr></thead>\n";
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        const MeasurePosition& position = overview.lessonThree[k];
        double sum = 0;
        for (double deviation : position.deviations) sum += deviation;
        // Without deviations the cell stays empty, since 0,000 would read as perfect measuring.
        // Deviations 0.02 and -0.01 give 0.01 / 2, shown as 0,005.
        const std::string mean =
            position.deviations.empty() ? "" : dutch(sum / static_cast<double>(position.deviations.size()), 3);
        html += "<tr>" + cell(std::to_string(k + 1)) + cell(dutch(position.reference, 2), true) +
                cell(std::to_string(position.right) + " van " + std::to_string(position.lines), true) +
                cell(std::to_string(position.deviations.size()), true) + cell(mean, true) + "</tr>\n";
    }
    return html + "</table>\n";
}

std::string linesSection(const ClassOverview& overview) {
    std::string html;
    // An estimate per row, not a limit: it saves copying the growing text over and over for a long
    // list.
    html.reserve(overview.records.size() * 320);
    html +=
        "<h2>Alle resultaten</h2>\n<table><thead><tr><th>Leerling</th><th>Computer</th><th>Datum en tijd</th>"
        "<th class=\"n\">Les</th><th class=\"n\">DEEL 1</th><th class=\"n\">DEEL 2</th><th class=\"n\">DEEL 3</th>"
        "<th class=\"n\">Fouten</th><th class=\"n\">Cijfer</th></tr></thead>\n";
    // The columns are looked up at the first call and kept for later ones, not searched again for
    // each record.
    static const std::size_t account = ResultsColumn("Account"), pupil = ResultsColumn("Leerling"),
                             computer = ResultsColumn("Computer"), when = ResultsColumn("Datum en tijd"),
                             offset = ResultsColumn("Tijdzone");
    static const std::size_t numbers[] = {ResultsColumn("Les"),         ResultsColumn("DEEL 1 goed"),
                                          ResultsColumn("DEEL 2 goed"), ResultsColumn("DEEL 3 goed"),
                                          ResultsColumn("Fouten"),      ResultsColumn("Cijfer")};
    for (const ResultsRecord& record : overview.records) {
        html += "<tr><td>";
        appendShown(html, PupilOf(record));
        // PupilOf falls back on the account when the name is empty. The account is therefore added
        // in brackets just when a name stands before it, or it would appear twice.
        if (!field(record, pupil).empty() && !field(record, account).empty()) {
            html += " <span class=\"account\">(";
            appendShown(html, field(record, account));
            html += ")</span>";
        }
        html += "</td><td>";
        appendShown(html, field(record, computer));
        html += "</td><td class=\"when\">";
        appendShown(html, field(record, when));
        if (!field(record, offset).empty()) {
            html += "<br>";
            appendShown(html, field(record, offset));
        }
        html += "</td>";
        // These go in as text, so a field that is not a number stays visible and an empty one
        // stays empty.
        for (std::size_t column : numbers) {
            html += "<td class=\"n\">";
            appendShown(html, field(record, column));
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}

std::string problemsSection(const ClassOverview& overview) {
    std::string html = "<h2>Niet meegeteld</h2>\n";
    if (overview.problems.empty()) return html + "<p>Alles is meegeteld.</p>\n";
    html += "<ul class=\"problems\">\n";
    // Problems can hold file names, so they must be escaped. They are messages and not fields, so
    // no formula guard is taken off.
    for (const std::string& problem : overview.problems) html += "<li>" + HtmlEscaped(problem) + "</li>\n";
    return html + "</ul>\n";
}

}  // namespace

std::string HtmlEscaped(const std::string& text) {
    std::string html;
    appendHtmlEscaped(html, text);
    return html;
}

// Returns plain text, because the same title also goes into the workbook; ClassOverviewPage
// escapes it for HTML.
std::string ClassOverviewTitle(const std::string& className) {
    return className.empty() ? "Klasoverzicht schroefmaat" : "Klasoverzicht schroefmaat: " + className;
}

std::string ClassOverviewPage(const ClassOverview& overview, const std::string& title, const std::string& made) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>" + HtmlEscaped(title) + "</title>\n" + std::string(kStyle) + "</head>\n<body>\n";
    // The records are those left after duplicates were dropped: a file of 30 different lines given
    // twice reads as 30 resultaten uit 2 bestanden, with 30 dubbel.
    html += "<h1>" + HtmlEscaped(title) + "</h1>\n<p>" + std::to_string(overview.records.size()) + " resultaten uit " +
            std::to_string(overview.files) + (overview.files == 1 ? " bestand" : " bestanden");
    if (overview.duplicates > 0) html += " (" + std::to_string(overview.duplicates) + " dubbel, eenmaal geteld)";
    html += ". Gemaakt op " + HtmlEscaped(made) + ".</p>\n";
    html += "<p class=\"screen-only\"><button type=\"button\" onclick=\"window.print()\">Afdrukken</button></p>\n";
    html +=
        lessonTwoSection(overview) + lessonThreeSection(overview) + linesSection(overview) + problemsSection(overview);
    return html + "</body>\n</html>\n";
}
