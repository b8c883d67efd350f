/*
 * Builds the manifest as text, from the top down. ScormManifest writes the head for the version,
 * then items gives the tree of lessons and resources the files behind them; both walk kLessons
 * with the same test on kind.lesson, so every item finds its resource. The two versions differ in
 * namespaces, in the case of some names and in how the pass mark is put. Title, description and
 * file names are escaped by xmlText; the other values go in as they stand, so they must hold no
 * markup.
 */
#include "app/scorm_manifest.h"

#include "app/scorm_texts.h"
#include "results/mastery_score.h"

namespace {

struct Lesson {
    int number;
    const char* title;
};
constexpr Lesson kLessons[] = {{1, "Les 1 Benamingen"}, {2, "Les 2 Aflezen"}, {3, "Les 3 Meetles"}};

// Fit for element text and for attributes in double quotes; an apostrophe stays as it is, so not
// for attributes in single quotes.
std::string xmlText(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

// 72.5 out of 100 as 0.725: SCORM 2004 measures from -1 to 1.
std::string normalized(const std::string& score) {
    const int hundredths = MasteryScoreHundredths(score);
    // Full marks need their own answer: 20000 without its first digit would be 0000 and come out
    // as 0.
    if (hundredths >= 10000) return "1";
    // Adding 10000 keeps the leading zeros: 5 out of 100 is 500 hundredths, 10500, then 0500, and
    // without its end zeros 05, so 0.05.
    std::string digits = std::to_string(10000 + hundredths).substr(1);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // A score of 0 loses all four digits.
    return digits.empty() ? "0" : "0." + digits;
}

std::string identifier(const ScormPackageKind& kind) {
    std::string name = kind.fileName;
    // Counts on a file name that ends in a four-character extension: schroefmaat-scorm12.zip gives
    // schroefmaat-scorm12.
    return name.substr(0, name.size() - 4);  // without .zip
}

// A lesson alone is named with its lesson: a platform takes the title for the activity's.
std::string titleOf(const ScormPackageKind& kind) {
    // kind.lesson 0 matches no lesson and gets the plain title.
    for (const Lesson& lesson : kLessons)
        if (lesson.number == kind.lesson) return std::string(kScormTitle) + ": " + lesson.title;
    return kScormTitle;
}

std::string items(const ScormPackageKind& kind, const std::string& masteryScore) {
    const bool v12 = kind.version == ScormVersion::Scorm12;
    std::string out;
    for (const Lesson& lesson : kLessons) {
        if (kind.lesson != 0 && kind.lesson != lesson.number) continue;
        const std::string les = "les" + std::to_string(lesson.number);
        // The reference must be spelled as the identifier that resources gives the same lesson,
        // les2_sco for lesson 2.
        out += "      <item identifier=\"" + les + "\" identifierref=\"" + les + "_sco\">\n";
        out += "        <title>" + std::string(lesson.title) + "</title>\n";
        // XML tells capitals from small letters, so each version needs its own spelling of this
        // element.
        if (v12) {
            out += "        <adlcp:datafromlms>les=" + std::to_string(lesson.number) + "</adlcp:datafromlms>\n";
            out += "        <adlcp:masteryscore>" + masteryScore + "</adlcp:masteryscore>\n";
        } else {
            out += "        <adlcp:dataFromLMS>les=" + std::to_string(lesson.number) + "</adlcp:dataFromLMS>\n";
            out += "        <imsss:sequencing>\n          <imsss:objectives>\n";
            // satisfiedByMeasure lets the score decide whether the objective is met, against the
            // minimum below.
            out += "            <imsss:primaryObjective objectiveID=\"" + les +
                   "_voldoende\" satisfiedByMeasure=\"true\">\n";
            out += "              <imsss:minNormalizedMeasure>" + normalized(masteryScore) +
                   "</imsss:minNormalizedMeasure>\n";
            out +=
                "            </imsss:primaryObjective>\n          </imsss:objectives>\n        </imsss:sequencing>\n";
        }
        out += "      </item>\n";
    }
    return out;
}

std::string resources(const ScormPackageKind& kind, const std::vector<std::string>& files) {
    const char* type = kind.version == ScormVersion::Scorm12 ? "adlcp:scormtype" : "adlcp:scormType";
    std::string out;
    for (const Lesson& lesson : kLessons) {
        if (kind.lesson != 0 && kind.lesson != lesson.number) continue;
        const std::string number = std::to_string(lesson.number);
        out += "    <resource identifier=\"les" + number + "_sco\" type=\"webcontent\" " + type +
               "=\"sco\" href=\"index.html?les=" + number + "\">\n";
        // The files the lessons share are listed under pagina, and each lesson reaches them
        // through this dependency.
        out += "      <file href=\"index.html\"/>\n      <dependency identifierref=\"pagina\"/>\n    </resource>\n";
    }
    out += "    <resource identifier=\"pagina\" type=\"webcontent\" " + std::string(type) + "=\"asset\">\n";
    for (const std::string& file : files) out += "      <file href=\"" + xmlText(file) + "\"/>\n";
    return out + "    </resource>\n";
}

}  // namespace

std::string ScormManifest(const ScormPackageKind& kind, const std::string& masteryScore,
                          const std::vector<std::string>& files) {
    const bool v12 = kind.version == ScormVersion::Scorm12;
    const std::string title = xmlText(titleOf(kind));
    const std::string description = xmlText(kScormDescription);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<manifest identifier=\"" + identifier(kind) + "\" version=\"" + kScormVersion + "\"\n";
    if (v12) {
        out +=
            "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
            "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
            "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n"
            "    <lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\">\n      <general>\n"
            "        <title><langstring xml:lang=\"nl\">" +
            title + "</langstring></title>\n        <description><langstring xml:lang=\"nl\">" + description +
            "</langstring></description>\n";
    } else {
        out +=
            "          xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"\n"
            "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"\n"
            "          xmlns:adlseq=\"http://www.adlnet.org/xsd/adlseq_v1p3\"\n"
            "          xmlns:adlnav=\"http://www.adlnet.org/xsd/adlnav_v1p3\"\n"
            "          xmlns:imsss=\"http://www.imsglobal.org/xsd/imsss\">\n"
            "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>2004 4th Edition</schemaversion>\n"
            "    <lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\">\n      <general>\n"
            "        <title><string language=\"nl\">" +
            title + "</string></title>\n        <description><string language=\"nl\">" + description +
            "</string></description>\n";
    }
    // Both branches leave general, lom and metadata open; they are closed here.
    out += "      </general>\n    </lom>\n  </metadata>\n";
    // default must name the identifier of the organization below it.
    out += "  <organizations default=\"schroefmaat\">\n    <organization identifier=\"schroefmaat\">\n";
    out += "      <title>" + title + "</title>\n" + items(kind, masteryScore) +
           "    </organization>\n  </organizations>\n";
    out += "  <resources>\n" + resources(kind, files) + "  </resources>\n</manifest>\n";
    return out;
}
