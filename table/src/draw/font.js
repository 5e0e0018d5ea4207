// The table's own lettering: squared capitals and digits drawn as strokes on a 4 x 6 grid, so the
// same text gives the same pixels on every machine. With the stroke as thick as an even share of
// the height, the bars fall on whole pixels and the text stays sharp.
(function (table) {
  'use strict';

  // Polylines of "x,y" grid points; "|" starts a new line. Width in grid units, 4 unless given.
  const GLYPHS = {
    A: '0,6 0,1 1,0 3,0 4,1 4,6|0,3 4,3',
    B: '0,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 0,6 0,0|0,3 3,3',
    C: '4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5',
    D: '0,0 3,0 4,1 4,5 3,6 0,6 0,0',
    E: '4,0 0,0 0,6 4,6|0,3 3,3',
    F: '4,0 0,0 0,6|0,3 3,3',
    G: '4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3',
    H: '0,0 0,6|4,0 4,6|0,3 4,3',
    I: ['1,0 1,6|0,0 2,0|0,6 2,6', 2],
    J: '4,0 4,5 3,6 1,6 0,5',
    K: '0,0 0,6|4,0 1,3 0,3|1,3 4,6',
    L: '0,0 0,6 4,6',
    M: ['0,6 0,0 2.5,3 5,0 5,6', 5],
    N: '0,6 0,0 4,6 4,0',
    O: '1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0',
    P: '0,6 0,0 3,0 4,1 4,2 3,3 0,3',
    Q: '1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2,4 4,6',
    R: '0,6 0,0 3,0 4,1 4,2 3,3 0,3|3,3 4,4 4,6',
    S: '4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5',
    T: '0,0 4,0|2,0 2,6',
    U: '0,0 0,5 1,6 3,6 4,5 4,0',
    V: '0,0 0,3 2,6 4,3 4,0',
    W: ['0,0 0,6 2.5,4 5,6 5,0', 5],
    X: '0,0 4,6|4,0 0,6',
    Y: '0,0 2,3 4,0|2,3 2,6',
    Z: '0,0 4,0 0,6 4,6',
    0: '1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0',
    1: '2,0 2,6|1,0 2,0|0,6 4,6',
    2: '0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,6 4,6',
    3: '0,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 0,6|1,3 3,3',
    4: '0,0 0,4 4,4|3,0 3,6',
    5: '4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6',
    6: '4,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3',
    7: '0,0 4,0 4,2 2,4 2,6',
    8: '1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5 0,4 1,3 0,2 0,1 1,0|1,3 3,3',
    9: '0,6 3,6 4,5 4,1 3,0 1,0 0,1 0,2 1,3 4,3',
    ',': ['0,5.3 0,7', 0],
    '.': ['0,5.6 0,6', 0],
    '!': ['0,0 0,4|0,5.6 0,6', 0],
    ':': ['0,1.6 0,2|0,4.6 0,5', 0],
    '-': ['0,3 3,3', 3],
    "'": ['0,0 0,1.6', 0],
    '?': '0,1 1,0 3,0 4,1 4,2 2,3.5 2,4|2,5.6 2,6',
    '/': '0,6 4,0',
    '+': '2,1.5 2,4.5|0.5,3 3.5,3',
    ' ': ['', 2],
  };

  const parsed = {};
  for (const [ch, def] of Object.entries(GLYPHS)) {
    const [text, units] = Array.isArray(def) ? def : [def, 4];
    const lines = text === '' ? [] : text.split('|').map((l) => l.trim().split(' ').map((p) => p.split(',').map(Number)));
    parsed[ch] = { lines, units };
  }

  // style: { height, stroke, unit (pixels per grid unit across), gap (pixels between glyphs) }
  const glyphWidth = (glyph, style) => style.stroke + glyph.units * style.unit;

  function textWidth(text, style) {
    let w = 0;
    for (const ch of text) w += glyphWidth(parsed[ch] ?? parsed['?'], style) + style.gap;
    return text.length ? w - style.gap : 0;
  }

  // Draws text with its cap box's top-left corner at (x, y); returns the width drawn.
  function drawText(ctx, text, x, y, style, colour) {
    const half = style.stroke / 2;
    const down = (style.height - style.stroke) / 6;
    ctx.save();
    ctx.strokeStyle = colour;
    ctx.lineWidth = style.stroke;
    ctx.lineCap = 'square';
    ctx.lineJoin = 'miter';
    ctx.miterLimit = 2;
    let left = x;
    for (const ch of text) {
      const glyph = parsed[ch] ?? parsed['?'];
      ctx.beginPath();
      for (const line of glyph.lines) {
        line.forEach(([gx, gy], i) => {
          const px = left + half + gx * style.unit;
          const py = y + half + gy * down;
          if (i === 0) ctx.moveTo(px, py);
          else ctx.lineTo(px, py);
        });
      }
      ctx.stroke();
      left += glyphWidth(glyph, style) + style.gap;
    }
    ctx.restore();
    return left - x - (text.length ? style.gap : 0);
  }

  function drawTextCentred(ctx, text, centreX, y, style, colour) {
    return drawText(ctx, text, Math.round(centreX - textWidth(text, style) / 2), y, style, colour);
  }

  function drawTextRight(ctx, text, right, y, style, colour) {
    return drawText(ctx, text, right - textWidth(text, style), y, style, colour);
  }

  // Sizes in use. Each keeps (height - stroke) even and its unit a multiple of a half pixel.
  const STYLES = {
    caption: { height: 12, stroke: 2, unit: 1.5, gap: 4 },
    betDigit: { height: 17, stroke: 3, unit: 2, gap: 2 },
    tokenDigit: { height: 13, stroke: 3, unit: 1.5, gap: 2 },
    small: { height: 8, stroke: 2, unit: 1, gap: 2 },
    label: { height: 10, stroke: 2, unit: 1.5, gap: 2 },
    title: { height: 22, stroke: 4, unit: 3, gap: 4 },
    heading: { height: 14, stroke: 2, unit: 2, gap: 3 },
  };

  table.font = { STYLES, textWidth, drawText, drawTextCentred, drawTextRight };
})(globalThis.DeucesTable ??= {});
