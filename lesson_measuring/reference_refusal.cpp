/*
 * Keeps the texts for refusals in one table, with a row per kind, from which the three public
 * functions each take a column. Only the reason passes through filledIn, which puts the refusal's
 * line, text, sizes or system error in place of the marks. Meaning and advice are returned exactly
 * as they stand in the table, so a mark written there would reach the reader unfilled.
 */
#include "lesson_measuring/reference_refusal.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "lesson_measuring/reference_file.h"

namespace {

constexpr const char* kWriteAsText = "Sla de maten op als gewone tekst, een maat per regel.";
constexpr const char* kOneSign = "Schrijf alle maten met een punt (24.85) of alle met een komma (24,85).";
constexpr const char* kOnlyTheSize = "Schrijf alleen het getal, zonder eenheid of teken: 11,97 of 11.97.";

// {regel}, {tekst}, {bytes}, {hoogstens} and {systeem} stand for the refusal's own details.
struct RefusalTexts {
    // The key of the row: rows are found by this value and not by position, so they need not
    // follow the order of the enumerators.
    ReferenceRefusalKind kind;
    const char* reason;
    const char* meaning;
    const char* advice;
};

// A new kind needs a row here as well as its enumerator. The first row must stay first, since
// textsOf falls back on it.
constexpr RefusalTexts kTexts[] = {
    {ReferenceRefusalKind::FileNotFound, "File not found", "het meetbestand staat er niet", ""},
    {ReferenceRefusalKind::InputPastEnd, "Input past end of file", "het meetbestand houdt op voor de tiende maat", ""},
    {ReferenceRefusalKind::System, "{systeem}", "", ""},
    {ReferenceRefusalKind::NotRegular, "Geen gewoon bestand maar een apparaat of FIFO", "",
     "Zet de maten in een gewoon tekstbestand met deze naam."},
    {ReferenceRefusalKind::TooLarge, "Bestand te groot: {bytes} bytes, hoogstens {hoogstens}", "", ""},
    {ReferenceRefusalKind::HalfUtf16Character, "UTF-16-tekst houdt midden in een teken op", "", kWriteAsText},
    {ReferenceRefusalKind::NulCharacter, "Regel {regel} bevat een nulteken (geen tekstbestand)", "", kWriteAsText},
    {ReferenceRefusalKind::PointAfterComma, "Regel {regel} heeft geen decimale komma, de regels erboven wel", "",
     kOneSign},
    {ReferenceRefusalKind::CommaAfterPoint, "Regel {regel} heeft een decimale komma, de regels erboven niet", "",
     kOneSign},
    {ReferenceRefusalKind::CommaAndPoint, "Regel {regel} heeft een decimale komma en een punt", "", kOneSign},
    {ReferenceRefusalKind::NumberingColumn, "De eerste kolom telt 1, 2, 3, ...: dat zijn volgnummers, geen maten", "",
     "Laat alleen de kolom met de maten staan, een maat per regel."},
    {ReferenceRefusalKind::EmptyLine, "Regel {regel} is leeg", "",
     "Haal de lege regel weg: anders schuiven de maten eronder een plaats op."},
    {ReferenceRefusalKind::EmptyItem, "Regel {regel} heeft een lege plaats tussen twee scheidingstekens", "",
     "Zet tussen twee maten een scheidingsteken, niet twee."},
    {ReferenceRefusalKind::NotANumber, "Regel {regel}: \"{tekst}\" is geen maat", "",
     "Haal de tekst weg; alleen een eerste regel zonder cijfers mag blijven staan."},
    {ReferenceRefusalKind::TextAfterSize, "Regel {regel}: \"{tekst}\" heeft iets achter de maat", "", kOnlyTheSize},
    {ReferenceRefusalKind::SignBeforeSize, "Regel {regel}: \"{tekst}\" heeft een teken voor de maat", "", kOnlyTheSize},
    {ReferenceRefusalKind::SizeBeyondTable, "Regel {regel}: {tekst} past niet in de tabel van les 3", "",
     "Meet die maat opnieuw en schrijf haar in millimeters."},
};

const RefusalTexts& textsOf(ReferenceRefusalKind kind) {
    for (const RefusalTexts& texts : kTexts)
        if (texts.kind == kind) return texts;
    // A kind without a row gets the first row's texts, so the reference returned is always valid.
    return kTexts[0];
}

// One pass, so that a detail is never read as a mark itself.
std::string filledIn(std::string_view text, const ReferenceRefusal& refusal) {
    // All details are made on every call, whichever marks the text holds. Copying into std::string
    // matters for strerror, whose buffer a later call may overwrite.
    const std::pair<std::string_view, std::string> details[] = {
        {"{regel}", std::to_string(refusal.line)},   {"{tekst}", refusal.written},
        {"{bytes}", std::to_string(refusal.bytes)},  {"{hoogstens}", std::to_string(kReferenceFileMaxBytes)},
        {"{systeem}", std::strerror(refusal.error)},
    };
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        // Near the end of the text substr gives fewer characters than the mark has, which simply
        // do not match.
        const auto detail = std::find_if(std::begin(details), std::end(details), [&](const auto& pair) {
            return text.substr(at, pair.first.size()) == pair.first;
        });
        if (detail == std::end(details)) {
            out += text[at++];
        } else {
            out += detail->second;
            at += detail->first.size();
        }
    }
    return out;
}

}  // namespace

std::string RefusalReason(const ReferenceRefusal& refusal) { return filledIn(textsOf(refusal.kind).reason, refusal); }

std::string RefusalMeaning(const ReferenceRefusal& refusal) { return textsOf(refusal.kind).meaning; }

std::string RefusalAdvice(const ReferenceRefusal& refusal) { return textsOf(refusal.kind).advice; }
