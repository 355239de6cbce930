'use strict';

// Starts the Firefox that the machine has (Debian's firefox-esr), driven over WebDriver BiDi by
// puppeteer-core, in a fresh profile that puppeteer removes again on close. Nothing downloads a
// browser.

const { before, after } = require('node:test');
const puppeteer = require('puppeteer-core');
const { findOnPath } = require('./find-on-path');

// The page that a phone's Firefox shows while its window takes the phone's size (see useFirefox).
const kSizingPage = 'data:text/html,<meta name="viewport" content="width=device-width">';

async function launchFirefox(options = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: findOnPath('firefox-esr'),
    headless: true,
    ...options,
  });
}

// One browser for all the tests of a file: started before the first, closed after the last.
//
// With `phone` ({ width, height }), every new page has a phone's screen and lays pages out as
// Firefox for Android does: the viewport meta is read (the preference that Android's build turns
// on), and a page without one is laid out 980 px wide. Desktop Firefox cannot be narrower than
// 500 px as a window, so the size is the page's, set over WebDriver BiDi. This Firefox goes down
// when that size is set while a page without a viewport meta is shown, the first blank page
// included, so it is set while a small page with one is.
function useFirefox({ phone } = {}) {
  let browser;
  before(async () => {
    const phoneOptions = {
      defaultViewport: null,
      extraPrefsFirefox: { 'dom.meta-viewport.enabled': true },
    };
    browser = await launchFirefox(phone ? phoneOptions : {});
  });
  after(async () => {
    await browser?.close();
  });
  return {
    async newPage() {
      const page = await browser.newPage();
      if (phone) {
        await page.goto(kSizingPage);
        await page.setViewport(phone);
      }
      return page;
    },
  };
}

module.exports = { useFirefox };
