'use strict';

// The in-page message box, in Chromium and Firefox: a pointer that leaves the page through its
// top edge, or a touch visitor's quick flick back up after reading down, shows the typed message
// over the page behind, once per view; the rest of the page behaves as it always has.
//
// Chromium's pointer moves out of the page for real (Playwright's mouse takes points outside the
// viewport). Firefox's WebDriver refuses to move the pointer outside the viewport ("move target
// out of bounds"), so there the pointer moves for real up to the edge and the page then gets
// the mouseout that the browser sends when the pointer leaves it: no related target, at a point
// beyond that edge.
//
// Touch: Chromium runs with Playwright's touch emulation (hasTouch, isMobile, a phone's screen),
// and its own input command Input.dispatchTouchEvent pans the page as a finger does, since
// Playwright's touchscreen only taps. Firefox's WebDriver touch actions send real touch events
// but do not pan the page, so there each touch move is followed by a script scroll of the same
// distance.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { testPages } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const { typedAsShown } = require('./typed-text');
const { leaveQuestions } = require('./leave');

const kWithOption = testPages('inpage').filter((page) => page.inPageMessage);
const kWithoutOption = testPages('inpage').find((page) => !page.inPageMessage);

// Longer than the second the page waits before a pointer leaving counts.
const kSettle = 1300;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Where the pointer goes to leave through each edge: from a point inside to one beyond it.
function edgePoints(edge, width, height) {
  return {
    top: [[width / 2, 20], [width / 2, -10]],
    left: [[20, height / 2], [-10, height / 2]],
    right: [[width - 20, height / 2], [width + 10, height / 2]],
    bottom: [[width / 2, height - 20], [width / 2, height + 10]],
  }[edge];
}

function viewport(page) {
  return page.evaluate(() => [window.innerWidth, window.innerHeight]);
}

// A touch pan in Chromium's touch emulation. Every event carries its time, a pan without pauses
// one move per 8 ms as a finger's on a touch screen, so that a fast pan ends in a fling.
async function chromiumTouchPan(page, fromY, toY, steps, pauseMs) {
  const cdp = await page.context().newCDPSession(page);
  let time = Date.now();
  const touch = (type, y) => {
    time = pauseMs ? Date.now() : time + 8;
    return cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: y === undefined ? [] : [{ x: 150, y }],
      timestamp: time / 1000,
    });
  };
  await touch('touchStart', fromY);
  for (let i = 1; i <= steps; i++) {
    if (pauseMs) await sleep(pauseMs);
    await touch('touchMove', fromY + ((toY - fromY) * i) / steps);
  }
  await touch('touchEnd');
  await cdp.detach();
}

async function firefoxTouchPan(page, fromY, toY, steps, pauseMs) {
  await page.touchscreen.touchStart(150, fromY);
  for (let i = 1; i <= steps; i++) {
    if (pauseMs) await sleep(pauseMs);
    const y = fromY + ((toY - fromY) * i) / steps;
    await page.touchscreen.touchMove(150, y);
    await page.evaluate((dy) => window.scrollBy(0, dy), (fromY - toY) / steps);
  }
  await page.touchscreen.touchEnd();
}

const firefox = useFirefox();
const kBrowsers = [
  {
    name: 'Chromium',
    browser: useChromium(),
    setViewport: (page, width, height) => page.setViewportSize({ width, height }),
    wheel: (page, deltaY) => page.mouse.wheel(0, deltaY),
    async pointerOut(page, [inside, outside]) {
      await page.mouse.move(...inside);
      await page.mouse.move(...outside);
    },
  },
  {
    name: 'Firefox',
    browser: firefox,
    setViewport: (page, width, height) => page.setViewport({ width, height }),
    wheel: (page, deltaY) => page.mouse.wheel({ deltaY }),
    async pointerOut(page, [inside, outside]) {
      await page.mouse.move(...inside);
      await page.evaluate(
        ([inside, outside]) => {
          const from = document.elementFromPoint(...inside);
          const [clientX, clientY] = outside;
          const init = { bubbles: true, cancelable: true, view: window, clientX, clientY };
          from.dispatchEvent(new MouseEvent('mouseout', { ...init, relatedTarget: null }));
        },
        [inside, outside],
      );
    },
  },
];

