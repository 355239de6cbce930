'use strict';

// Takes the pictures of the in-page box in docs/: the box over the page behind in Chromium, at
// the widths of a small phone, a tablet, a desktop screen and a 4K screen, and the README's.
//
//   VALEDIX_TEST_PAGES=<pages folder> node inpage-message-screenshots.js <docs folder>

const path = require('node:path');
const { launchChromium } = require('./chromium');
const { testPages } = require('./test-pages');

const kViewports = [
  [320, 568, 'inpage-320.png'],
  [768, 1024, 'inpage-768.png'],
  [1920, 1080, 'inpage-1920.png'],
  [3840, 2160, 'inpage-3840.png'],
  [1024, 640, 'inpage-message.png'],  // the README's picture
];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const [docs] = process.argv.slice(2);
  const entry = testPages('inpage').find((page) => page.inPageMessage);
  const browser = await launchChromium();
  try {
    for (const [width, height, name] of kViewports) {
      const page = await browser.context.newPage();
      await page.setViewportSize({ width, height });
      await page.goto(entry.url);
      await page.mouse.click(5, 5);
      await sleep(1300);
      await page.mouse.move(width / 2, 20);
      await page.mouse.move(width / 2, -10);
      await page.waitForFunction(() => document.querySelector('valedix-message'));
      await page.mouse.move(width / 2, height / 2);  // as a pointer back in the page leaves it
      await sleep(300);
      const file = path.join(docs, name);
      await page.screenshot({ path: file });
      console.log(file);
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
