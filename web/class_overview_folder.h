#pragma once

// The folder of the page's file system where the teacher panel puts the files of the class
// overview (class_overview.js) and the program reads them (class_overview_check.cpp).
inline constexpr const char* kClassOverviewFolder = "/klasoverzicht";
