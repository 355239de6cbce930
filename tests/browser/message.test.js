'use strict';

// The leave-page message that ExitPop gives the browser shows the dialog text exactly as typed,
// whatever characters it holds, in Chromium and in Firefox.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { testPages } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const { exitPopMessage } = require('./typed-text');

const kBrowsers = [
  ['Chromium', useChromium()],
  ['Firefox', useFirefox()],
];

for (const [browserName, browser] of kBrowsers) {
  for (const entry of testPages('message')) {
    test(`${browserName}: ExitPop message for a dialog text with ${entry.name}`, async () => {
      const page = await browser.newPage();
      const errors = watchErrors(page);
      await page.goto(entry.url);
      const message = await page.evaluate(() => ExitPop());
      assert.deepEqual(errors, []);
      assert.equal(message, exitPopMessage(entry.dialog));
      await page.close();
    });
  }
}
