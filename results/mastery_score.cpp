/*
 * Reads the pass mark from a setting's text. MasteryScoreSetting has isMasteryScore check the form
 * before MasteryScoreHundredths computes the value, since that one does no checking of its own.
 */
#include "results/mastery_score.h"

#include <algorithm>

#include "results/lesson_outcome.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

namespace {

bool allDigits(const std::string& text) {
    // True for empty text as well, so the caller tests for that itself.
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// kMasteryScoreRule: 0 to 100, with at most two decimals after a point.
bool isMasteryScore(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > 3 || !allDigits(whole)) return false;
    if (point != std::string::npos && (decimals.empty() || decimals.size() > 2 || !allDigits(decimals))) return false;
    // One or two digits stay below 100 with any decimals. Three are taken only as 100, 100.0 or
    // 100.00, so 055 is refused.
    return whole.size() < 3 || (whole == "100" && decimals.find_first_not_of('0') == std::string::npos);
}

}  // namespace

int MasteryScoreHundredths(const std::string& text) {
    int hundredths = 0;
    // Stays -1 until a point is seen, then counts the digits after it.
    int decimals = -1;
    for (const char ch : text) {
        if (ch == '.') {
            decimals = 0;
            continue;
        }
        hundredths = hundredths * 10 + (ch - '0');
        if (decimals >= 0) ++decimals;
    }
    // Fills up to two decimals: 72.5 arrives as 725 with one decimal and becomes 7250, while 55 is
    // multiplied twice and becomes 5500.
    for (int i = decimals < 0 ? 0 : decimals; i < 2; ++i) hundredths *= 10;
    return hundredths;
}

double MasteryScoreSetting(const char* value, const std::string& place, const std::string& mend) {
    if (value == nullptr) return kDefaultMasteryScore;
    const std::string text(value);
    if (!isMasteryScore(text))
        throw SettingsError(std::string(kMasteryScoreVariable) + " moet " + kMasteryScoreRule + " zijn.", place, mend);
    return MasteryScoreHundredths(text) / 100.0;
}
