'use strict';

// Starts the Chromium that the machine has (Debian's), never one of Playwright's own, in a
// fresh profile that is removed again on close.

const { before, after } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { findOnPath } = require('./find-on-path');

const kArgs = [
  '--headless',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-quic',
];

async function launchChromium(contextOptions) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'valedix-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    ...contextOptions,
    executablePath: findOnPath('chromium'),
    headless: true,
    args: kArgs,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser for all the tests of a file: started before the first, closed after the last.
// `contextOptions` are Playwright's, for a phone's screen and touch input for example.
function useChromium(contextOptions = {}) {
  let browser;
  before(async () => {
    browser = await launchChromium(contextOptions);
  });
  after(async () => {
    await browser?.close();
  });
  return { newPage: () => browser.context.newPage() };
}

module.exports = { useChromium, launchChromium };
