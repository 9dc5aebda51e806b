// Serves the built site (build/web) over HTTP: each file with its type (WebAssembly streams only as
// application/wasm), compressed with gzip when the browser takes it, and always checked for a newer
// copy (the service worker keeps the offline one).
//   node web/serve.mjs [--root build/web] [--host 127.0.0.1] [--port 8080] [--settings FILE]
//                      [--scripts DIR]
// --port 0 takes a free port. --settings serves FILE as the site's settings.json: the platform the game
// talks to. --scripts serves the automation scripts of DIR under scripts/ (index.html?script=scripts/NAME
// runs one). The address to open is printed on one line: "Serving ... at URL".
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.xml': 'application/xml',
};
const COMPRESSED = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.data', '.svg', '.xml']);

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const root = resolve(option('--root', 'build/web'));
const host = option('--host', '127.0.0.1');
const port = Number(option('--port', '8080'));
const settings = option('--settings', '') ? resolve(option('--settings', '')) : '';
const scripts = option('--scripts', '') ? resolve(option('--scripts', '')) : '';
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`serve: --port must be a port number from 0 to 65535, not '${option('--port')}'`);
  process.exit(2);
}

// Compressed bodies are made once per file version.
const compressed = new Map();

async function body(path, info) {
  const key = `${path}:${info.mtimeMs}:${info.size}`;
  if (!compressed.has(key)) compressed.set(key, gzipSync(await readFile(path), {level: 6}));
  return compressed.get(key);
}

// The file a request names, inside the folder it is served from only.
function fileOf(url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://site').pathname);
  } catch (malformed) {
    return null;
  }
  if (name === '/settings.json' && settings) return settings;
  let folder = root;
  if (scripts && name.startsWith('/scripts/')) {
    folder = scripts;
    name = name.slice('/scripts'.length);
  }
  if (name.endsWith('/')) name += 'index.html';
  const path = normalize(join(folder, name));
  return path.startsWith(folder + sep) ? path : null;
}

const server = createServer(async (request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {'Allow': 'GET, HEAD'}).end();
    return;
  }
  const path = fileOf(request.url);
  const info = path && await stat(path).catch(() => null);
  if (!info || !info.isFile()) {
    response.writeHead(404, {'Content-Type': 'text/plain'}).end('Not found\n');
    return;
  }
  const type = TYPES[extname(path)] || 'application/octet-stream';
  const headers = {'Content-Type': type, 'Cache-Control': 'no-cache', 'X-Content-Type-Options': 'nosniff'};
  let content;
  if (COMPRESSED.has(extname(path)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    content = await body(path, info);
    headers['Content-Encoding'] = 'gzip';
    headers['Vary'] = 'Accept-Encoding';
  } else {
    content = await readFile(path);
  }
  headers['Content-Length'] = content.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : content);
});

server.on('error', failure => {
  console.error(`serve: cannot serve on ${host}:${port}: ${failure.message}`);
  process.exit(1);
});
server.listen(port, host, () => {
  const bound = server.address();
  const shown = bound.family === 'IPv6' ? `[${bound.address}]` : bound.address;
  console.log(`Serving ${root} at http://${shown}:${bound.port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
