// The plain static servers a school puts the page on, each on 127.0.0.1 with the settings of
// its Debian package and nothing added (no caching headers): python3's http.server, and
// nginx and apache2 where this machine has them. Each serves root; serve resolves to
// { url, close() }.
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servePython } from './python_server.mjs';

// A port free on 127.0.0.1 now.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Resolves once the port takes a connection; rejects when the server ended first.
function listening(server, port, log) {
  return new Promise((resolve, reject) => {
    const failed = () => reject(new Error(`the server ended before it listened: ${log()}`));
    server.once('exit', failed);
    const attempt = () => {
      const socket = connect(port, '127.0.0.1');
      socket.once('connect', () => {
        socket.destroy();
        server.off('exit', failed);
        resolve();
      });
      socket.once('error', () => {
        socket.destroy();
        if (server.exitCode === null && server.signalCode === null) setImmediate(attempt);
      });
    };
    attempt();
  });
}

// Runs command with its configuration in a scratch folder until close(). A port found free
// may be taken by another test's server before this one binds it: then it tries another.
async function serveWith(root, program, configure, tries = 3) {
  const work = mkdtempSync(join(tmpdir(), `${program.split('/').pop()}-`));
  // The server's workers run as www-data, as the package sets them up.
  for (const folder of [work, root]) chmodSync(folder, 0o755);
  const port = await freePort();
  const args = configure(work, port);
  let said = '';
  const server = spawn(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  server.stdout.on('data', (data) => { said += data; });
  server.stderr.on('data', (data) => { said += data; });
  try {
    await listening(server, port, () => said);
  } catch (error) {
    rmSync(work, { recursive: true, force: true });
    if (tries <= 1) throw error;
    return serveWith(root, program, configure, tries - 1);
  }
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((done) => {
      const finish = () => {
        rmSync(work, { recursive: true, force: true });
        done();
      };
      if (server.exitCode !== null || server.signalCode !== null) return finish();
      server.once('exit', finish);
      server.kill('SIGTERM');
    }),
  };
}

function serveNginx(root) {
  return serveWith(root, '/usr/sbin/nginx', (work, port) => {
    writeFileSync(join(work, 'nginx.conf'), `
user www-data;
worker_processes 1;
daemon off;
pid ${work}/nginx.pid;
error_log ${work}/error.log;
events { worker_connections 64; }
http {
  sendfile on;
  tcp_nopush on;
  types_hash_max_size 2048;
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  gzip on;
  client_body_temp_path ${work}/body;
  proxy_temp_path ${work}/proxy;
  fastcgi_temp_path ${work}/fastcgi;
  uwsgi_temp_path ${work}/uwsgi;
  scgi_temp_path ${work}/scgi;
  server {
    listen 127.0.0.1:${port};
    root ${root};
    index index.html index.htm;
    location / { try_files $uri $uri/ =404; }
  }
}
`);
    return ['-c', join(work, 'nginx.conf'), '-e', join(work, 'error.log')];
  });
}

function serveApache(root) {
  return serveWith(root, '/usr/sbin/apache2', (work, port) => {
    writeFileSync(join(work, 'apache2.conf'), `
ServerRoot /etc/apache2
ServerName 127.0.0.1
DefaultRuntimeDir ${work}
PidFile ${work}/apache2.pid
ErrorLog ${work}/error.log
User www-data
Group www-data
IncludeOptional mods-enabled/*.load
IncludeOptional mods-enabled/*.conf
Listen 127.0.0.1:${port}
DocumentRoot ${root}
<Directory ${root}>
  Options FollowSymLinks
  AllowOverride None
  Require all granted
</Directory>
`);
    return ['-f', join(work, 'apache2.conf'), '-DFOREGROUND'];
  });
}

// Whether www-data exists, as the packages' servers run their workers as it.
const webUser = spawnSync('id', ['www-data']).status === 0;

// { name, serve, absent }: absent says why the server cannot run here, or is null.
export const plainServers = [
  { name: "python3's http.server", serve: servePython, absent: null },
  { name: 'nginx', serve: serveNginx, absent: existsSync('/usr/sbin/nginx') && webUser ? null : 'nginx is not installed' },
  { name: 'apache2', serve: serveApache, absent: existsSync('/usr/sbin/apache2') && webUser ? null : 'apache2 is not installed' },
];
