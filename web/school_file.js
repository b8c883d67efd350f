// @ts-check
// A school's file beside the page (schroefmaat-config.js, meetschr.ves), asked of its server
// past the browser's cache. Only a 404 says that the file is not there: any other answer that
// is not the file, or none, is a fault that the page names, as the desktop program names a
// settings file it may not read. The service worker's copy stands in for a server that did
// not give the file, and says so.
schroefmaat.schoolFile = {
  /** @param {number} status @param {string} [statusText] */
  answerOf(status, statusText = '') {
    return status === 0 ? 'de server antwoordde niet' : 'de server antwoordde ' + status + (statusText ? ' (' + statusText + ')' : '');
  },

  // Resolves to { kind: 'read', response, kept } (kept: the server's answer that the copy
  // stands in for, or null), { kind: 'absent' }, or { kind: 'fault', status, answer }.
  /** @param {string} name @returns {Promise<SchoolFile>} */
  async fetch(name) {
    let response;
    try {
      response = await fetch(name, { cache: 'no-store' });
    } catch {
      return { kind: 'fault', status: 0, answer: this.answerOf(0) };
    }
    if (response.status === 404) return { kind: 'absent' };
    if (!response.ok) return { kind: 'fault', status: response.status, answer: this.answerOf(response.status, response.statusText) };
    const kept = response.headers.get(schroefmaatShared.keptCopyHeader);
    return { kind: 'read', response, kept: kept === null ? null : this.answerOf(Number(kept)) };
  },

  // What the panel says of a kept copy in force.
  /** @param {string} name @param {string} kept */
  keptCopyNote(name, kept) {
    return 'De server gaf ' + name + ' niet (' + kept + '): de pagina gebruikt de kopie die deze browser bewaarde.';
  },
};
