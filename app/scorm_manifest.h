#pragma once
#include <string>
#include <vector>

#include "app/scorm_package_kinds.h"

// imsmanifest.xml of a package of kind: one SCO per lesson (index.html?les=N, the lesson also
// in its launch data), the shared files as one asset, and the pass mark, masteryScore out of
// 100 as the settings write it (kMasteryScoreRule), as the version gives it to the
// platform. Sequencing is left to the platform.
std::string ScormManifest(const ScormPackageKind& kind, const std::string& masteryScore,
                          const std::vector<std::string>& files);
