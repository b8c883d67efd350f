// Settings of the schroefmaat page, read when the page opens. SCHROEFMAAT_CODE is the
// teacher's code that ends lessons 2 and 3: five letters A-Z.
schroefmaatSettings = {
  SCHROEFMAAT_CODE: "KRAAL",
};
