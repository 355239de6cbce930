'use strict';

// The pages that WriteTestPages made with BuildPage, listed in its pages.json.

const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const folder = process.env.VALEDIX_TEST_PAGES;
if (!folder) throw new Error('VALEDIX_TEST_PAGES names no folder of test pages');

const kPages = JSON.parse(fs.readFileSync(path.join(folder, 'pages.json'), 'utf8')).map((page) => ({
  ...page,
  url: pathToFileURL(path.join(folder, page.file)).href,
}));

function testPages(group) {
  const pages = kPages.filter((page) => page.group === group);
  if (pages.length === 0) throw new Error(`no test pages of group ${group}`);
  return pages;
}

function testPage(name) {
  const page = kPages.find((p) => p.name === name);
  if (!page) throw new Error(`no test page ${name}`);
  return page;
}

module.exports = { testPages, testPage };
