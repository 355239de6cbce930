'use strict';

// Serves the test pages over HTTP on 127.0.0.1, as a visitor gets them, and counts what it is
// asked for: /pages/<file> is a page that WriteTestPages wrote, sent as text/html without a
// charset; `routes` answers other paths, each a function of the query and a `send(type, body)`.
// The count starts again before each test.

const { before, after, beforeEach } = require('node:test');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { testPage } = require('./test-pages');

function useTestServer(routes = {}) {
  const folder = process.env.VALEDIX_TEST_PAGES;
  let server;
  let origin;
  let requests = {};

  before(async () => {
    server = http.createServer((request, response) => {
      requests[request.url] = (requests[request.url] ?? 0) + 1;
      const [pathname, query] = request.url.split('?');
      const send = (type, body) => {
        response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
        response.end(body);
      };
      if (Object.hasOwn(routes, pathname)) return routes[pathname](query, send);
      const file = path.join(folder, path.basename(pathname));
      if (pathname.startsWith('/pages/') && fs.existsSync(file)) {
        return send('text/html', fs.readFileSync(file));
      }
      // Browsers ask for the site's icon; there is none, and saying so is no error of the page.
      response.writeHead(pathname === '/favicon.ico' ? 204 : 404);
      return response.end();
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
  });
  after(() => new Promise((resolve) => server.close(resolve)));
  beforeEach(() => {
    requests = {};
  });

  return {
    // The address of the test page of that name.
    pageUrl: (name) => `${origin}/pages/${testPage(name).file}`,
    // How often `url` (path and query) was asked for in this test.
    fetched: (url) => requests[url] ?? 0,
  };
}

module.exports = { useTestServer };
