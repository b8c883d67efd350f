// Shapes that pass between the page's parts.

// A press (x, y: fractions of the picture) or a wheel turn (steps), as the program takes it.
type PagePointerEvent = { kind: number; x: number; y: number; steps: number };
// A file as found: its bytes, or only its size when it is too large to take in.
// refused: the server's status for one it did not give, with its answer; kept: the server's
// answer that a kept copy stands in for.
type FoundFile = { size?: number; bytes?: Uint8Array; refused?: number; answer?: string; kept?: string | null };
type PickedFile = FoundFile & { name: string };
// The reference file for the program's start, and what the panel then says of it.
type ReferenceStart = { found: FoundFile | null; show: () => void };
type LessonInteraction = { id: string; studentResponse: string; correctResponse: string; correct: boolean };
// An entry of a zip: its name, method and data as kept, with its check and unpacked size.
type ZipEntry = { name: string; method: number; crc: number; kept: Uint8Array<ArrayBuffer>; size: number };
// A learning platform's API, as a parent frame offers it (scorm_runtime.js).
type ScormApi = Record<string, (...args: string[]) => string>;
// One version's names of the same calls and elements (scorm_runtime.js).
type ScormDialect = Record<string, string>;
// The settings maker's answer: its refusal, or null and the lines and files it made.
type MadeSettings = { refusal: string | null; settingsLine: string; pageLine: string; settingsFile: string; pageSettingsFile: string };
// A school's file as its server gave it (school_file.js).
type SchoolFile =
  | { kind: 'read'; response: Response; kept: string | null }
  | { kind: 'absent' }
  | { kind: 'fault'; status: number; answer: string };
// The class overview's workbook as the program gives it (web/sheet_cells_json.h), and the
// library that writes it (web/sheet_library.cmake).
type SheetCell = { kind: 'number' | 'dateTime' | 'text'; value: string | number; format: string; heading: boolean };
type SheetOfCells = { name: string; widths: { first: number; last: number; width: number }[]; frozenRows: number; rows: (SheetCell | null)[][] };
type WriteXlsxFile = (sheets: Record<string, unknown>[]) => { toBlob(): Promise<Blob> };
interface Window {
  writeXlsxFile?: WriteXlsxFile;
}
// A line of the screen's text, where it stands (1-based).
type ShownLine = { row: number; column: number; text: string };
