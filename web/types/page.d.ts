// Shapes that pass between the page's parts.

// A press (x, y: fractions of the picture) or a wheel turn (steps), as the program takes it.
type PagePointerEvent = { kind: number; x: number; y: number; steps: number };
// A file as found: its bytes, or only its size when it is too large to take in.
type FoundFile = { size: number; bytes?: Uint8Array };
type PickedFile = FoundFile & { name: string };
// The reference file for the program's start, and what the panel then says of it.
type ReferenceStart = { found: FoundFile | null; show: () => void };
type LessonInteraction = { id: string; studentResponse: string; correctResponse: string; correct: boolean };
// An entry of a zip: its name, method and data as kept, with its check and unpacked size.
type ZipEntry = { name: string; method: number; crc: number; kept: Uint8Array<ArrayBuffer>; size: number };
// A learning platform's API, as a parent frame offers it (scorm_runtime.js).
type ScormApi = Record<string, (...args: string[]) => string>;
interface Window {
  API?: ScormApi;
}
// The settings maker's answer: its refusal, or null and the lines and files it made.
type MadeSettings = { refusal: string | null; settingsLine: string; pageLine: string; settingsFile: string; pageSettingsFile: string };
