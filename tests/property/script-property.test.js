'use strict';

// The script part of thousands of random pages (written by WriteScriptCases) taken as the
// browser takes it: the page read in its encoding (Windows-1252 or UTF-8), each script element
// cut where the HTML parser ends it, and run by the script engine. ExitPop must return the
// dialog text as typed, and where the page has the in-page message box, the box must show it as
// typed too. A page built in a frame of the sales page's own is read by Chromium itself, since
// the frame may be anything: wherever the page check finds nothing, the browser reads the page in
// its encoding and the leave-page message is the dialog text as typed.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const vm = require('node:vm');
const { decodeAs, exitPopMessage, typedAsShown } = require('../browser/typed-text');
const { launchChromium } = require('../browser/chromium');

function readCases(file) {
  const data = fs.readFileSync(file);
  assert.equal(data.toString('latin1', 0, 4), 'VXSC');
  const cases = [];
  let at = 4;
  const field = () => {
    const size = data.readUInt32LE(at);
    const bytes = data.subarray(at + 4, at + 4 + size);
    at += 4 + size;
    return bytes;
  };
  while (at < data.length) {
    cases.push({
      dialog: field(),
      title: field(),
      page: field(),
      encoding: field().toString('latin1'),
      inPage: field().toString() === '1',
      framed: field().toString() === '1',
      warning: field().toString(),
    });
  }
  return cases;
}

function casesFile() {
  const file = process.env.VALEDIX_SCRIPT_CASES;
  assert.ok(file, 'VALEDIX_SCRIPT_CASES names the cases file');
  return readCases(file);
}

// What the HTML parser hands the script engine: line ends made LF, NUL made U+FFFD.
function scriptText(raw) {
  return raw.replace(/\r\n?/g, '\n').replace(/\0/g, '\ufffd');
}

const kEndTag = /<\/script[\t\n\f\r />]/i;
const kStartTag = /<script[\t\n\f\r />]/i;

// The text of the script element whose start tag begins at `from`, and where the element ends.
// A start tag inside would put the parser, which is within "<!--", into its double-escaped
// state, where a "</script>" no longer ends the element; it counts as a fault.
function scriptElement(page, from) {
  const startTagEnd = page.indexOf('>', from) + 1;
  const endAt = page.slice(startTagEnd).search(kEndTag);
  assert.ok(endAt >= 0, 'the script element has an end tag');
  const text = page.slice(startTagEnd, startTagEnd + endAt);
  assert.equal(text.search(kStartTag), -1, 'no script start tag inside the script');
  return { text, end: page.indexOf('>', startTagEnd + endAt) + 1 };
}

function pageScripts(page, titleLength) {
  // The script part stands right after the title element and an empty line.
  const titleEnd = page.indexOf('<title>') + '<title>'.length + titleLength;
  assert.equal(page.slice(titleEnd, titleEnd + 12), '</title>\r\n\r\n');
  const first = scriptElement(page, titleEnd + 12);
  assert.equal(page.slice(first.end, first.end + 9).toLowerCase(), '\r\n<script');
  const second = scriptElement(page, first.end + 2);
  return [first.text, second.text].map(scriptText);
}

// The in-page box's script: the last script element, which ends the body.
function inPageScript(page) {
  const starts = [...page.matchAll(new RegExp(kStartTag, 'gi'))];
  assert.ok(starts.length > 0, 'the page has scripts');
  const { text, end } = scriptElement(page, starts[starts.length - 1].index);
  assert.equal(page.slice(end), '\r\n\r\n</body>\r\n\r\n</html>', 'nothing stands after it');
  return scriptText(text);
}

