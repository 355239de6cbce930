'use strict';

// A page reaches the visitor as typed: the same text in the title, the body's text, a script
// string, a style's content and the pop-up's message shows as it was typed, in Chromium and in
// Firefox, with each page served over HTTP under a header that names no charset, ISO-8859-1 or
// UTF-8. A page in UTF-8 starts with the byte-order mark, which the HTML standard's encoding
// sniffing puts before the header's charset; a page that fits Windows-1252 is as it always was.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { testPages } = require('./test-pages');
const { watchErrors } = require('./page-errors');

const kBrowsers = [
  ['Chromium', useChromium()],
  ['Firefox', useFirefox()],
];

const kHeaders = [
  ['no charset', 'text/html'],
  ['ISO-8859-1', 'text/html; charset=ISO-8859-1'],
  ['UTF-8', 'text/html; charset=UTF-8'],
];

// Serves the test pages on 127.0.0.1: /<header index>/<file> with that header's Content-Type.
let server;
let origin;
before(async () => {
  const folder = process.env.VALEDIX_TEST_PAGES;
  server = http.createServer((request, response) => {
    // Chromium asks for the site's icon; there is none, and saying so is no error of the page.
    if (request.url === '/favicon.ico') {
      response.writeHead(204);
      response.end();
      return;
    }
    const [, header, file] = request.url.split('/');
    const type = kHeaders[Number(header)]?.[1];
    const filePath = path.join(folder, path.basename(file ?? ''));
    if (!type || !fs.existsSync(filePath)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    response.end(fs.readFileSync(filePath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => new Promise((resolve) => server.close(resolve)));

const kStars = '*'.repeat(53);

for (const [browserName, browser] of kBrowsers) {
  for (const entry of testPages('encoding')) {
    kHeaders.forEach(([headerName], header) => {
      // A Windows-1252 page never had anything that made a browser read it otherwise than the
      // server says: under a UTF-8 header it was misread before, and is still.
      if (!entry.utf8 && headerName === 'UTF-8') return;
      test(`${browserName}: ${entry.name} typed, served with ${headerName}`, async () => {
        const page = await browser.newPage();
        const errors = watchErrors(page);
        await page.goto(`${origin}/${header}/${entry.file}`);
        const seen = await page.evaluate(() => ({
          encoding: document.characterSet,
          title: document.title,
          text: document.getElementById('text').textContent,
          fromScript: document.getElementById('fromScript').textContent,
          styled: getComputedStyle(document.getElementById('styled'), '::after').content,
          message: ExitPop(),
        }));
        assert.deepEqual(errors, []);
        assert.deepEqual(seen, {
          encoding: entry.utf8 ? 'UTF-8' : 'windows-1252',
          title: entry.typed,
          text: entry.typed,
          fromScript: entry.typed,
          styled: `"${entry.typed}"`,
          message: `${kStars}\n\nWAIT -- ${entry.typed} -- Click CANCEL button Now!\n\n${kStars}`,
        });
        await page.close();
      });
    });
  }
}
