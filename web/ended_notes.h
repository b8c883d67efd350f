#pragma once

// What the page says under the dimmed picture once the program has ended, by its exit status:
// after choice 4 (0) or a lesson that could not go on (1) it can start again; a bad setting
// (2) needs the settings file mended first. Any other status reads as 1.
struct EndedNote {
    int status;
    const char* text;
    bool startAgain;
};

inline constexpr EndedNote kEndedNotes[] = {
    {0, "Het programma is beëindigd.", true},
    {1, "Het programma is gestopt.", true},
    {2, "Het programma is niet gestart. Verbeter het instellingenbestand en laad de pagina opnieuw.", false},
};
inline constexpr int kEndedOtherwise = 1;
