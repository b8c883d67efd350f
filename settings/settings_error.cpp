#include "settings/settings_error.h"

SettingsError::SettingsError(const std::string& problemText, const std::string& placeText, const std::string& mendText)
    : std::runtime_error("ongeldige instelling in " + placeText + ":\n" + problemText +
                         "\nZo lost u het op: " + mendText),
      problem(problemText),
      place(placeText),
      mend(mendText) {}
