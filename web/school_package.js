// The teacher's panel makes the school's own package for a learning platform: the built
// package beside the page (schroefmaat-scorm12.zip) with the page's reference file and
// schroefmaat-config.js inside, as the server gives them now, and the mastery score of the
// settings in its manifest. Written here, stored entries;
// only a page on a server has the files to do it.
const schoolPackage = {
  name: 'schroefmaat-scorm12.zip',
  configName: schroefmaatShared.pageSettingsFileName,
  manifestName: 'imsmanifest.xml',

  note(text) {
    const note = document.getElementById('school-package-note');
    note.textContent = text;
    note.hidden = text === '';
  },

  async fetchBytes(name) {
    const served = await fetchSchoolFile(name);
    if (served.kind === 'absent') throw new Error(`${name} staat niet bij de pagina.`);
    if (served.kind === 'fault') throw new Error(`${name} bij de pagina kon niet gelezen worden: ${served.answer}.`);
    return new Uint8Array(await served.response.arrayBuffer());
  },

  crcTable: null,

  crc32(bytes) {
    if (!this.crcTable) {
      this.crcTable = new Uint32Array(256);
      for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        this.crcTable[n] = c >>> 0;
      }
    }
    let crc = 0xffffffff;
    for (const byte of bytes) crc = this.crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  },

  // The entries of a zip, by its central directory: name, method and the data as it is kept.
  entries(zip) {
    const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
    let end = zip.length - 22;
    while (end >= 0 && view.getUint32(end, true) !== 0x06054b50) --end;
    if (end < 0) throw new Error(`${this.name} is geen zip-bestand.`);
    const list = [];
    let at = view.getUint32(end + 16, true);
    for (let k = view.getUint16(end + 10, true); k > 0; --k) {
      const nameLength = view.getUint16(at + 28, true);
      const local = view.getUint32(at + 42, true);
      const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      list.push({
        name: new TextDecoder().decode(zip.subarray(at + 46, at + 46 + nameLength)),
        method: view.getUint16(at + 10, true),
        crc: view.getUint32(at + 16, true),
        kept: zip.subarray(start, start + view.getUint32(at + 20, true)),
        size: view.getUint32(at + 24, true),
      });
      at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    }
    return list;
  },

  async contents(entry) {
    if (entry.method === 0) return entry.kept;
    const stream = new Blob([entry.kept]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  },

  stored(name, data) {
    return { name, method: 0, crc: this.crc32(data), kept: data, size: data.length };
  },

  // A zip of the entries, each as it is kept, dated 1980-01-01.
  zip(list) {
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const entry of list) {
      const name = new TextEncoder().encode(entry.name);
      const local = new DataView(new ArrayBuffer(30));
      const central = new DataView(new ArrayBuffer(46));
      local.setUint32(0, 0x04034b50, true);
      central.setUint32(0, 0x02014b50, true);
      central.setUint16(4, 20, true);
      // From "version needed" on, the two headers hold the same fields, 10 bytes apart.
      for (const [header, at] of [[local, 4], [central, 6]]) {
        header.setUint16(at, 20, true);
        header.setUint16(at + 4, entry.method, true);
        header.setUint16(at + 8, 0x21, true);
        header.setUint32(at + 10, entry.crc, true);
        header.setUint32(at + 14, entry.kept.length, true);
        header.setUint32(at + 18, entry.size, true);
        header.setUint16(at + 22, name.length, true);
      }
      central.setUint32(42, offset, true);
      parts.push(new Uint8Array(local.buffer), name, entry.kept);
      directory.push(new Uint8Array(central.buffer), name);
      offset += 30 + name.length + entry.kept.length;
    }
    const size = directory.reduce((sum, part) => sum + part.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, list.length, true);
    end.setUint16(10, list.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...directory, new Uint8Array(end.buffer)], { type: 'application/zip' });
  },

  async make() {
    const [base, config, reference] = await Promise.all(
      [this.name, this.configName, schroefmaatShared.referenceFileName].map((name) => this.fetchBytes(name)));
    const configText = new TextDecoder().decode(config);
    // Everyone who opens a lesson on the platform can read the package's files.
    const { codeSetting, codeHashSetting } = schroefmaatShared;
    if (new RegExp(`${codeSetting}['"]?\\s*:`).test(configText))
      throw new Error(`${this.configName} geeft de code leesbaar (${codeSetting}). Zet er de regel ${codeHashSetting} voor in die schroefmaat --code-hash geeft.`);
    if (reference.length > schroefmaatShared.referenceFileMaxBytes)
      throw new Error(`${schroefmaatShared.referenceFileName} is te groot voor les 3.`);
    const setting = schroefmaatShared.masteryScoreSetting;
    // The value as written, checked by the program's own rule.
    const mastery = new RegExp(`${setting}['"]?\\s*:\\s*(?:"([^"]*)"|([^,}\\s]*))`).exec(configText)?.slice(1).find((v) => v !== undefined);
    if (mastery !== undefined && !new RegExp(schroefmaatShared.masteryScorePattern).test(mastery))
      throw new Error(`${setting} moet ${schroefmaatShared.masteryScoreRule} zijn.`);
    const list = [];
    for (const entry of this.entries(base)) {
      if (entry.name === this.configName) list.push(this.stored(entry.name, config));
      else if (entry.name === schroefmaatShared.referenceFileName) list.push(this.stored(entry.name, reference));
      else if (entry.name === this.manifestName && mastery !== undefined) {
        const manifest = new TextDecoder().decode(await this.contents(entry))
          .replace(/<adlcp:masteryscore>[^<]*<\/adlcp:masteryscore>/g, `<adlcp:masteryscore>${mastery}</adlcp:masteryscore>`);
        list.push(this.stored(entry.name, new TextEncoder().encode(manifest)));
      } else list.push(entry);
    }
    return this.zip(list);
  },

  async download() {
    this.note('');
    try {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(await this.make());
      link.download = this.name;
      link.click();
      URL.revokeObjectURL(link.href);
    } catch (error) {
      this.note('Geen pakket gemaakt: ' + error.message);
    }
  },
};

// A page opened from a folder cannot read the files beside it.
document.getElementById('school-package').hidden = location.protocol === 'file:';
document.getElementById('school-package-download').addEventListener('click', (event) => {
  if (teacherPanel.unlocked) schoolPackage.download();
  event.currentTarget.blur();  // the space bar belongs to the program
});
