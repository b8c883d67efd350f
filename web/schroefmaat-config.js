// Settings of the schroefmaat page, read when the page opens. SCHROEFMAAT_CODE is the
// teacher's code that ends lessons 2 and 3: five letters A-Z. Anyone who can open the page
// can read this file: give the code instead as SCHROEFMAAT_CODE_SHA256, the line that
// "schroefmaat --code-hash" prints, in place of SCHROEFMAAT_CODE (never both).
schroefmaatSettings = {
  SCHROEFMAAT_CODE: "KRAAL",
};
