'use strict';

// What stays behind the pop-up, in Chromium and Firefox, with the pages served over HTTP by a
// server that counts what it is asked for. The same page stays the visitor's own: what they typed,
// the focus, the handlers its scripts bound, its scripts run once. A new page is text until the
// first attempt to leave shows it: only then are its picture and scripts fetched and its scripts
// run, once each and in order, finding their own elements by the ids the sales page uses too.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { testPage } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const { tryToLeave } = require('./leave');
const { useTestServer } = require('./test-server');

const kBrowsers = [
  ['Chromium', useChromium()],
  ['Firefox', useFirefox()],
];

// A 1 × 1 PNG.
const kPicture = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==',
  'base64',
);

const folder = process.env.VALEDIX_TEST_PAGES;
const server = useTestServer({
  '/picture.png': (query, send) => send('image/png', kPicture),
  // The first script comes late, so that a script after it that did not wait runs first.
  '/order.js': (query, send) => {
    const body = `(window.Order = window.Order || []).push("external ${query}");`;
    setTimeout(() => send('text/javascript', body), query === '1' ? 300 : 0);
  },
});
const { fetched } = server;

// Whether the element is displayed, in the window, and the topmost element at its middle.
function seenByVisitor(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    if (!element) return false;
    const box = element.getBoundingClientRect();
    if (box.width === 0 || box.top < 0 || box.bottom > window.innerHeight) return false;
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return element === top || element.contains(top);
  }, selector);
}

// Clicks the middle of the element that `selector` finds first, as the visitor's pointer would.
async function clickOn(page, selector) {
  const [x, y] = await page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  }, selector);
  await page.mouse.click(x, y);
}

async function open(browser, name) {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  await page.goto(server.pageUrl(name));
  return { page, errors };
}

