// URL parameters of the page; every one is optional.
(function (table) {
  'use strict';

  const DEFAULTS = {
    seed: null, // null: seeded from the clock
    hands: [],
    tokens: 1000,
    overlay: 25,
    splash: 1500,
    anim: true,
    marker: 'a',
    truth: false,
    click: 'up',
    crisp: true,
    pays: table.paytable.TABLES.full,
  };

  function wholeNumber(name, text) {
    if (!/^\d+$/.test(text)) throw new Error(`${name}=${text}: expected a whole number`);
    return Number(text);
  }

  function choice(name, text, allowed) {
    if (!allowed.includes(text)) throw new Error(`${name}=${text}: expected ${allowed.join(' or ')}`);
    return text;
  }

  const READERS = {
    seed: (t) => wholeNumber('seed', t) >>> 0,
    hands: (t) => t.split(';').filter((h) => h.trim() !== '').map(table.cards.parseHand),
    tokens: (t) => wholeNumber('tokens', t),
    overlay: (t) => wholeNumber('overlay', t),
    splash: (t) => wholeNumber('splash', t),
    anim: (t) => choice('anim', t, ['0', '1']) === '1',
    marker: (t) => choice('marker', t.toLowerCase(), ['a', 'b']),
    truth: (t) => choice('truth', t, ['0', '1']) === '1',
    click: (t) => choice('click', t, ['up', 'down']),
    crisp: (t) => choice('crisp', t, ['0', '1']) === '1',
    pays: table.paytable.parsePays,
  };

  // Returns the options and a list of readable errors; a bad value keeps its default.
  function parseParams(search) {
    const options = { ...DEFAULTS };
    const errors = [];
    for (const [name, value] of new URLSearchParams(search)) {
      const read = READERS[name];
      if (!read) {
        errors.push(`unknown parameter "${name}"`);
        continue;
      }
      try {
        options[name] = read(value);
      } catch (e) {
        errors.push(e.message);
      }
    }
    return { options, errors };
  }

  table.params = { DEFAULTS, parseParams };
})(globalThis.DeucesTable ??= {});
