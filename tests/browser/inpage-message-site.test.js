'use strict';

// The in-page box on the pages visitors really meet, in Chromium and Firefox with real pointer,
// keys and touch: a long message opens at its start, a slow picture does not hold the box back,
// a phone's page without a viewport meta still shows it readable, right-to-left lines read right
// to left, Escape and the focus are the box's own, only a scroll the finger drives counts as the
// flick (on short pages and pages that scroll inside an element too), and the box comes once per
// visit.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { testPage, testPages } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const {
  kSettle,
  sleep,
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

// The pages over HTTP, with a picture that comes only after the tests are done with the page.
const folder = process.env.VALEDIX_TEST_PAGES;
let server;
let origin;
const waiting = new Set();
before(async () => {
  server = http.createServer((request, response) => {
    const pathname = request.url.split('?')[0];
    if (pathname === '/slow.png') {
      waiting.add(response);
      return undefined;
    }
    const file = path.join(folder, path.basename(pathname));
    if (pathname.startsWith('/pages/') && fs.existsSync(file)) {
      response.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-store' });
      return response.end(fs.readFileSync(file));
    }
    response.writeHead(404);
    return response.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => {
  for (const response of waiting) response.destroy();
  return new Promise((resolve) => server.close(resolve));
});
const served = (name) => `${origin}/pages/${testPage(name).file}`;

const kLong = testPage('inpage long message');
const kPlain = testPages('inpage').find((page) => page.inPageMessage);

for (const browser of kBrowsers) {
  test(`${browser.name}: a long message on a narrow screen opens at its start, OK in reach`, async () => {
    const page = await browser.browser.newPage();
    await browser.setViewport(page, 320, 568);
    const errors = watchErrors(page);
    await page.goto(kLong.url);
    await sleep(kSettle);
    await showBox(browser, page);
    const box = await messageBox(page);
    assert.equal(box?.open, true);
    assert.deepEqual(box.scrolled, [0, 0], 'neither the box nor its text is scrolled');
    assert.equal(box.firstInView, true, 'the first line is in sight');
    assert.equal(box.inView, true, 'the box and OK stand inside the window');
    assert.equal(box.okFocused, true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: a picture that is still loading does not hold the box back`, async () => {
    const page = await browser.browser.newPage();
    const errors = watchErrors(page);
    await browser.goto(page, served('inpage slow picture'), 'domcontentloaded');
    await page.mouse.click(5, 5);
    await sleep(kSettle);
    assert.equal(await page.evaluate(() => document.readyState), 'interactive', 'still loading');
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: right-to-left lines read and align right to left, others left to right`, async () => {
    const { page, errors } = await openSettled(browser, testPage('inpage right-to-left message').url);
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true);
    const lines = await page.evaluate(() => {
      const root = document.querySelector('valedix-message').shadowRoot;
      const message = root.getElementById('message');
      const text = message.firstChild;
      const edges = message.getBoundingClientRect();
      const rect = (from, to) => {
        const range = document.createRange();
        range.setStart(text, from);
        range.setEnd(text, to);
        return range.getBoundingClientRect();
      };
      const arabicEnd = text.data.indexOf('\n');
      const arabic = rect(0, arabicEnd);
      const mark = rect(arabicEnd - 1, arabicEnd);  // the "!" that ends the Arabic line
      const english = rect(arabicEnd + 1, text.data.length);
      return {
        direction: getComputedStyle(message).direction,
        arabicFromRight: edges.right - arabic.right,
        arabicFromLeft: arabic.left - edges.left,
        markAtLeft: mark.left - arabic.left,
        englishFromLeft: english.left - edges.left,
      };
    });
    assert.equal(lines.direction, 'rtl', 'the box takes its first line\'s direction on a left-to-right page');
    assert.ok(lines.arabicFromRight < 2, `the Arabic line ends ${lines.arabicFromRight} px from the right`);
    assert.ok(lines.arabicFromLeft > 20, 'the Arabic line is not at the left');
    assert.ok(lines.markAtLeft < 2, 'its closing mark stands at its left end');
    assert.ok(lines.englishFromLeft < 2, 'the English line starts at the left');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: Escape closes the box although the page cancels it, and the focus is the box's`, async () => {
    const { page, errors } = await openSettled(browser, kPlain.url);
    await page.evaluate(() => {
      const field = document.createElement('input');
      field.id = 'Field';
      document.getElementById('MainBody').prepend(field);
      window.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') event.preventDefault();
      }, true);
    });
    await page.click('#Field');
    await page.keyboard.type('abc');
    await showBox(browser, page);
    let box = await messageBox(page);
    assert.equal(box?.open, true);
    for (const key of ['Tab', 'Tab', 'Shift+Tab', 'Tab']) {
      const [modifier, last] = key.includes('+') ? key.split('+') : [null, key];
      if (modifier) await page.keyboard.down(modifier);
      await page.keyboard.press(last);
      if (modifier) await page.keyboard.up(modifier);
      box = await messageBox(page);
      assert.equal(box.focusInBox, true, `the focus stays in the box after ${key}`);
    }
    await page.keyboard.press('Escape');
    assert.equal(await boxAfterClosing(page), null, 'the box is gone');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Field', 'the focus is back');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: the box comes once per visit, not again on reload, and again in a new tab`, async () => {
    const { page, errors } = await openSettled(browser, kPlain.url);
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true);
    await page.keyboard.press('Escape');
    assert.equal(await boxAfterClosing(page), null);
    await page.reload();
    await page.mouse.click(5, 5);
    await sleep(kSettle);
    await showBox(browser, page);
    await sleep(200);
    assert.equal(await messageBox(page), null, 'nothing after a reload');
    assert.deepEqual(errors, []);
    await page.close();

    const again = await openSettled(browser, kPlain.url);
    await showBox(browser, again.page);
    assert.equal((await messageBox(again.page))?.open, true, 'a new tab is a new visit');
    await again.page.close();
  });
}

// A phone's page without a viewport meta is shown at about a third of its size: the box is sized
// against what the visitor sees. Firefox's desktop build has no page scale to emulate.
test('Chromium with touch: the box reads at its full size on a page shown at a third', async () => {
  const [chromium] = kTouchBrowsers;
  const page = await chromium.browser.newPage();
  const errors = watchErrors(page);
  await page.goto(kPlain.url);
  await sleep(kSettle);
  const scale = await page.evaluate(() => window.visualViewport.scale);
  assert.ok(scale < 0.5, `the page is shown at ${scale}`);
  await readDown(chromium, page);
  await chromium.touchPan(page, 100, 560, 8, 0);
  await sleep(600);
  const box = await messageBox(page);
  assert.equal(box?.open, true);
  assert.ok(box.shownFontSize >= 16, `the message shows ${box.shownFontSize} px high`);
  assert.equal(box.inView, true, 'the box stands inside what the visitor sees');
  assert.equal(box.fitsAcross, true);
  assert.deepEqual(errors, []);
  await page.close();
});

for (const browser of kTouchBrowsers) {
  const open = async (name) => {
    const page = await browser.browser.newPage();
    await browser.setup(page);
    const errors = watchErrors(page);
    await page.goto(testPage(name).url);
    await sleep(kSettle);
    return { page, errors };
  };

  test(`${browser.name} with touch: a page's own smooth "Back to top" link is not a flick`, async () => {
    const { page, errors } = await open('inpage back to top');
    await readDown(browser, page, 3);
    await sleep(1600);  // past any fling
    const [, height] = await viewport(page);
    await browser.tap(page, 40, height - 20);
    for (let tries = 0; tries < 40 && (await page.evaluate(() => window.scrollY)) > 0; tries++) {
      await sleep(50);
    }
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'the link took the page to its top');
    assert.equal(await messageBox(page), null);
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const [name, scroller] of [
    ['inpage short page', undefined],
    ['inpage inner scroller', '#Scroller'],
  ]) {
    test(`${browser.name} with touch: a flick back up shows the box on the ${name.slice(7)}`, async () => {
      const { page, errors } = await open(name);
      const [, height] = await viewport(page);
      const at = () =>
        page.evaluate((s) => (s ? document.querySelector(s).scrollTop : window.scrollY), scroller ?? null);
      // Down to the end of the short page, or a few screens down the element.
      await readDown(browser, page, scroller ? 1.5 : 0.45, scroller);
      assert.ok((await at()) > height * 0.4, 'read down');
      await browser.touchPan(page, 100, 560, 8, 0, scroller);
      await sleep(600);
      assert.equal((await messageBox(page))?.open, true);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test(`${browser.name} with touch: a slow scroll back up on the short page shows nothing`, async () => {
    const { page, errors } = await open('inpage short page');
    await readDown(browser, page, 0.45);
    while ((await page.evaluate(() => window.scrollY)) > 0) {
      await browser.touchPan(page, 100, 400, 12, 80);
    }
    await sleep(200);
    assert.equal(await messageBox(page), null);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// A touch laptop: one tap, then the mouse wheel or the Home key scrolls the page.
const kTouchLaptops = [
  {
    name: 'Chromium',
    browser: useChromium({ hasTouch: true }),
    wheel: (page, deltaY) => page.mouse.wheel(0, deltaY),
  },
  { name: 'Firefox', browser: firefox, wheel: (page, deltaY) => page.mouse.wheel({ deltaY }) },
];
for (const laptop of kTouchLaptops) {
  for (const how of ['wheel', 'Home']) {
    test(`${laptop.name} on a touch laptop: a tap, then back up with the ${how === 'wheel' ? 'wheel' : 'Home key'}, is not a flick`, async () => {
      const page = await laptop.browser.newPage();
      const errors = watchErrors(page);
      await page.goto(kPlain.url);
      await sleep(kSettle);
      await page.touchscreen.tap(200, 200);
      const [width, height] = await viewport(page);
      await page.mouse.move(width / 2, height / 2);
      for (let i = 0; i < 3; i++) {
        await laptop.wheel(page, height);
        await sleep(150);
      }
      assert.ok((await page.evaluate(() => window.scrollY)) >= 2 * height, 'read down');
      if (how === 'wheel') await laptop.wheel(page, -3 * height);
      else await page.keyboard.press('Home');
      await sleep(400);
      assert.ok((await page.evaluate(() => window.scrollY)) < height, 'back up');
      assert.equal(await messageBox(page), null);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}
