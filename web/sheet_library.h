#pragma once

// The script library that writes the overview's workbook in the page (its browser bundle,
// copied beside the page at build time by web_program.cmake, which reads this name here). It
// is loaded only when the teacher asks for the workbook.
inline constexpr const char* kSheetLibraryFile = "write-excel-file.min.js";
