'use strict';

// Starts the Firefox that the machine has (Debian's firefox-esr), driven over WebDriver BiDi by
// puppeteer-core, in a fresh profile that puppeteer removes again on close. Nothing downloads a
// browser.

const { before, after } = require('node:test');
const puppeteer = require('puppeteer-core');
const { findOnPath } = require('./find-on-path');

async function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: findOnPath('firefox-esr'),
    headless: true,
  });
}

// One browser for all the tests of a file: started before the first, closed after the last.
function useFirefox() {
  let browser;
  before(async () => {
    browser = await launchFirefox();
  });
  after(async () => {
    await browser?.close();
  });
  return { newPage: () => browser.newPage() };
}

module.exports = { useFirefox };