// A phone: Playwright's touch emulation in Chromium. Puppeteer's touch viewport changes nothing
// in Firefox (no touch points, no ontouchstart), but its touch actions reach the page.
const kTouchBrowsers = [
  {
    name: 'Chromium',
    browser: useChromium({ hasTouch: true, isMobile: true, viewport: { width: 360, height: 640 } }),
    setup: async () => {},
    touchPan: chromiumTouchPan,
  },
  {
    name: 'Firefox',
    browser: firefox,
    setup: (page) => page.setViewport({ width: 360, height: 640, hasTouch: true, isMobile: true }),
    touchPan: firefoxTouchPan,
  },
];

// The box as the visitor meets it, found as assistive software finds it: the element of role
// "dialog", here inside the open shadow root of the element that holds it, and its message as
// the text it is labelled by. Null while there is none.
function messageBox(page) {
  return page.evaluate(() => {
    const hosts = [...document.querySelectorAll('*')].filter((element) => element.shadowRoot);
    const found = hosts
      .map((host) => ({ host, dialog: host.shadowRoot.querySelector('[role="dialog"]') }))
      .filter(({ dialog }) => dialog);
    if (found.length === 0) return null;
    const { host, dialog } = found[0];
    const root = host.shadowRoot;
    const message = root.getElementById(dialog.getAttribute('aria-labelledby'));
    const ok = [...root.querySelectorAll('button')].find((b) => b.textContent === 'OK');
    const box = dialog.getBoundingClientRect();
    const okBox = ok.getBoundingClientRect();
    const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
    const within = (r) =>
      r.left >= 0 && r.top >= 0 && r.right <= window.innerWidth && r.bottom <= window.innerHeight;
    return {
      boxes: found.length,
      open: dialog.open,
      modal: dialog.getAttribute('aria-modal'),
      text: message.textContent,
      shown: message.innerText,
      okFocused: root.activeElement === ok,
      okCentre: [okBox.left + okBox.width / 2, okBox.top + okBox.height / 2],
      onTop: document.elementFromPoint(x, y) === host && dialog.contains(root.elementFromPoint(x, y)),
      inView: within(box) && within(okBox),
      fontSize: parseFloat(getComputedStyle(message).fontSize),
      fitsAcross: message.scrollWidth <= message.clientWidth,
    };
  });
}

// The box once it has closed: the dialog's close event, which takes the box away, comes a moment
// after the dialog is closed.
async function boxAfterClosing(page) {
  for (let tries = 0; tries < 40; tries++) {
    const box = await messageBox(page);
    if (box === null || box.open) return box;
    await sleep(50);
  }
  return messageBox(page);
}

function pageState(page) {
  return page.evaluate(() => ({
    mainBody: getComputedStyle(document.getElementById('MainBody')).display,
    exitDive: getComputedStyle(document.getElementById('ExitDive')).display,
    scroll: [window.scrollX, window.scrollY],
    preventExitPop: PreventExitPop,
  }));
}

const kUntouched = { mainBody: 'block', exitDive: 'none', preventExitPop: false };
// The same page stays behind the pop-up: it is what the visitor sees after, from its top.
const kPopped = { mainBody: 'block', exitDive: 'none', scroll: [0, 0], preventExitPop: true };

function assertState(actual, expected, message) {
  const picked = Object.fromEntries(Object.keys(expected).map((key) => [key, actual[key]]));
  assert.deepEqual(picked, expected, message);
}

// Opens the page, clicks it (browsers ask before leaving only once the visitor has used the
// page) and waits until a pointer leaving counts.
async function openSettled(browser, url) {
  const page = await browser.browser.newPage();
  const errors = watchErrors(page);
  await page.goto(url);
  await page.mouse.click(5, 5);
  await sleep(kSettle);
  return { page, errors };
}

async function showBox(browser, page) {
  const [width, height] = await viewport(page);
  await browser.pointerOut(page, edgePoints('top', width, height));
}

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

// Reads the page down by slow pans until more than a screen has gone by.
async function readDown(browser, page) {
  const [, height] = await viewport(page);
  while ((await page.evaluate(() => window.scrollY)) < height * 1.5) {
    await browser.touchPan(page, 500, 100, 8, 40);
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
