'use strict';

// PageLoadBench: the finished page in Chromium against the bare sales page, side by side in one
// run. The pages (written by WritePageLoadPages) are served over HTTP from 127.0.0.1 and opened
// in turn, in a shuffled order each round. For each: its bytes, its DOM nodes once loaded (before
// any attempt to leave), the runs of its scripts and the time to its load event; for the new
// page also its own scripts' runs and pictures fetched before and after it is shown. Writes the
// medians in Google Benchmark's JSON form for BenchTable.
//
//   node page-load.bench.js <pages folder> <json file> [rounds]

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { launchChromium } = require('../tests/browser/chromium');
const { writeBenchJson } = require('./bench-json');

const [folder, jsonFile, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText ?? 15);
const scripts = Number(fs.readFileSync(path.join(folder, 'scripts.txt'), 'utf8'));
const kPages = ['bare', 'same-page', 'new-page'];
const bytes = (name) => fs.statSync(path.join(folder, `${name}.htm`)).size;

// A 1 × 1 PNG, for the pictures the sales page and the new page show.
const kPicture = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==',
  'base64',
);

let pictureRequests = 0;
const server = http.createServer((request, response) => {
  const file = path.join(folder, path.basename(request.url));
  if (request.url.endsWith('.png')) {
    pictureRequests++;
    response.writeHead(200, { 'Content-Type': 'image/png', 'Cache-Control': 'no-store' });
    response.end(kPicture);
  } else if (request.url.endsWith('.htm') && fs.existsSync(file)) {
    response.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-store' });
    response.end(fs.readFileSync(file));
  } else {
    response.writeHead(404);
    response.end();
  }
});

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function nodeCount() {
  let count = 0;
  const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL);
  while (walker.nextNode()) count++;
  return count;
}

async function measure(context, origin, name) {
  const page = await context.newPage();
  pictureRequests = 0;
  await page.goto(`${origin}/${name}.htm`, { waitUntil: 'load' });
  const result = await page.evaluate(nodeCount).then(async (nodes) => ({
    nodes,
    ...(await page.evaluate(() => ({
      load: performance.getEntriesByType('navigation')[0].loadEventStart,
      runs: window.Runs ?? 0,
      newRuns: window.NewRuns ?? 0,
    }))),
  }));
  result.picturesBefore = pictureRequests;
  if (name === 'new-page') {
    await page.evaluate(() => ExitPop());
    await page.waitForFunction((count) => window.NewRuns === count, scripts);
    await page.waitForFunction(() => [...document.images].every((image) => image.complete));
    result.newRunsAfter = await page.evaluate(() => window.NewRuns);
    result.picturesAfter = pictureRequests - result.picturesBefore;
  }
  await page.close();
  return result;
}

async function main() {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchChromium();
  const results = Object.fromEntries(kPages.map((name) => [name, []]));
  try {
    for (const name of kPages) await measure(browser.context, origin, name);  // not counted
    for (let round = 0; round < rounds; round++) {
      const order = [...kPages].sort(() => Math.random() - 0.5);
      for (const name of order) results[name].push(await measure(browser.context, origin, name));
    }
  } finally {
    await browser.close();
    server.close();
  }
  const m = (name, key) => median(results[name].map((r) => r[key]));
  const family = 'PageLoad';
  const rows = [
    [`${family}/bytes/bare`, bytes('bare'), 'bytes', ''],
    [`${family}/bytes/same_page`, bytes('same-page'), 'bytes', `baseline=${family}/bytes/bare max_extra_bytes=8192`],
    [`${family}/bytes/bare_and_bare_new_page`, bytes('bare') + bytes('bare-new-page'), 'bytes', ''],
    [`${family}/bytes/new_page`, bytes('new-page'), 'bytes', `baseline=${family}/bytes/bare_and_bare_new_page max_extra_bytes=8192`],
    [`${family}/dom_nodes/bare`, m('bare', 'nodes'), 'count', ''],
    [`${family}/dom_nodes/same_page`, m('same-page', 'nodes'), 'count', `baseline=${family}/dom_nodes/bare`],
    [`${family}/dom_nodes/new_page`, m('new-page', 'nodes'), 'count', `baseline=${family}/dom_nodes/bare`],
    [`${family}/runs_per_script/bare`, m('bare', 'runs') / scripts, 'count', 'equals=1'],
    [`${family}/runs_per_script/same_page`, m('same-page', 'runs') / scripts, 'count', 'equals=1'],
    [`${family}/runs_per_script/new_page`, m('new-page', 'runs') / scripts, 'count', 'equals=1'],
    [`${family}/new_page_runs_per_script/before_shown`, m('new-page', 'newRuns') / scripts, 'count', 'equals=0'],
    [`${family}/new_page_runs_per_script/after_shown`, m('new-page', 'newRunsAfter') / scripts, 'count', 'equals=1'],
    [`${family}/pictures_fetched/new_page_before_shown`, m('new-page', 'picturesBefore') - m('bare', 'picturesBefore'), 'count', 'equals=0'],
    [`${family}/pictures_fetched/new_page_after_shown`, m('new-page', 'picturesAfter'), 'count', 'equals=1'],
    [`${family}/load_event/bare`, m('bare', 'load'), 'ms', ''],
    [`${family}/load_event/same_page`, m('same-page', 'load'), 'ms', `baseline=${family}/load_event/bare max_ratio=1.05`],
    [`${family}/load_event/new_page`, m('new-page', 'load'), 'ms', `baseline=${family}/load_event/bare max_ratio=1.05`],
  ];
  writeBenchJson(jsonFile, 'PageLoadBench', rows, rounds);
  for (const [name, value, unit] of rows) console.log(`${name}: ${value} ${unit}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
