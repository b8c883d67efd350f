#include "results/mastery_score.h"

#include <regex>

#include "results/lesson_outcome.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

double MasteryScoreSetting(const char* value, const std::string& place, const std::string& mend) {
    if (value == nullptr) return kDefaultMasteryScore;
    const std::string text(value);
    if (!std::regex_match(text, std::regex(kMasteryScorePattern)))
        throw SettingsError(std::string(kMasteryScoreVariable) + " moet " + kMasteryScoreRule + " zijn.", place, mend);
    // In hundredths by hand: strtod would follow the locale's decimal sign.
    int hundredths = 0;
    int decimals = -1;
    for (const char ch : text) {
        if (ch == '.') {
            decimals = 0;
            continue;
        }
        hundredths = hundredths * 10 + (ch - '0');
        if (decimals >= 0) ++decimals;
    }
    for (int i = decimals < 0 ? 0 : decimals; i < 2; ++i) hundredths *= 10;
    return hundredths / 100.0;
}
