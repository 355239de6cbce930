'use strict';

// The in-page box's options, each against its default, in Chromium and Firefox with real
// pointer, keys, touch and history: how often it comes, how close to the top edge a pointer must
// leave and the grace period in which it may come back, the delay, the touch triggers, the
// button's caption and link, and the events for the page's own analytics.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useFirefox } = require('./firefox');
const { testPage, testPages } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const {
  kSettle,
  sleep,
  edgePoints,
  viewport,
  desktopBrowsers,
  touchBrowsers,
  messageBox,
  boxAfterClosing,
  openSettled,
  showBox,
  readDown,
} = require('./inpage-message-helpers');

const firefox = useFirefox();
const kBrowsers = desktopBrowsers(firefox);
const kTouchBrowsers = touchBrowsers(firefox);

const kDefault = testPages('inpage').find((page) => page.inPageMessage);
const url = (name) => testPage(name).url;

async function closeBox(page) {
  await page.keyboard.press('Escape');
  assert.equal(await boxAfterClosing(page), null, 'the box is gone');
}

// Whether the box comes when the page is opened again in the same tab.
async function comesOnReload(browser, page) {
  await page.reload();
  await page.mouse.click(5, 5);
  await sleep(kSettle);
  await showBox(browser, page);
  await sleep(200);
  return (await messageBox(page))?.open === true;
}

