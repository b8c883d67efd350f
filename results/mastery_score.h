#pragma once
#include <string>

// The page's SCHROEFMAAT_BEHEERSINGSSCORE: the score out of 100 from which a lesson counts
// as passed. A point, not a comma: the school package copies the text as written into its
// manifest, which takes a point. The rule in the teacher's words: "<setting> moet <rule> zijn."
inline constexpr const char* kMasteryScoreRule =
    "een getal van 0 tot en met 100, met hoogstens twee cijfers achter een punt (geen komma), bijvoorbeeld 55 of 72.5";

// A pass mark as the rule writes it (72.5) in hundredths (7250), by hand: strtod would follow
// the locale's decimal sign. text must keep to the rule.
int MasteryScoreHundredths(const std::string& text);

// The pass mark from the setting's value (nullptr when unset: the default). Throws
// SettingsError naming the setting and the rule, at place with mend.
double MasteryScoreSetting(const char* value, const std::string& place, const std::string& mend);
