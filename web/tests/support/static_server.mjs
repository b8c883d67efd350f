// A tiny web server on 127.0.0.1 for the page under test: the files of one folder, and
// extra files by name (a reference file, a settings file) that a test brings along, or a
// function that answers the request for that name itself.
import { createServer } from 'node:http';
import { existsSync, readFileSync } from 'node:fs';
import { join, extname } from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Resolves to { url, answerFirst(), close() }; the page is at url, url + 'index.html' or url + its file name.
// answerFirst(handler) sets a handler that sees every request first and tells whether it
// answered (or will never answer) it.
export function serveFolder(folder, extraFiles = {}) {
  let first = () => false;
  const server = createServer((request, response) => {
    if (first(request, response)) return;
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).slice(1);
    // A folder's address is its index.html, as on any web server.
    const name = path === '' || path.endsWith('/') ? path + 'index.html' : path;
    let body = null;
    if (typeof extraFiles[name] === 'function') {
      extraFiles[name](request, response);
      return;
    }
    if (Object.hasOwn(extraFiles, name)) body = extraFiles[name];
    else if (name && !name.includes('..') && existsSync(join(folder, name))) body = readFileSync(join(folder, name));
    if (body === null) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': contentTypes[extname(name)] || 'application/octet-stream',
      'Content-Length': Buffer.byteLength(body),
    });
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        answerFirst: (handler) => {
          first = handler;
        },
        close: () => {
          server.closeAllConnections();
          return new Promise((done) => server.close(done));
        },
      });
    });
  });
}
