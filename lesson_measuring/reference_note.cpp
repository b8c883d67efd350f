/*
 * Puts a note into one Dutch sentence, using only the fields that its kind fills in.
 */
#include "lesson_measuring/reference_note.h"

#include "display/number_forms.h"

std::string NoteText(const ReferenceNote& note) {
    const std::string line = "Regel " + std::to_string(note.line);
    switch (note.kind) {
    case ReferenceNoteKind::HeaderSkipped:
        // The reader cuts blanks and tabs off the end of written, so a first line of spaces alone
        // also comes here.
        if (note.written.empty()) return line + " is leeg en overgeslagen.";
        return line + " heeft geen cijfer en is als kopregel overgeslagen: \"" + note.written + "\".";
    case ReferenceNoteKind::BeyondMicrometers:
        return "Maat " + std::to_string(note.measure) + " (regel " + std::to_string(note.line) + ") is " +
               note.written + " mm: meer dan de schroefmaten van de les meten (tot " +
               bareNumberForm(kLargestMicrometerSize) + " mm).";
    case ReferenceNoteKind::MoreThanTen:
        return "Er staan meer dan tien maten in; les 3 leest alleen de eerste tien (tot en met regel " +
               std::to_string(note.line) + ").";
    }
    // Every named kind has returned above; this covers other values.
    return "";
}
