// What the build puts in front of service_worker.js (content_names.cmake): the page's version,
// its version file and its program's files by their content names.
declare const pageVersion: string;
declare const versionFile: string;
declare const programFiles: string[];

// The worker's global scope is a service worker's: its members and events.
interface WorkerGlobalScope {
  readonly registration: ServiceWorkerRegistration;
  readonly clients: Clients;
  skipWaiting(): Promise<void>;
  addEventListener<K extends keyof ServiceWorkerGlobalScopeEventMap>(
    type: K, listener: (event: ServiceWorkerGlobalScopeEventMap[K]) => void, options?: boolean | AddEventListenerOptions): void;
}