for (const browser of kBrowsers) {
  test(`${browser.name}: every page view brings the box again, where by default a reload does not`, async () => {
    for (const [name, again] of [
      ['inpage every view', true],
      [kDefault.name, false],
    ]) {
      const { page, errors } = await openSettled(browser, name === kDefault.name ? kDefault.url : url(name));
      await showBox(browser, page);
      assert.equal((await messageBox(page))?.open, true, name);
      await closeBox(page);
      assert.equal(await comesOnReload(browser, page), again, name);
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  test(`${browser.name}: once every few days keeps to the days across visits`, async () => {
    // No visit before, whatever an earlier run left.
    const clean = await browser.browser.newPage();
    await clean.goto(url('inpage every 3 days'));
    await clean.evaluate(() => localStorage.clear());
    await clean.close();
    const { page, errors } = await openSettled(browser, url('inpage every 3 days'));
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true, 'the first visit');
    await closeBox(page);
    await page.close();

    // A new tab is a new visit: within the days, nothing.
    const next = await openSettled(browser, url('inpage every 3 days'));
    next.page.on('dialog', (dialog) => dialog.accept());
    await showBox(browser, next.page);
    await sleep(200);
    assert.equal(await messageBox(next.page), null, 'a visit a moment later');
    // What the page keeps is a time; three days later it comes again.
    await next.page.evaluate(() => {
      for (let i = 0; i < localStorage.length; i++) {
        const key = localStorage.key(i);
        localStorage.setItem(key, String(Number(localStorage.getItem(key)) - 3 * 86400000 - 1000));
      }
    });
    assert.equal(await comesOnReload(browser, next.page), true, 'a visit three days later');
    await next.page.evaluate(() => localStorage.clear());
    assert.deepEqual([...errors, ...next.errors], []);
    await next.page.close();
  });

  test(`${browser.name}: the top edge's width and the grace period`, async () => {
    const probe = await openSettled(browser, kDefault.url);
    const [width, height] = await viewport(probe.page);
    await probe.page.close();
    // Leaving through the left edge 30 px from the top: within 40 px, not within the default 5.
    const nearTop = [[20, 30], [-10, 30]];
    for (const [entry, shows] of [
      [kDefault, false],
      [testPage('inpage edge and grace'), true],
    ]) {
      const { page, errors } = await openSettled(browser, entry.url);
      await browser.pointerOut(page, nearTop);
      await sleep(800);
      assert.equal((await messageBox(page))?.open === true, shows, entry.name);
      assert.deepEqual(errors, []);
      await page.close();
    }
    // A pointer that comes back within the grace period was passing by; one that stays out gets
    // the box once the period is over, and not before.
    const { page, errors } = await openSettled(browser, url('inpage edge and grace'));
    await browser.pointerOut(page, edgePoints('top', width, height));
    await sleep(150);
    await page.mouse.move(width / 2, height / 2);
    await sleep(800);
    assert.equal(await messageBox(page), null, 'back within the grace period');
    await browser.pointerOut(page, edgePoints('top', width, height));
    await sleep(300);
    assert.equal(await messageBox(page), null, 'not before the period is over');
    await sleep(500);
    assert.equal((await messageBox(page))?.open, true, 'once it is over');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: the delay before a pointer leaving counts`, async () => {
    const page = await browser.browser.newPage();
    const errors = watchErrors(page);
    await page.goto(url('inpage delay'));
    await page.mouse.click(5, 5);
    await sleep(kSettle);
    await showBox(browser, page);
    await sleep(200);
    assert.equal(await messageBox(page), null, 'after the default second');
    await sleep(2000);
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true, 'after three seconds');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: the button's caption and link, opened in the same tab, and no events`, async () => {
    const { page, errors } = await openSettled(browser, url('inpage caption and link'));
    await page.evaluate(() => {
      // A caption set is the button's in any language.
      document.documentElement.lang = 'es';
      window.dataLayer = [];
      window.Heard = [];
      for (const name of ['valedix:shown', 'valedix:closed']) {
        window.addEventListener(name, () => window.Heard.push(name));
      }
    });
    const requests = [];
    page.on('request', (request) => {
      if (request.isNavigationRequest() && request.frame() === page.mainFrame()) {
        requests.push(request.url());
      }
    });
    await showBox(browser, page);
    const box = await messageBox(page);
    assert.equal(box?.caption, 'Take "the" offer </script>');
    assert.deepEqual(await page.evaluate(() => [window.Heard, window.dataLayer]), [[], []], 'no events');
    await page.mouse.click(...box.okCentre);
    for (let tries = 0; tries < 40 && requests.length === 0; tries++) await sleep(50);
    assert.deepEqual(requests, ['https://offer.invalid/landing?from=box'], 'the offer, in this tab');
    assert.deepEqual(errors.filter((e) => !e.includes('offer.invalid')), []);
    await page.close();
  });

  test(`${browser.name}: by default OK closes the box and the page hears valedix:shown and valedix:closed`, async () => {
    const { page, errors } = await openSettled(browser, kDefault.url);
    await page.evaluate(() => {
      window.dataLayer = [];
      window.Heard = [];
      for (const name of ['valedix:shown', 'valedix:closed']) {
        window.addEventListener(name, (event) => window.Heard.push([name, event.target === window]));
      }
    });
    await showBox(browser, page);
    const box = await messageBox(page);
    assert.equal(box?.caption, 'OK');
    assert.deepEqual(await page.evaluate(() => window.Heard), [['valedix:shown', true]]);
    const address = page.url();
    await page.mouse.click(...box.okCentre);
    assert.equal(await boxAfterClosing(page), null);
    assert.equal(page.url(), address, 'the page stays');
    assert.deepEqual(await page.evaluate(() => [window.Heard, window.dataLayer]), [
      [
        ['valedix:shown', true],
        ['valedix:closed', true],
      ],
      [{ event: 'valedix:shown' }, { event: 'valedix:closed' }],
    ]);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

for (const browser of kTouchBrowsers) {
  const open = async (entryUrl) => {
    const page = await browser.browser.newPage();
    await browser.setup(page);
    const errors = watchErrors(page);
    await page.goto('about:blank');
    await page.goto(entryUrl);
    await sleep(kSettle);
    return { page, errors };
  };

  // Where the tab is, as the page itself says: Puppeteer's own idea of it lags behind a Back
  // in Firefox.
  const address = (page) => page.evaluate(() => location.href);

  test(`${browser.name} with touch: the flick turned off shows nothing`, async () => {
    const { page, errors } = await open(url('inpage no flick'));
    await readDown(browser, page);
    await browser.touchPan(page, 100, 560, 8, 0);
    await sleep(600);
    assert.equal(await messageBox(page), null);
    assert.deepEqual(errors, []);
    await page.close();
  });

  // By default the page adds no entry to the history, so Back leaves (through the browser's own
  // question, which Firefox's WebDriver cannot answer for a Back). With the option, the first
  // Back after the visitor has touched the page shows the box over the same page, and the next
  // one leaves.
  test(`${browser.name} with touch: the Back button`, async () => {
    for (const [entryUrl, option] of [
      [kDefault.url, false],
      [url('inpage back button'), true],
    ]) {
      const { page, errors } = await open(entryUrl);
      const entries = await page.evaluate(() => history.length);
      await browser.tap(page, 150, 300);
      await sleep(300);
      if (!option) {
        assert.equal(await page.evaluate(() => history.length), entries, 'no entry of its own');
      } else {
        assert.equal(await page.evaluate(() => history.length), entries + 1);
        await page.goBack({ timeout: 2000 }).catch(() => null);
        await sleep(500);
        assert.equal(await address(page), entryUrl, 'the first Back stays');
        assert.equal((await messageBox(page))?.open, true, 'and shows the box');
        await page.keyboard.press('Escape');
        assert.equal(await boxAfterClosing(page), null);
        await page.goBack({ timeout: 2000 }).catch(() => null);
        await sleep(500);
        assert.equal(await address(page), 'about:blank', 'the next Back leaves');
      }
      assert.deepEqual(errors, []);
      await page.close();
    }
  });
}
