// The three game buttons. A lit button's face runs through the exact rows of its strip just below
// the highlight, across the whole face; a dark one stays far from those colours everywhere.
(function (table) {
  'use strict';

  const { palette: P, font, layout } = table;

  const mix = (a, b, t) => a.map((v, i) => Math.round(v + (b[i] - v) * t));

  // Row colours of a face `rows` high: highlight rows, then the strip, then a fall to `bottom`.
  function faceRows(rows, highlight, strip, bottom) {
    const out = highlight.map((c) => P.rgb(...c)).concat(strip);
    const last = strip[strip.length - 1].match(/\d+/g).map(Number);
    const rest = rows - out.length;
    for (let i = 1; i <= rest; i++) out.push(P.rgb(...mix(last, bottom, i / rest)));
    return out;
  }

  function plainRows(rows, top, bottom) {
    return Array.from({ length: rows }, (_, i) => P.rgb(...mix(top, bottom, i / (rows - 1))));
  }

  const LOOKS = {
    'bet-one': {
      lines: ['BET', 'ONE'],
      lit: (n) => faceRows(n, [[252, 232, 156], [246, 220, 134], [238, 206, 114], [230, 194, 96]], P.leftGoldStrip, [172, 124, 48]),
      rim: 'rgb(74,46,12)', litText: 'rgb(74,42,8)',
    },
    'bet-max': {
      lines: ['BET', 'MAX'],
      lit: (n) => faceRows(n, [[252, 234, 158], [246, 222, 136], [238, 208, 116], [231, 196, 98]], P.middleGoldStrip, [172, 124, 48]),
      rim: 'rgb(74,46,12)', litText: 'rgb(74,42,8)',
    },
    'deal-draw': {
      lines: null, // DEAL or DRAW, whichever it does next
      lit: (n) => faceRows(n, [[96, 196, 84], [54, 158, 48], [22, 126, 20], [6, 104, 6]], P.greenStrip, [0, 48, 4]),
      rim: 'rgb(0,34,4)', litText: 'rgb(255,255,255)',
    },
  };
  const DARK = {
    gold: { top: [118, 98, 60], bottom: [86, 68, 40], text: 'rgb(64,50,28)' },
    green: { top: [52, 76, 58], bottom: [38, 54, 42], text: 'rgb(84,108,90)' },
  };

  function drawButton(ctx, name, lit, caption) {
    const r = layout.BUTTONS[name];
    const look = LOOKS[name];
    const w = r.right - r.left + 1;
    const h = r.bottom - r.top + 1;
    ctx.fillStyle = 'rgba(0,0,0,0.4)';
    ctx.beginPath();
    ctx.roundRect(r.left + 1, r.top + 3, w, h, 8);
    ctx.fill();
    ctx.fillStyle = look.rim;
    ctx.beginPath();
    ctx.roundRect(r.left, r.top, w, h, 8);
    ctx.fill();

    const dark = name === 'deal-draw' ? DARK.green : DARK.gold;
    const rows = lit ? look.lit(h - 2) : plainRows(h - 2, dark.top, dark.bottom);
    ctx.save();
    ctx.beginPath();
    ctx.roundRect(r.left + 1, r.top + 1, w - 2, h - 2, 7);
    ctx.clip();
    rows.forEach((colour, i) => {
      ctx.fillStyle = colour;
      ctx.fillRect(r.left + 1, r.top + 1 + i, w - 2, 1);
    });
    ctx.restore();

    const text = lit ? look.litText : dark.text;
    const cx = (r.left + r.right + 1) / 2;
    if (look.lines) {
      const style = font.STYLES.label;
      font.drawTextCentred(ctx, look.lines[0], cx, r.top + 22, style, text);
      font.drawTextCentred(ctx, look.lines[1], cx, r.top + 37, style, text);
    } else {
      font.drawTextCentred(ctx, caption, cx, r.top + 27, font.STYLES.heading, text);
    }
  }

  table.buttons = { drawButton };
})(globalThis.DeucesTable ??= {});
