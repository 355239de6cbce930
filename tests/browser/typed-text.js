'use strict';

// Browsers read a page that declares ISO-8859-1 as Windows-1252 (the WHATWG encoding standard):
// bytes 0x80 to 0x9F are the Windows characters, except the five that Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D), which stand for the control characters of the same number.
const kWindows1252From80 = [
  0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
  0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
  0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
  0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
];

function decodeWindows1252(bytes) {
  const codes = Array.from(bytes, (b) => (b >= 0x80 && b < 0xa0 ? kWindows1252From80[b - 0x80] : b));
  let text = '';
  for (let i = 0; i < codes.length; i += 8192) {
    text += String.fromCharCode(...codes.slice(i, i + 8192));
  }
  return text;
}

// Bytes as the text they are in the page's encoding: 'windows-1252' or 'utf-8'. A U+FEFF at the
// start of them is a typed character, kept as such.
function decodeAs(bytes, encoding = 'windows-1252') {
  return encoding === 'utf-8' ? new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes) : decodeWindows1252(bytes);
}

// What the visitor should read for the typed dialog text: a CR LF pair is one line break, and
// everything else, lone CR and lone LF included, is as typed.
function typedAsShown(dialogBytes, encoding) {
  return decodeAs(dialogBytes, encoding).replace(/\r\n/g, '\n');
}

const kStars = '*'.repeat(53);

// The leave-page message that ExitPop returns for the typed dialog text.
function exitPopMessage(dialogBytes, encoding) {
  return `${kStars}\n\nWAIT -- ${typedAsShown(dialogBytes, encoding)} -- Click CANCEL button Now!\n\n${kStars}`;
}

module.exports = { decodeWindows1252, decodeAs, typedAsShown, exitPopMessage };
