/*
 * Holds the table of settings keys, which ties each name to its help text, the Settings member it
 * fills and the function that checks its value. A check takes the value as written and the place
 * it came from, and returns the text to store or throws an error that names that place. Both code
 * keys fill teacherCodeHash, so a code written out in letters leaves its check only as a hash. The
 * list of key names is drawn from the same table, so a new entry shows up there by itself.
 */
#include "settings/setting_keys.h"

#include "files/secret_wipe.h"
#include "settings/settings_error.h"
#include "settings/teacher_code.h"

namespace {

std::string codeValue(const std::string& value, const std::string& place) {
    std::string code = value;
    // Declared before the check, so the guard's destructor runs on the throw as well as on the
    // return.
    const WipeOnExit wipeCode(code);
    // The value is never repeated in the message: it is meant to be a secret.
    if (!TakeTeacherCode(code))
        throw SettingsError("De leraarscode moet precies vijf letters A-Z zijn.", place,
                            "Schrijf vijf letters achter \"leraarscode =\", bijvoorbeeld: leraarscode = MOTOR");
    // The returned hash is built before the guard is destroyed, so it is still made from the whole
    // code.
    return TeacherCodeHash(code);
}

std::string codeHashValue(const std::string& value, const std::string& place) {
    std::string hash = value;
    // Asked first, so that a hash with too many rounds gets its own error instead of the general
    // one below.
    if (AsksTooManyRounds(hash)) throw TooManyRoundsError(place);
    if (!TakeTeacherCodeHash(hash))
        throw SettingsError(
            "Achter \"leraarscode-sha256 =\" staat geen hash zoals schroefmaat --code-hash die "
            "geeft (pbkdf2-sha256:... of 64 tekens 0-9 en a-f).",
            place, "Schrijf er de regel voor in die schroefmaat --code-hash geeft.");
    return hash;
}

std::string pathValue(const std::string& value, const std::string& place) {
    // Only an empty value is refused here; whether the file exists is not looked at.
    if (value.empty())
        throw SettingsError("Achter \"meetbestand =\" staat geen bestand.", place,
                            "Schrijf de naam of het pad van het meetbestand erachter, of haal de regel weg: "
                            "dan geldt meetschr.ves in de startmap.");
    return value;
}

std::string resultsValue(const std::string& value, const std::string& place) {
    if (value.empty())
        throw SettingsError("Achter \"resultaten =\" staat niets.", place,
                            "Schrijf het pad van het resultatenbestand erachter, of uit om geen resultaten te "
                            "bewaren; zonder de regel gaan ze naar ~/.local/share/schroefmaat/resultaten.csv.");
    // The word uit passes through unchanged, just as a path does.
    return value;
}

std::string finalValue(const std::string& value, const std::string& place) {
    if (value != Settings::kFinal && value != Settings::kNotFinal)
        throw SettingsError("Achter \"vastgezet =\" moet ja of nee staan.", place,
                            "Schrijf vastgezet = ja om de instellingen in dit bestand vast te zetten.");
    return value;
}

}  // namespace

// Outside the unnamed namespace, unlike the other checks, so other sources can call it; its
// message therefore gives the spelling for both the settings file and the page's script.
std::string PupilNameValue(const std::string& value, const std::string& place) {
    if (value != kYes && value != kNo)
        throw SettingsError("Bij leerlingnaam moet ja of nee staan.", place,
                            "Schrijf ja om de leerling bij les 2 en 3 eerst naar een naam te vragen, of nee (zo "
                            "is het zonder de instelling): leerlingnaam = ja in het instellingenbestand, "
                            "SCHROEFMAAT_LEERLINGNAAM: \"ja\" in schroefmaat-config.js.");
    return value;
}

const std::vector<SettingKey>& SettingKeys() {
    // Built once, at the first call; later calls return the same vector, so references to its
    // entries stay good.
    static const std::vector<SettingKey> keys = {
        {kCodeKey, "de leraarscode: vijf letters A-Z", &Settings::teacherCodeHash, codeValue},
        {kCodeHashKey, "de leraarscode als hash, uit schroefmaat --code-hash (niet samen met leraarscode)",
         &Settings::teacherCodeHash, codeHashValue},
        {kReferenceFileKey, "het meetbestand van les 3: een pad", &Settings::referenceFile, pathValue},
        {kResultsKey,
         "waar les 2 en les 3 hun resultaten bijschrijven: een bestand, een klassenmap (een map, of een pad dat op / "
         "eindigt), of uit",
         &Settings::resultsFile, resultsValue},
        {kFinalKey, "alleen in het bestand van de school: ja zet de instellingen in dit bestand vast, nee niet",
         &Settings::schoolFinal, finalValue},
        {kPupilNameKey, "ja: les 2 en les 3 vragen de leerling eerst een naam of nummer", &Settings::pupilName,
         PupilNameValue},
    };
    return keys;
}

std::string SettingKeyNames() {
    std::string names;
    // The separator goes before each name but the first, so the list has no comma at its end.
    for (const SettingKey& key : SettingKeys()) names += (names.empty() ? "" : ", ") + std::string(key.name);
    return names;
}