// Runs the in-page box's script in a window that has just enough for it: it waits for the page
// to settle, then a pointer leaves through the top. Returns the text the box was given to show.
function messageShownInPage(context, text, filename) {
  const listeners = {};
  let shown = null;
  const element = () => ({
    style: {},
    addEventListener() {},
    removeAttribute() {},
    focus() {},
    showModal() {},
    close() {},
  });
  const message = element();
  Object.defineProperty(message, 'textContent', {
    set(value) {
      shown = value;
    },
  });
  const root = { innerHTML: '', querySelector: element, getElementById: () => message };
  context.addEventListener = (type, listener) => {
    listeners[type] = listener;
  };
  context.setTimeout = (callback) => callback();
  context.clearTimeout = () => {};
  context.location = { pathname: '/offer.htm' };
  Object.assign(context.document, {
    readyState: 'complete',
    addEventListener() {},
    removeEventListener() {},
    createElement: () => ({ attachShadow: () => root }),
    body: { appendChild() {} },
    documentElement: { lang: '' },
  });
  new vm.Script(text, { filename }).runInContext(context);
  listeners.mouseout({ relatedTarget: null, clientX: 100, clientY: -5 });
  return shown;
}

// Just enough of a window for ExitPop to run through to its message.
function windowContext() {
  const element = () => ({ style: {} });
  const elements = { MainBody: element(), ExitDive: element() };
  const context = {
    document: { getElementById: (id) => elements[id] },
    scroll() {},
  };
  context.window = context;
  return vm.createContext(context);
}

test('random pages: the script runs and ExitPop returns the dialog text as typed', () => {
  const cases = casesFile().map((c, index) => ({ ...c, index })).filter((c) => !c.framed);
  assert.ok(cases.length >= 1000, `only ${cases.length} cases`);
  const context = windowContext();
  const encodings = new Set(cases.map((c) => c.encoding));
  assert.deepEqual([...encodings].sort(), ['utf-8', 'windows-1252'], 'pages of both encodings');
  cases.forEach(({ dialog, title, page, encoding, inPage, index }) => {
    const where = `case ${index} (${encoding})`;
    const text = decodeAs(page, encoding);
    const [first, second] = pageScripts(text, decodeAs(title, encoding).length);
    // Each element runs anew in the same window; the first resets the flag and redefines ExitPop.
    new vm.Script(first, { filename: `${where}, first script` }).runInContext(context);
    new vm.Script(second, { filename: `${where}, second script` }).runInContext(context);
    assert.equal(context.onbeforeunload, context.ExitPop, where);
    assert.equal(context.ExitPop(), exitPopMessage(dialog, encoding), where);
    if (inPage) {
      context.PreventExitPop = false;  // as before the visitor's first attempt to leave
      const shown = messageShownInPage(context, inPageScript(text), `${where}, in-page script`);
      assert.equal(shown, typedAsShown(dialog, encoding), where);
    }
  });
  assert.ok(
    cases.some((c) => c.inPage),
    'some pages have the in-page box',
  );
});

// Each page is served as a web server without a charset in its header would serve it, so that
// the browser finds the encoding in the page; nothing else it asks for is served. A few tabs take
// the pages in turn.
test('random pages in a frame of their own: Chromium reads them as the page check says', async () => {
  const cases = casesFile()
    .map((c, index) => ({ ...c, index }))
    .filter((c) => c.framed && c.warning === '');
  assert.ok(cases.length >= 300, `only ${cases.length} sound framed pages`);
  const origin = 'http://valedix.test';
  const served = new Map(cases.map((c) => [`${origin}/case-${c.index}.html`, c.page]));
  const browser = await launchChromium();
  try {
    await browser.context.route('**/*', (route) => {
      const body = served.get(route.request().url());
      return body ? route.fulfill({ status: 200, contentType: 'text/html', body }) : route.abort();
    });
    let next = 0;
    const tab = async () => {
      const page = await browser.context.newPage();
      while (next < cases.length) {
        const { dialog, encoding, index } = cases[next++];
        await page.goto(`${origin}/case-${index}.html`);
        const seen = await page.evaluate(() => ({
          encoding: document.characterSet.toLowerCase(),
          wired: typeof ExitPop === 'function' && window.onbeforeunload === ExitPop,
          message: typeof ExitPop === 'function' ? ExitPop() : null,
        }));
        assert.deepEqual(
          seen,
          { encoding, wired: true, message: exitPopMessage(dialog, encoding) },
          `case ${index} (${encoding}), which the page check calls sound`,
        );
      }
    };
    await Promise.all([tab(), tab(), tab(), tab()]);
  } finally {
    await browser.close();
  }
});
