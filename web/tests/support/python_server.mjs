// python3's http.server on 127.0.0.1, as a school serves the page: plain files, dates from
// the files, no caching headers.
import { spawn } from 'node:child_process';

// Resolves to { url, close() } for the folder's root.
export function servePython(root) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', root],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let said = '';
    server.once('exit', (code) => reject(new Error(`python3 http.server ended (${code})`)));
    server.stdout.on('data', (data) => {
      said += data;
      const port = /port (\d+)/.exec(said);
      if (!port) return;
      server.stdout.removeAllListeners('data');
      server.removeAllListeners('exit');
      resolve({
        url: `http://127.0.0.1:${port[1]}/`,
        close: () => new Promise((done) => {
          if (server.exitCode !== null || server.signalCode !== null) return done();
          server.once('exit', done);
          server.kill();
        }),
      });
    });
  });
}
