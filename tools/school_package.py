#!/usr/bin/env python3
"""Makes a school's own learning-platform package from the built schroefmaat-scorm12.zip:
the school's meetschr.ves and schroefmaat-config.js in place of the examples, and the
mastery score of the config (SCHROEFMAAT_BEHEERSINGSSCORE) in the manifest. Needs only
Python 3, no compiler.

Usage: school_package.py PACKAGE.zip MEETSCHR.VES SCHROEFMAAT-CONFIG.JS OUTPUT.zip
"""
import re
import sys
import zipfile

REFERENCE = "meetschr.ves"
CONFIG = "schroefmaat-config.js"
MANIFEST = "imsmanifest.xml"
# The bound lesson 3 reads a reference file within.
REFERENCE_MAX_BYTES = 65536


def fail(message):
    print("school_package: " + message, file=sys.stderr)
    sys.exit(2)


def read(path, what):
    try:
        with open(path, "rb") as file:
            return file.read()
    except OSError as error:
        fail(f"{what} {path} is niet te lezen: {error.strerror}")


# The program's own rule (results/mastery_score.h), copied: this script cannot run the C++.
MASTERY_PATTERN = r"^(100(\.00?)?|[0-9]{1,2}(\.[0-9]{1,2})?)$"
MASTERY_RULE = ("een getal van 0 tot en met 100, met hoogstens twee cijfers achter een punt (geen komma), "
                "bijvoorbeeld 55 of 72.5")


def mastery_of(config):
    found = re.search(r"SCHROEFMAAT_BEHEERSINGSSCORE['\"]?\s*:\s*(?:\"([^\"]*)\"|([^,}\s]*))", config)
    if not found:
        return None
    score = found.group(1) if found.group(1) is not None else found.group(2)
    if not re.fullmatch(MASTERY_PATTERN, score):
        fail(f"SCHROEFMAAT_BEHEERSINGSSCORE moet {MASTERY_RULE} zijn.")
    return score


def main(arguments):
    if len(arguments) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    package, reference_path, config_path, output = arguments
    reference = read(reference_path, "Het meetbestand")
    if len(reference) > REFERENCE_MAX_BYTES:
        fail(f"Het meetbestand is te groot: {len(reference)} bytes, hoogstens {REFERENCE_MAX_BYTES}.")
    config = read(config_path, "Het instellingenbestand")
    text = config.decode("utf-8", errors="replace")
    # Everyone who opens a lesson on the platform can read the package's files.
    if re.search(r"SCHROEFMAAT_CODE['\"]?\s*:", text):
        fail("schroefmaat-config.js geeft de code leesbaar (SCHROEFMAAT_CODE). Zet er de regel "
             "SCHROEFMAAT_CODE_SHA256 voor in die schroefmaat --code-hash geeft.")
    mastery = mastery_of(text)
    try:
        source = zipfile.ZipFile(package)
    except (OSError, zipfile.BadZipFile) as error:
        fail(f"{package} is geen pakket: {error}")
    with source, zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED) as target:
        names = source.namelist()
        for name in (MANIFEST, REFERENCE, CONFIG):
            if name not in names:
                fail(f"{package} heeft geen {name}: maak het met de build (schroefmaat-scorm12).")
        for name in names:
            data = source.read(name)
            if name == REFERENCE:
                data = reference
            elif name == CONFIG:
                data = config
            elif name == MANIFEST and mastery is not None:
                data = re.sub(rb"<adlcp:masteryscore>[^<]*</adlcp:masteryscore>",
                              b"<adlcp:masteryscore>" + mastery.encode() + b"</adlcp:masteryscore>", data)
            target.writestr(source.getinfo(name), data)
    print(f"{output}: het pakket van de school, met {reference_path} en {config_path}.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
