#pragma once
#include <string>

#include "app/scorm_package_kinds.h"

// What goes into a package beside its manifest: the single-file page and the school's
// schroefmaat-config.js and meetschr.ves (at build time the examples).
struct ScormPackageFiles {
    std::string page;
    std::string settings;
    std::string reference;
};

// A package's zip, or why none was made (Dutch, one sentence or two, for the teacher).
struct ScormPackageMade {
    std::string zip;
    std::string refusal;
};

// The package of kind, the pass mark in its manifest the settings' SCHROEFMAAT_BEHEERSINGSSCORE
// as written (else the default). Refused, since anyone who opens a lesson can read the
// package's files: settings that give the code in the clear; also a pass mark the program
// refuses and a reference file lesson 3 would not read.
ScormPackageMade MakeScormPackage(const ScormPackageKind& kind, const ScormPackageFiles& files);

// The page of a package made by MakeScormPackage, or why there is none (the zip named name).
struct ScormPackagePage {
    std::string page;
    std::string refusal;
};
ScormPackagePage PageOfScormPackage(const std::string& zip, const std::string& name);
