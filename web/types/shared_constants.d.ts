// The shape of shared_constants.js, which the build makes from the program's own tables
// (web/shared_constants_main.cpp): its values come only from there.
declare const schroefmaatShared: Readonly<{
  typeAheadKeys: number;
  pointerEventsKept: number;
  pointerKinds: Readonly<{ press: number; wheel: number }>;
  keyTexts: Readonly<Record<string, string>>;
  settingNames: readonly string[];
  codeSetting: string;
  codeHashSetting: string;
  masteryScoreSetting: string;
  masteryScoreRule: string;
  askedSettingsChoices: Readonly<{ fixed: number; asksPupilName: number }>;
  codeHashRounds: number;
  mostCodeHashRounds: number;
  referenceFileName: string;
  settingsFileName: string;
  pageSettingsFileName: string;
  referenceFileMaxBytes: number;
  keptCopyHeader: string;
  resultsFileMaxBytes: number;
  endedNotes: Readonly<Record<number, Readonly<{ text: string; startAgain: boolean }>>>;
  endedOtherwise: number;
  resultsFileName: string;
  csvLineEnd: string;
  csvByteOrderMark: string;
  classOverviewFolder: string;
  classOverviewSheetFile: string;
  sheetLibraryFile: string;
  scormPackages: readonly Readonly<{ fileName: string; label: string }>[];
  schoolPackageFolder: string;
  schoolPackageMade: string;
  pollsBeforeQuiet: number;
  quietPollSeconds: number;
  blinkHalfPeriodSeconds: number;
}>;

// What the school's schroefmaat-config.js sets: the settings by name.
declare var schroefmaatSettings: unknown;
