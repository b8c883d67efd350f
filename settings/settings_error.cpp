/*
 * Builds the Dutch errors for invalid settings; the three parts are joined for what() and also
 * kept apart, so a caller can show each by itself.
 */
#include "settings/settings_error.h"

#include "settings/teacher_code.h"

SettingsError::SettingsError(const std::string& problemText, const std::string& placeText, const std::string& mendText)
    : std::runtime_error("ongeldige instelling in " + placeText + ":\n" + problemText +
                         "\nZo lost u het op: " + mendText),
      problem(problemText),
      place(placeText),
      mend(mendText) {}

SettingsError TooManyRoundsError(const std::string& place) {
    // Both numbers come from the constants, so the text follows when those change.
    return SettingsError("De hash vraagt meer dan " + std::to_string(kMostCodeHashIterations) +
                             " rondes: dan wacht elke vraag om de leraarscode langer dan een seconde.",
                         place,
                         "Maak de regel opnieuw met schroefmaat --code-hash (of met \"Instellingen maken\" op de "
                         "pagina); die geeft " +
                             std::to_string(kCodeHashIterations) + " rondes.");
}
