'use strict';

// What the in-page message tests share: the browsers with real pointer, keys and touch, the box
// as the visitor meets it, and the page behind.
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
// distance, of the window or of the element that scrolls.

const assert = require('node:assert/strict');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { watchErrors } = require('./page-errors');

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

// `scroller`: the selector of the element that scrolls, or none for the window.
async function firefoxTouchPan(page, fromY, toY, steps, pauseMs, scroller) {
  await page.touchscreen.touchStart(150, fromY);
  for (let i = 1; i <= steps; i++) {
    if (pauseMs) await sleep(pauseMs);
    const y = fromY + ((toY - fromY) * i) / steps;
    await page.touchscreen.touchMove(150, y);
    await page.evaluate(
      ([dy, selector]) => (selector ? document.querySelector(selector) : window).scrollBy(0, dy),
      [(fromY - toY) / steps, scroller ?? null],
    );
  }
  await page.touchscreen.touchEnd();
}

// The desktop browsers, each started once for the test file that asks for them.
function desktopBrowsers(firefox = useFirefox()) {
  return [
    {
      name: 'Chromium',
      browser: useChromium(),
      setViewport: (page, width, height) => page.setViewportSize({ width, height }),
      wheel: (page, deltaY) => page.mouse.wheel(0, deltaY),
      goto: (page, url, until) => page.goto(url, { waitUntil: until ?? 'load' }),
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
      goto: (page, url, until) => page.goto(url, { waitUntil: until ?? 'load' }),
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
}

// A phone: Playwright's touch emulation in Chromium. Puppeteer's touch viewport changes nothing
// in Firefox (no touch points, no ontouchstart), but its touch actions reach the page.
function touchBrowsers(firefox = useFirefox()) {
  return [
    {
      name: 'Chromium',
      browser: useChromium({ hasTouch: true, isMobile: true, viewport: { width: 360, height: 640 } }),
      setup: async () => {},
      touchPan: chromiumTouchPan,
      tap: (page, x, y) => page.touchscreen.tap(x, y),
    },
    {
      name: 'Firefox',
      browser: firefox,
      setup: (page) => page.setViewport({ width: 360, height: 640, hasTouch: true, isMobile: true }),
      touchPan: firefoxTouchPan,
      tap: (page, x, y) => page.touchscreen.tap(x, y),
    },
  ];
}

// The box as the visitor meets it, found as assistive software finds it: the element of role
// "dialog", here inside the open shadow root of the element that holds it, and its message as
// the text it is labelled by. Null while there is none. Sizes as the visitor sees them are CSS
// pixels times the visual viewport's scale.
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
    const ok = root.querySelector('button');
    const box = dialog.getBoundingClientRect();
    const okBox = ok.getBoundingClientRect();
    const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
    const view = window.visualViewport;
    const scale = view ? view.scale : 1;
    const within = (r) =>
      view
        ? r.left >= view.offsetLeft - 0.5 &&
          r.top >= view.offsetTop - 0.5 &&
          r.right <= view.offsetLeft + view.width + 0.5 &&
          r.bottom <= view.offsetTop + view.height + 0.5
        : r.left >= 0 && r.top >= 0 && r.right <= window.innerWidth && r.bottom <= window.innerHeight;
    // The first and the last character of the message, where they stand.
    const range = document.createRange();
    const text = message.firstChild;
    let first = null;
    if (text && text.length > 0) {
      range.setStart(text, 0);
      range.setEnd(text, 1);
      first = range.getBoundingClientRect();
    }
    const messageBox = message.getBoundingClientRect();
    return {
      boxes: found.length,
      open: dialog.open,
      modal: dialog.getAttribute('aria-modal'),
      text: message.textContent,
      shown: message.innerText,
      caption: ok.textContent,
      okFocused: root.activeElement === ok,
      focusInBox: document.activeElement === host && dialog.contains(root.activeElement),
      okCentre: [okBox.left + okBox.width / 2, okBox.top + okBox.height / 2],
      onTop: document.elementFromPoint(x, y) === host && dialog.contains(root.elementFromPoint(x, y)),
      inView: within(box) && within(okBox),
      firstInView:
        first !== null &&
        within(first) &&
        first.top >= messageBox.top - 0.5 &&
        first.bottom <= messageBox.bottom + 0.5,
      scrolled: [dialog.scrollTop, message.scrollTop],
      fontSize: parseFloat(getComputedStyle(message).fontSize),
      shownFontSize: parseFloat(getComputedStyle(message).fontSize) * scale,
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

// Reads the page down by slow pans until more than `screens` screens have gone by.
async function readDown(browser, page, screens = 1.5, scroller = undefined) {
  const [, height] = await viewport(page);
  const scrolled = () =>
    page.evaluate((selector) => (selector ? document.querySelector(selector).scrollTop : window.scrollY), scroller ?? null);
  for (let pans = 0; (await scrolled()) < height * screens && pans < 40; pans++) {
    await browser.touchPan(page, 500, 100, 8, 40, scroller);
  }
}

module.exports = {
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
};
