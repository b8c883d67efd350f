// The program as emscripten builds it: Module's start hooks and the run-time's functions that
// web/program.js (alone) uses, and the program's exports (web/page_boundary.h).
declare var Module: {
  preRun?: (() => void)[];
  onRuntimeInitialized?: () => void;
  arguments?: string[];
  instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
};
declare const runtimeInitialized: boolean;
declare const HEAPU8: Uint8Array;
declare const ENV: Record<string, string>;
declare const FS: {
  mkdirTree(path: string): void;
  chdir(path: string): void;
  readdir(path: string): string[];
  unlink(path: string): void;
  writeFile(path: string, data: Uint8Array): void;
};
declare function UTF8ToString(pointer: number): string;
declare function allocateUTF8(text: string): number;
declare function _free(pointer: number): void;
declare function addRunDependency(name: string): void;
declare function removeRunDependency(name: string): void;
declare function callMain(args: string[]): void;

declare function _webReferenceFileRoom(length: number): number;
declare function _webHandReferenceFileBytes(): void;
declare function _webHandReferenceFileSize(size: number): void;
declare function _webTakeAwayReferenceFile(): void;
declare function _webReadReferenceFile(): number;
declare function _webReferenceFileText(): number;
declare function _webReferenceFileNotes(): number;
declare function _webMakeSettings(code: number, codeAgain: number, referenceFile: number, resultsFile: number, final: boolean): number;
declare function _webMadeSettingsRefusal(): number;
declare function _webMadeSettingsLine(): number;
declare function _webMadePageLine(): number;
declare function _webMadeSettingsFile(): number;
declare function _webMadePageSettingsFile(): number;
declare function _webTeacherCodeMatches(typed: number): number;
declare function _webClassOverviewPage(): number;
