'use strict';

// Page files are read as Chromium reads them: each fixture that WritePageFileFixtures wrote is
// opened from disk in Chromium, and its title and body text are what the program's "Open page
// file..." put into the title and body boxes (page-files.json). The fixtures' bodies are text
// alone, so the box's HTML and the browser's text are the same characters.
//
// Not in the table: a page that names no encoding and is not UTF-8. Chromium (and Firefox) guess
// its encoding from its bytes when they open it from disk; the program takes windows-1252.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { useChromium } = require('./chromium');

const folder = process.env.VALEDIX_PAGE_FILES;
if (!folder) throw new Error('VALEDIX_PAGE_FILES names no folder of page files');
const kFixtures = JSON.parse(fs.readFileSync(path.join(folder, 'page-files.json'), 'utf8'));

const browser = useChromium();

for (const fixture of kFixtures) {
  test(`Chromium: ${fixture.name}`, async () => {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path.join(folder, fixture.file)).href);
    const seen = await page.evaluate(() => ({
      title: document.title,
      body: document.body ? document.body.textContent : '',
    }));
    assert.deepEqual(seen, { title: fixture.title, body: fixture.body });
    await page.close();
  });
}
