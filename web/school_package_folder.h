#pragma once

// Where school_package.js puts the built package and the school's two files for the program
// to make the school's package of (scorm_package_export.cpp), and takes the zip made.
inline constexpr const char* kSchoolPackageFolder = "/schoolpakket";
inline constexpr const char* kSchoolPackageMade = "/schoolpakket/pakket.zip";
