// Serves a built browser game on 127.0.0.1 only.
//   node scripts/web-serve.mjs DIR [PORT]     (PORT 0: any free port)
// A file's .gz twin is sent (Content-Encoding: gzip) to a browser that takes
// gzip, as a web server would. Prints "serving http://127.0.0.1:PORT/" once
// it listens.
import { createServer } from 'node:http';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';

const [dir, portText = '8080'] = process.argv.slice(2);
if (!dir) {
  console.error('usage: node scripts/web-serve.mjs DIR [PORT]');
  process.exit(2);
}
const root = normalize(dir);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (!(file === root || file.startsWith(root + sep)) || !existsSync(file) || !statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
    return;
  }
  const headers = {
    'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
  };
  let sent = file;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && existsSync(file + '.gz')) {
    sent = file + '.gz';
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = statSync(sent).size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') response.end();
  else createReadStream(sent).pipe(response);
});

server.listen(Number(portText), '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
