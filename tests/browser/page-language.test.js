'use strict';

// Sales pages opened from their files, built and saved through the program's own window
// (WriteSavedPages), opened from disk in Chromium and Firefox: an Arabic page reads right to left
// and keeps its <html> lang and dir and its body's attributes, as loaded and after the first
// attempt to leave; the in-page box reads in its message's direction, whatever the page's; and
// its button, given no caption, speaks the language that the page's <html lang> names when the
// box opens, where the program speaks it, and says OK otherwise.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { tryToLeave } = require('./leave');
const { watchErrors } = require('./page-errors');
const {
  desktopBrowsers,
  openSettled,
  showBox,
  messageBox,
  pageState,
  kPopped,
  assertState,
} = require('./inpage-message-helpers');

const folder = process.env.VALEDIX_SAVED_PAGES;
if (!folder) throw new Error('VALEDIX_SAVED_PAGES names no folder of saved pages');
const saved = (name) => pathToFileURL(path.join(folder, `${name}.htm`)).href;

const kBrowsers = desktopBrowsers();

// The Arabic page as its file has it.
const kArabic = {
  charset: 'UTF-8',
  html: { lang: 'ar', dir: 'rtl' },
  body: {
    dir: 'rtl',
    lang: 'ar-EG',
    class: 'landing sale',
    style: 'margin: 0px 12px; background-color: rgb(255, 250, 240);',
  },
  // Of <html>, <body> and the sales page's own division.
  direction: ['rtl', 'rtl', 'rtl'],
};

function frameOf(page) {
  return page.evaluate(() => {
    const attributes = (element) =>
      Object.fromEntries([...element.attributes].map((a) => [a.name, a.value]));
    return {
      charset: document.characterSet,
      html: attributes(document.documentElement),
      body: attributes(document.body),
      direction: [document.documentElement, document.body, document.getElementById('MainBody')].map(
        (element) => getComputedStyle(element).direction,
      ),
    };
  });
}

// The directions of the box and of its message, and the side of the box its button stands at.
function boxDirections(page) {
  return page.evaluate(() => {
    const root = document.querySelector('valedix-message').shadowRoot;
    const dialog = root.querySelector('dialog');
    const box = dialog.getBoundingClientRect();
    const ok = root.querySelector('button').getBoundingClientRect();
    return {
      box: getComputedStyle(dialog).direction,
      message: getComputedStyle(root.getElementById('message')).direction,
      button: ok.left - box.left < box.right - ok.right ? 'left' : 'right',
    };
  });
}

for (const browser of kBrowsers) {
  test(`${browser.name}: the Arabic page reads right to left and keeps its lang, dir and body, before and after the first attempt to leave`, async () => {
    const page = await browser.browser.newPage();
    const errors = watchErrors(page);
    await page.goto(saved('ar'));
    assert.deepEqual(await frameOf(page), kArabic);

    // Browsers ask before leaving only once the visitor has used the page.
    await page.mouse.click(5, 5);
    const first = await tryToLeave(page);
    assert.deepEqual(first.dialogs.map((d) => d.type), ['beforeunload']);
    assert.equal(first.left, false);
    assertState(await pageState(page), kPopped, 'the same page behind');
    assert.deepEqual(await frameOf(page), kArabic);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`${browser.name}: the in-page box reads in its message's direction on the Arabic page`, async () => {
    for (const [name, direction, button] of [
      ['ar', 'rtl', 'left'],
      ['ar-en', 'ltr', 'right'],
    ]) {
      const { page, errors } = await openSettled(browser, saved(name));
      await showBox(browser, page);
      const box = await messageBox(page);
      assert.equal(box?.open, true, name);
      assert.deepEqual(await boxDirections(page), { box: direction, message: direction, button }, name);
      assert.equal(box.caption, 'OK', 'Arabic is no language of the program');
      // The box is the page's answer to the first attempt to leave.
      assertState(await pageState(page), kPopped, name);
      assert.deepEqual(await frameOf(page), kArabic, name);
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  // The German page is in Windows-1252, which has none of the Russian or Chinese characters.
  test(`${browser.name}: the box's button speaks the page's language`, async () => {
    for (const [name, lang, caption] of [
      ['de', undefined, 'OK'],
      ['nl', undefined, 'OK'],
      ['de', 'es-MX', 'Aceptar'],
      ['de', 'ru', '\u041E\u041A'],
      ['de', 'zh', '\u786E\u5B9A'],
      ['de', 'zh-CN', '\u786E\u5B9A'],
      ['de', 'zh-TW', 'OK'],
      ['de', 'zh-Hant', 'OK'],
      ['de', 'ja', 'OK'],
      ['de', 'pt-BR', 'OK'],
      ['de', '', 'OK'],
    ]) {
      const what = `${name}${lang === undefined ? '' : `, lang="${lang}" by then`}`;
      const { page, errors } = await openSettled(browser, saved(name));
      if (lang !== undefined) {
        await page.evaluate((lang) => {
          document.documentElement.lang = lang;
        }, lang);
      }
      await showBox(browser, page);
      const box = await messageBox(page);
      assert.equal(box?.open, true, what);
      assert.equal(box.caption, caption, what);
      assert.deepEqual(errors, []);
      await page.close();
    }
  });
}
