'use strict';

// InPageEventsBench: what the in-page box's listeners cost the page's own scrolling and pointer,
// the same finished page with the box armed against it without the box, side by side in one run
// in Chromium on a phone's screen with touch (Playwright's emulation). Each round opens both
// pages in a shuffled order, waits until the box is armed and then sends real input through
// Chromium's own input commands, each awaited until the page has handled it: a finger that pans
// the page down in short strokes (the box's touch path runs on every scroll it makes), and the
// pointer moving over the page. The figures are the time per event handled, median of the
// rounds; a page listener counts the scroll events, which come once per frame while the page
// moves. Writes them in Google Benchmark's JSON form for BenchTable.
//
//   node inpage-events.bench.js <pages folder> <json file> [rounds]

const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium } = require('../tests/browser/chromium');
const { writeBenchJson } = require('./bench-json');

const [folder, jsonFile, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText ?? 15);
const kPages = ['without', 'armed'];
const kStrokes = 12;  // pans per round, each of kMoves moves
const kMoves = 20;
const kPointerMoves = 400;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// In the page, for information: nanoseconds per synthetic event dispatched in a tight loop, which
// shows what the listeners themselves cost, the finger held on the screen so that the box's
// touch path runs through all its comparisons.
function dispatchCost(count) {
  const body = document.body;
  const finger = new Touch({ identifier: 1, target: body, clientX: 100, clientY: 300 });
  body.dispatchEvent(new TouchEvent('touchstart', { touches: [finger], bubbles: true }));
  const send = () => document.dispatchEvent(new Event('scroll'));
  for (let i = 0; i < count / 10; i++) send();
  const start = performance.now();
  for (let i = 0; i < count; i++) send();
  const cost = ((performance.now() - start) * 1e6) / count;
  body.dispatchEvent(new TouchEvent('touchend', { touches: [], bubbles: true }));
  return cost;
}

async function measure(context, name) {
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.join(folder, `${name}.htm`)).href);
  await page.evaluate(() => {
    window.ScrollEvents = 0;
    window.addEventListener('scroll', () => window.ScrollEvents++, { passive: true });
  });
  await page.waitForTimeout(1300);  // the box is armed a second after the page could be seen
  const cdp = await context.newCDPSession(page);
  const touch = (type, y) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: y === undefined ? [] : [{ x: 180, y }] });
  let start = performance.now();
  for (let stroke = 0; stroke < kStrokes; stroke++) {
    await touch('touchStart', 560);
    for (let i = 1; i <= kMoves; i++) await touch('touchMove', 560 - i * 20);
    await touch('touchEnd');
  }
  const scrollTime = performance.now() - start;
  const scrollEvents = await page.evaluate(() => window.ScrollEvents);
  start = performance.now();
  for (let i = 0; i < kPointerMoves; i++) {
    await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 20 + (i % 300), y: 100 + (i % 400) });
  }
  const pointerTime = performance.now() - start;
  const result = {
    dispatched: await page.evaluate(dispatchCost, 100000),
    scroll: (scrollTime * 1e6) / scrollEvents,
    scrollEvents,
    pointer: (pointerTime * 1e6) / kPointerMoves,
    boxes: await page.evaluate(() => document.querySelectorAll('valedix-message').length),
  };
  await cdp.detach();
  await page.close();
  return result;
}

async function main() {
  const browser = await launchChromium({ hasTouch: true, isMobile: true, viewport: { width: 360, height: 640 } });
  const results = Object.fromEntries(kPages.map((name) => [name, []]));
  try {
    for (const name of kPages) await measure(browser.context, name);  // not counted
    for (let round = 0; round < rounds; round++) {
      const order = [...kPages].sort(() => Math.random() - 0.5);
      for (const name of order) results[name].push(await measure(browser.context, name));
    }
  } finally {
    await browser.close();
  }
  const m = (name, key) => median(results[name].map((r) => r[key]));
  const family = 'InPageEvents';
  const rows = [
    [`${family}/scroll/without_box`, m('without', 'scroll'), 'ns', ''],
    [`${family}/scroll/box_armed`, m('armed', 'scroll'), 'ns', `baseline=${family}/scroll/without_box max_ratio=1.05`],
    [`${family}/pointer/without_box`, m('without', 'pointer'), 'ns', ''],
    [`${family}/pointer/box_armed`, m('armed', 'pointer'), 'ns', `baseline=${family}/pointer/without_box max_ratio=1.05`],
    [`${family}/dispatched_scroll/without_box`, m('without', 'dispatched'), 'ns', ''],
    [`${family}/dispatched_scroll/box_armed`, m('armed', 'dispatched'), 'ns', ''],
    [`${family}/scroll_events/without_box`, m('without', 'scrollEvents'), 'count', ''],
    [`${family}/scroll_events/box_armed`, m('armed', 'scrollEvents'), 'count', ''],
    [`${family}/boxes_shown/box_armed`, m('armed', 'boxes'), 'count', 'equals=0'],
  ];
  writeBenchJson(jsonFile, 'InPageEventsBench', rows, rounds);
  for (const [name, value, unit] of rows) {
    const perSecond = unit === 'ns' ? ` (${Math.round(1e9 / value).toLocaleString('en')} events/s)` : '';
    console.log(`${name}: ${value.toFixed ? value.toFixed(1) : value} ${unit}${perSecond}`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
