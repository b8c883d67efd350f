/*
 * Turns one note into its sentence by a switch on the kind, which also decides which fields of the
 * note are used. The openings shared by several cases are built first.
 */
#include "lesson_measuring/reference_note.h"

#include "display/number_forms.h"
#include "lesson_measuring/results_table.h"

std::string NoteText(const ReferenceNote& note) {
    const std::string line = "Regel " + std::to_string(note.line);
    // Built for every kind, but used only by those about one size; the other kinds leave measure
    // at 0.
    const std::string measure =
        "Maat " + std::to_string(note.measure) + " (regel " + std::to_string(note.line) + ") is ";
    switch (note.kind) {
    case ReferenceNoteKind::HeaderSkipped:
        if (note.written.empty()) return line + " is leeg en overgeslagen.";
        return line + " heeft geen cijfer en is als kopregel overgeslagen: \"" + note.written + "\".";
    case ReferenceNoteKind::GluedToSize:
        return measure + "\"" + note.written + "\": les 3 leest alleen het getal ervan, " + note.number + " mm.";
    case ReferenceNoteKind::ZeroOrBelow: return measure + note.number + " mm: 0 of minder, zo'n maat heeft geen as.";
    case ReferenceNoteKind::BeyondMicrometers:
        return measure + note.number + " mm: meer dan de schroefmaten van de les meten (tot " +
               bareNumberForm(kLargestMicrometerSize) + " mm).";
    case ReferenceNoteKind::WiderThanTable:
        return measure + note.number + " mm: te breed voor de tabel van les 3, die haar toont als " +
               ResultsTableForm(note.size) + ".";
    case ReferenceNoteKind::MoreThanTen:
        return "Er staan meer dan tien maten in; les 3 leest alleen de eerste tien (tot en met regel " +
               std::to_string(note.line) + ").";
    case ReferenceNoteKind::TextAfterTen:
        return "Na de tiende maat (regel " + std::to_string(note.line) + ") staat nog tekst; les 3 leest die niet.";
    }
    // Reached only by a value outside the enumerators; without a default, compilers can warn about
    // a kind left out.
    return "";
}
