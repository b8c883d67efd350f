// The program as emscripten builds it: Module with the program's exports (web/page_boundary.h)
// and its start hooks, and the run-time's functions that web/program.js (alone) uses.
declare var Module: {
  // The program's exports (web/page_boundary.h), a C string as its address.
  _webReferenceFileRoom(length: number): number;
  _webHandReferenceFileBytes(): void;
  _webHandReferenceFileSize(size: number): void;
  _webTakeAwayReferenceFile(): void;
  _webHandReferenceFileRefusal(status: number): void;
  _webReadReferenceFile(): number;
  _webReferenceFileText(): number;
  _webReferenceFileNotes(): number;
  _webMakeAskedSettings(): void;
  _webMadeSettingsRefusal(): number;
  _webMadeSettingsLine(): number;
  _webMadePageLine(): number;
  _webMadeSettingsFile(): number;
  _webMadePageSettingsFile(): number;
  _webCheckPanelCodes(): void;
  _webClassOverviewPage(): number;
  _webClassOverviewCells(): number;
  _webSchoolPackage(kind: number): number;
  // The start hooks.
  preRun?: (() => void)[];
  onRuntimeInitialized?: () => void;
  arguments?: string[];
  instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
};
declare const runtimeInitialized: boolean;
declare const HEAPU8: Uint8Array;
declare const HEAPU32: Uint32Array;
declare const ENV: Record<string, string>;
declare const FS: {
  mkdirTree(path: string): void;
  chdir(path: string): void;
  readdir(path: string): string[];
  unlink(path: string): void;
  writeFile(path: string, data: Uint8Array): void;
  readFile(path: string): Uint8Array;
};
declare function UTF8ToString(pointer: number): string;
declare function allocateUTF8(text: string): number;
declare function _free(pointer: number): void;
declare function addRunDependency(name: string): void;
declare function removeRunDependency(name: string): void;
declare function callMain(args: string[]): void;
declare function ccall(name: string, returns: null, types: [], args: [], options: { async: true }): Promise<void>;