for (const [browserName, browser] of kBrowsers) {
  test(`${browserName}: the same page stays the visitor's own behind the pop-up`, async () => {
    const entry = testPage('same page alive');
    const bytes = fs.readFileSync(path.join(folder, entry.file), 'latin1');
    assert.equal(bytes.split('SalesBodyMarker').length - 1, 1, 'the body is in the file once');

    const { page, errors } = await open(browser, 'same page alive');
    assert.equal(await page.evaluate(() => window.Runs), 1, "the body's script ran once");
    assert.equal(await page.evaluate(() => document.querySelectorAll('#Buy').length), 1);
    await clickOn(page, '#Email');
    await page.keyboard.type('me@example.com');
    await page.evaluate(() => window.scrollTo(0, 3000));

    const first = await tryToLeave(page);
    assert.deepEqual(first.dialogs.map((d) => d.type), ['beforeunload']);
    assert.equal(first.left, false);
    const state = await page.evaluate(() => ({
      value: document.getElementById('Email').value,
      focused: document.activeElement.id,
      scroll: [window.scrollX, window.scrollY],
      runs: window.Runs,
      title: document.title,
    }));
    assert.deepEqual(state, {
      value: 'me@example.com',
      focused: 'Email',
      scroll: [0, 0],
      runs: 1,
      title: 'My Offer',
    });
    assert.equal(await seenByVisitor(page, '#MainBody .SalesMark'), true, 'shown from its top');
    await clickOn(page, '#Buy');
    assert.equal(await page.evaluate(() => document.getElementById('Bought').textContent), 'bought');

    const second = await tryToLeave(page);
    assert.deepEqual(second.dialogs, []);
    assert.equal(second.left, true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browserName}: the same page's own dialog stays open and in reach behind the pop-up`, async () => {
    const { page, errors } = await open(browser, 'same page alive');
    await page.mouse.click(5, 5);
    await page.evaluate(() => document.getElementById('Offer').showModal());
    assert.deepEqual((await tryToLeave(page)).left, false);
    assert.equal(await seenByVisitor(page, '#CloseOffer'), true);
    await clickOn(page, '#CloseOffer');
    assert.equal(await page.evaluate(() => document.getElementById('Offer').open), false);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browserName}: a new page is text until the first attempt to leave shows it`, async () => {
    const { page, errors } = await open(browser, 'new page alive');
    const before = await page.evaluate(() => ({
      newRuns: window.NewRuns,
      order: window.Order,
      pictures: document.images.length,
      buy: document.getElementById('Buy').textContent,
      title: document.title,
      exitDive: getComputedStyle(document.getElementById('ExitDive')).display,
    }));
    assert.deepEqual(before, {
      newRuns: undefined,
      order: undefined,
      pictures: 0,
      buy: 'Buy',
      title: 'My Offer',
      exitDive: 'none',
    });
    assert.equal(fetched('/picture.png?new') + fetched('/order.js?1') + fetched('/order.js?2'), 0);

    await page.mouse.click(5, 5);
    await page.evaluate(() => document.getElementById('Offer').showModal());
    const first = await tryToLeave(page);
    assert.deepEqual(first.dialogs.map((d) => d.type), ['beforeunload']);
    assert.equal(first.left, false);
    await page.waitForFunction(() => window.Order && window.Order.length === 3);
    const shown = await page.evaluate(() => ({
      newRuns: window.NewRuns,
      order: window.Order,
      closer: window.Closer,
      title: document.title,
      mainBody: getComputedStyle(document.getElementById('MainBody')).display,
      exitDive: getComputedStyle(document.getElementById('ExitDive')).display,
      written: document.querySelector('#ExitDive #Written')?.previousSibling?.tagName,
      afterTrouble: document.querySelector('#ExitDive .AfterTrouble')?.textContent,
      offerOpen: document.getElementById('Offer').open,
      scroll: [window.scrollX, window.scrollY],
    }));
    assert.deepEqual(shown, {
      newRuns: 1,
      order: ['external 1', 'inline', 'external 2'],
      closer: '</script>',
      title: 'Second chance & more',
      mainBody: 'none',
      exitDive: 'block',
      written: 'SCRIPT',
      afterTrouble: 'still here',
      offerOpen: false,
      scroll: [0, 0],
    });
    await page.waitForFunction(() => document.getElementById('Picture').complete);
    assert.equal(fetched('/picture.png?new'), 1);
    assert.equal(fetched('/order.js?1'), 1);
    assert.equal(fetched('/order.js?2'), 1);
    assert.equal(await seenByVisitor(page, '#ExitDive .NewPageMark'), true);

    await clickOn(page, '#Buy');
    const bought = await page.evaluate(() =>
      [...document.querySelectorAll('#Bought')].map((p) => p.closest('div[id]').id + ':' + p.textContent),
    );
    assert.deepEqual(bought, ['ExitDive:taken', 'MainBody:'], "the new page's own button");

    const second = await tryToLeave(page);
    assert.deepEqual(second.dialogs, []);
    assert.equal(second.left, true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browserName}: the in-page message opens over the new page it shows`, async () => {
    const { page, errors } = await open(browser, 'new page with the in-page message');
    await page.mouse.click(5, 5);
    await new Promise((resolve) => setTimeout(resolve, 1300));  // the page settles for a second
    // The mouseout that the browser sends when the pointer leaves through the top edge.
    await page.evaluate(() =>
      document.body.dispatchEvent(
        new MouseEvent('mouseout', { bubbles: true, clientX: 100, clientY: -10, relatedTarget: null }),
      ),
    );
    await page.waitForFunction(() => window.Order && window.Order.length === 3);
    const state = await page.evaluate(() => {
      const host = [...document.querySelectorAll('*')].find((element) => element.shadowRoot);
      const dialog = host?.shadowRoot.querySelector('dialog');
      const box = dialog?.getBoundingClientRect();
      return {
        open: dialog?.open,
        onTop: !!box && document.elementFromPoint(box.left + 10, box.top + 10) === host,
        exitDive: getComputedStyle(document.getElementById('ExitDive')).display,
        newRuns: window.NewRuns,
      };
    });
    assert.deepEqual(state, { open: true, onTop: true, exitDive: 'block', newRuns: 1 });
    assert.deepEqual(errors, []);
    await page.close();
  });
}
