'use strict';

// The in-page message box, in Chromium and Firefox: a pointer that leaves the page through its
// top edge, or a touch visitor's quick flick back up after reading down, shows the typed message
// over the page behind, once; the rest of the page behaves as it always has. How the browsers'
// pointer and touch are driven: inpage-message-helpers.js.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useFirefox } = require('./firefox');
const { testPages } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const { typedAsShown } = require('./typed-text');
const { leaveQuestions } = require('./leave');
const {
  kSettle,
  sleep,
  edgePoints,
  viewport,
  desktopBrowsers,
  touchBrowsers,
  messageBox,
  boxAfterClosing,
  pageState,
  kUntouched,
  kPopped,
  assertState,
  openSettled,
  showBox,
  readDown,
} = require('./inpage-message-helpers');

const firefox = useFirefox();
const kBrowsers = desktopBrowsers(firefox);
const kTouchBrowsers = touchBrowsers(firefox);

const kWithOption = testPages('inpage').filter((page) => page.inPageMessage);
const kWithoutOption = testPages('inpage').find((page) => !page.inPageMessage);

for (const browser of kBrowsers) {
  for (const entry of kWithOption) {
    test(`${browser.name}: the pointer leaving through the top shows the message with ${entry.name} as typed`, async () => {
      const { page, errors } = await openSettled(browser, entry.url);
      await page.evaluate(() => window.scrollTo(0, 2000));
      await showBox(browser, page);

      const box = await messageBox(page);
      const typed = typedAsShown(Buffer.from(entry.dialog), entry.utf8 ? 'utf-8' : 'windows-1252');
      assert.equal(box?.open, true, 'the box is open');
      assert.equal(box.boxes, 1);
      assert.equal(box.modal, 'true');
      assert.equal(box.text, typed);
      assert.equal(box.shown, typed, 'the visitor reads the text with its line breaks');
      assert.equal(box.okFocused, true, 'OK has the focus');
      assert.equal(box.onTop, true, 'the box stands over the page');
      assertState(await pageState(page), kPopped, 'the page behind shows from its top');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  const kClosers = [
    {
      name: 'OK',
      async close(page) {
        const { okCentre } = await messageBox(page);
        await page.mouse.click(...okCentre);
      },
    },
    { name: 'Escape', close: (page) => page.keyboard.press('Escape') },
  ];
  for (const closer of kClosers) {
    test(`${browser.name}: ${closer.name} closes the box, it comes once, and leaving then asks nothing`, async () => {
      const { page, errors } = await openSettled(browser, kWithOption[0].url);
      await showBox(browser, page);
      assert.equal((await messageBox(page))?.open, true);

      await closer.close(page);
      assert.equal(await boxAfterClosing(page), null, 'the box is gone');
      assertState(await pageState(page), kPopped, 'the page behind stays');
      await showBox(browser, page);
      assert.equal(await messageBox(page), null, 'a second time shows nothing');

      assert.deepEqual(errors, []);
      assert.deepEqual(await leaveQuestions(page), { questions: [], left: true });
      await page.close();
    });
  }

  for (const edge of ['left', 'right', 'bottom']) {
    test(`${browser.name}: the pointer leaving through the ${edge} edge shows nothing`, async () => {
      const { page, errors } = await openSettled(browser, kWithOption[0].url);
      const [width, height] = await viewport(page);
      await browser.pointerOut(page, edgePoints(edge, width, height));
      await sleep(200);
      assert.equal(await messageBox(page), null);
      assertState(await pageState(page), kUntouched);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test(`${browser.name}: the pointer going into a child frame at the very top shows nothing`, async () => {
    const { page, errors } = await openSettled(browser, kWithOption[0].url);
    const [width, height] = await viewport(page);
    await page.evaluate(() => {
      const frame = document.createElement('iframe');
      frame.srcdoc = '<p>an advertisement</p>';
      frame.style.cssText = 'position:fixed; top:0; left:0; width:100%; height:80px; border:0;';
      document.body.appendChild(frame);
      return new Promise((resolve) => frame.addEventListener('load', resolve));
    });
    await page.mouse.move(width / 2, height / 2);
    await page.mouse.move(width / 2, 0);
    await sleep(200);
    assert.equal(await messageBox(page), null);
    assertState(await pageState(page), kUntouched);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: the pointer leaving before the page has settled shows nothing`, async () => {
    const page = await browser.browser.newPage();
    const errors = watchErrors(page);
    await page.goto(kWithOption[0].url);
    await showBox(browser, page);
    await sleep(200);
    assert.equal(await messageBox(page), null, 'nothing right after loading');
    assertState(await pageState(page), kUntouched);

    await sleep(kSettle);
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true, 'the box once the page has settled');
    assert.deepEqual(errors, []);
    await page.close();
  });

  // The browser's own question has then done what the box would do; the page stays as it is.
  test(`${browser.name}: after the visitor stayed at the browser's leave question, the pointer leaving shows nothing`, async () => {
    const { page, errors } = await openSettled(browser, kWithOption[0].url);
    const attempt = await leaveQuestions(page);
    assert.deepEqual(attempt, { questions: ['beforeunload'], left: false });
    assertState(await pageState(page), kPopped);
    await showBox(browser, page);
    await sleep(200);
    assert.equal(await messageBox(page), null);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: without the option the pointer leaving shows nothing`, async () => {
    const { page, errors } = await openSettled(browser, kWithoutOption.url);
    await showBox(browser, page);
    await sleep(200);
    assert.equal(await messageBox(page), null);
    assertState(await pageState(page), kUntouched);
    assert.equal(await page.evaluate(() => document.querySelectorAll('script').length), 2);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: the option adds no global name and no style to the page`, async () => {
    const names = (page) => page.evaluate(() => Object.getOwnPropertyNames(window));
    const styles = (page) =>
      page.evaluate(() => {
        const style = getComputedStyle(document.querySelector('#MainBody .SalesMark'));
        return [document.styleSheets.length, style.fontFamily, style.fontSize, style.color];
      });
    const plain = await openSettled(browser, kWithoutOption.url);
    const plainNames = await names(plain.page);
    const plainStyles = await styles(plain.page);
    await plain.page.close();

    const { page, errors } = await openSettled(browser, kWithOption[0].url);
    const added = (list) => list.filter((name) => !plainNames.includes(name));
    assert.deepEqual(added(await names(page)), []);
    await showBox(browser, page);
    assert.equal((await messageBox(page))?.open, true);
    assert.deepEqual(added(await names(page)), [], 'none while the box is open');
    assert.deepEqual(await styles(page), plainStyles);
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const [width, height] of [
    [320, 568],
    [1920, 1080],
  ]) {
    test(`${browser.name}: the box is readable at ${width} px wide`, async () => {
      const page = await browser.browser.newPage();
      await browser.setViewport(page, width, height);
      const errors = watchErrors(page);
      await page.goto(kWithOption[0].url);
      await sleep(kSettle);
      await showBox(browser, page);
      const box = await messageBox(page);
      assert.equal(box?.open, true);
      assert.equal(box.inView, true, 'the box and its button stand inside the window');
      assert.equal(box.fitsAcross, true, 'no line of the message runs out of the box');
      assert.ok(box.fontSize >= 16, `the message is ${box.fontSize} px high`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}

for (const browser of kTouchBrowsers) {
  const open = async () => {
    const page = await browser.browser.newPage();
    await browser.setup(page);
    const errors = watchErrors(page);
    await page.goto(kWithOption[0].url);
    await sleep(kSettle);
    await readDown(browser, page);
    return { page, errors };
  };

  test(`${browser.name} with touch: a quick flick back up after reading down shows the message`, async () => {
    const { page, errors } = await open();
    await browser.touchPan(page, 100, 560, 8, 0);
    await sleep(600);
    const box = await messageBox(page);
    assert.equal(box?.open, true);
    assert.equal(box.text, typedAsShown(kWithOption[0].dialog));
    assertState(await pageState(page), kPopped);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name} with touch: a slow scroll back up shows nothing`, async () => {
    const { page, errors } = await open();
    const [, height] = await viewport(page);
    const from = await page.evaluate(() => window.scrollY);
    while (from - (await page.evaluate(() => window.scrollY)) < height) {
      await browser.touchPan(page, 100, 560, 12, 80);
    }
    await sleep(200);
    assert.equal(await messageBox(page), null);
    assertState(await pageState(page), kUntouched);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// Without touch, a desktop visitor who scrolls back up fast with the wheel is still reading.
for (const browser of kBrowsers) {
  test(`${browser.name}: a quick scroll back up without touch shows nothing`, async () => {
    const { page, errors } = await openSettled(browser, kWithOption[0].url);
    const [width, height] = await viewport(page);
    await page.mouse.move(width / 2, height / 2);
    await browser.wheel(page, 3 * height);
    await sleep(300);
    assert.ok((await page.evaluate(() => window.scrollY)) >= 2 * height, 'read down');
    await browser.wheel(page, -3 * height);
    await sleep(300);
    assert.equal(await messageBox(page), null);
    assertState(await pageState(page), kUntouched);
    assert.deepEqual(errors, []);
    await page.close();
  });
}
