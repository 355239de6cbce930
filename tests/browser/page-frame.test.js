'use strict';

// A page built in the sales page's own frame is that page to the browser, in Chromium and
// Firefox on a phone's 320 px screen, served over HTTP: the frame's doctype sets the rendering
// mode, its <html> the language and direction, its linked stylesheet (fetched once) and its own
// style apply to the sales body, its viewport meta lays the page out at the phone's width, and its
// <body> attributes are the live body's. The head holds the program's label and title first and
// the pop-up's script last, and the pop-up works as in any page: the first attempt to leave asks,
// shows the page behind in the same frame, the second leaves. The page built without a frame is
// laid out as today's template has it, in quirks mode and 980 px wide.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useChromium } = require('./chromium');
const { useFirefox } = require('./firefox');
const { watchErrors } = require('./page-errors');
const { tryToLeave } = require('./leave');
const { useTestServer } = require('./test-server');

const kPhone = { width: 320, height: 640 };
const kBrowsers = [
  ['Chromium', useChromium({ viewport: kPhone, isMobile: true })],
  ['Firefox', useFirefox({ phone: kPhone })],
];

const server = useTestServer({
  '/offer.css': (query, send) => send('text/css', '.Offer { color: rgb(0, 128, 0); }'),
});

// The program's label and title, the frame's head, the pop-up's two scripts.
const kFramedHead = [
  'meta content-type', 'title', 'meta viewport', 'link', 'style', 'script', 'script',
];

// Each page as the browser has it when loaded, what is shown after the first attempt to leave,
// and the title then.
const kPages = [
  {
    name: 'German frame, same page behind',
    frame: {
      compatMode: 'CSS1Compat',
      charset: 'windows-1252',
      title: 'Café Angebot',
      lang: 'de',
      dir: '',
      head: kFramedHead,
      body: { className: 'landing', data: { shop: 'north' } },
      offer: { color: 'rgb(0, 128, 0)', fontSize: '23px' },
      width: 320,
    },
    behind: '#MainBody .Offer',
    titleBehind: 'Café Angebot',
    stylesheetFetches: 1,
  },
  {
    name: 'Arabic frame, new page behind',
    frame: {
      compatMode: 'CSS1Compat',
      charset: 'UTF-8',
      title: 'عرض',
      lang: 'ar',
      dir: 'rtl',
      head: kFramedHead,
      body: { className: 'landing', data: { shop: 'south' } },
      offer: { color: 'rgb(0, 128, 0)', fontSize: '23px' },
      width: 320,
    },
    behind: '#ExitDive .NewPageMark',
    titleBehind: 'Second chance ✓',
    stylesheetFetches: 1,
  },
  {
    name: 'no frame',
    frame: {
      compatMode: 'BackCompat',
      charset: 'windows-1252',
      title: 'Café Angebot',
      lang: '',
      dir: '',
      head: ['meta content-type', 'title', 'script', 'script'],
      body: { className: '', data: {} },
      offer: { color: 'rgb(0, 0, 0)', fontSize: '16px' },
      width: 980,
    },
    behind: '#MainBody .Offer',
    titleBehind: 'Café Angebot',
    stylesheetFetches: 0,
  },
];

// What the page's frame makes of it in the browser.
function frameOf(page) {
  return page.evaluate(() => {
    const offer = getComputedStyle(document.querySelector('#MainBody .Offer'));
    return {
      compatMode: document.compatMode,
      charset: document.characterSet,
      title: document.title,
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      head: [...document.head.children].map((element) => {
        const kind = element.getAttribute('name') ?? element.getAttribute('http-equiv');
        return element.localName + (kind ? ` ${kind}` : '');
      }),
      body: { className: document.body.className, data: { ...document.body.dataset } },
      offer: { color: offer.color, fontSize: offer.fontSize },
      width: window.innerWidth,
    };
  });
}

function isShown(page, selector) {
  return page.evaluate((selector) => document.querySelector(selector).checkVisibility(), selector);
}

for (const [browserName, browser] of kBrowsers) {
  for (const entry of kPages) {
    test(`${browserName}: ${entry.name}: the page as loaded and behind the pop-up`, async () => {
      const page = await browser.newPage();
      const errors = watchErrors(page);
      await page.goto(server.pageUrl(entry.name));
      assert.deepEqual(await frameOf(page), entry.frame);

      // Browsers ask before leaving only once the visitor has used the page.
      await page.mouse.click(5, 5);
      const first = await tryToLeave(page);
      assert.deepEqual(first.dialogs.map((d) => d.type), ['beforeunload']);
      assert.equal(first.left, false);
      assert.deepEqual(await frameOf(page), { ...entry.frame, title: entry.titleBehind });
      assert.equal(await isShown(page, entry.behind), true, 'the page behind is shown');
      assert.equal(server.fetched('/offer.css'), entry.stylesheetFetches);

      const second = await tryToLeave(page);
      assert.deepEqual(second.dialogs, []);
      assert.equal(second.left, true);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}
