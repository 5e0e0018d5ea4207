// Rank glyphs of the card corners: the table's own rounded design, stroked so that their edges are
// smooth (anti-aliased) like any web game's card art. Each is drawn in a box of its own width and a
// cap height of 34 pixels (the queen's tail hangs below it).
(function (table) {
  'use strict';

  const CAP = 34;
  const STROKE = 5.2;
  const R = STROKE / 2;

  // Each entry: width, and a function that adds the centre lines to the path. Lines may run past
  // the box; the box clips them, which gives flat feet and tops.
  const SHAPES = {
    A: [25, (p) => {
      p.moveTo(1.2, 38); p.lineTo(12.5, R); p.lineTo(23.8, 38);
      p.moveTo(6.2, 24.5); p.lineTo(18.8, 24.5);
    }],
    K: [23, (p) => {
      p.moveTo(R, -1); p.lineTo(R, CAP + 1);
      p.moveTo(22.5, -2); p.lineTo(4, 20.5);
      p.moveTo(9.6, 13.8); p.lineTo(23.5, 37);
    }],
    Q: [24, (p) => {
      p.ellipse(12, 16.5, 12 - R, 16.5 - R, 0, 0, Math.PI * 2);
      p.moveTo(13, 25.5); p.lineTo(22.5, 40);
    }, 38],
    J: [18, (p) => {
      p.moveTo(7.5, R); p.lineTo(18, R);
      p.moveTo(15.4, R); p.lineTo(15.4, 24);
      p.arc(9, 24, 6.4, 0, Math.PI, false);
      p.lineTo(2.6, 21.5);
    }],
    1: [14.6, (p) => {
      p.moveTo(8.2, -1); p.lineTo(8.2, CAP + 1);
      p.moveTo(8.2, 2); p.lineTo(2, 7.8);
      p.moveTo(-1, CAP - R); p.lineTo(16, CAP - R);
    }],
    0: [24, (p) => {
      p.ellipse(12, 17, 12 - R, 17 - R, 0, 0, Math.PI * 2);
    }],
    2: [21, (p) => {
      p.arc(10.4, 10.4, 7.8, Math.PI * 1.06, Math.PI * 2.22, false);
      p.lineTo(R, CAP - R); p.lineTo(22, CAP - R);
    }],
    3: [20, (p) => {
      p.arc(9.8, 9.2, 6.6, Math.PI * 1.1, Math.PI * 2.5, false);
      p.lineTo(8, 15.8);
      p.moveTo(9.8, 15.8);
      p.arc(9.8, 23.6, 7.8, -Math.PI * 0.5, Math.PI * 0.92, false);
    }],
    4: [23, (p) => {
      p.moveTo(16.4, -1); p.lineTo(16.4, CAP + 1);
      p.moveTo(16.4, 1.5); p.lineTo(R, 24); p.lineTo(24, 24);
    }],
    5: [20, (p) => {
      p.moveTo(19, R); p.lineTo(4.4, R); p.lineTo(3.4, 15.6);
      p.arc(10.2, 22.6, 8.8, -Math.PI * 0.76, Math.PI * 0.8, false);
    }],
    6: [21, (p) => {
      p.arc(10.5, 23.3, 10.5 - R, 0, Math.PI * 2);
      p.moveTo(R, 23.3);
      p.bezierCurveTo(R, 9, 7, R, 17.5, R);
    }],
    7: [21, (p) => {
      p.moveTo(0, R); p.lineTo(18.2, R); p.lineTo(7, 37);
    }],
    8: [21, (p) => {
      p.arc(10.5, 9.4, 6.8, 0, Math.PI * 2);
      p.moveTo(10.5 + 7.8, 23.8);
      p.arc(10.5, 23.8, 7.8, 0, Math.PI * 2);
    }],
    9: [21, (p) => {
      p.arc(10.5, CAP - 23.3, 10.5 - R, 0, Math.PI * 2);
      p.moveTo(21 - R, CAP - 23.3);
      p.bezierCurveTo(21 - R, CAP - 9, 14, CAP - R, 3.5, CAP - R);
    }],
  };

  // The ten is two glyphs with a clear gap between them, as printed on real cards.
  const TEN_GAP = 3;

  function drawGlyph(ctx, ch, x, y, colour) {
    const [width, build, height = CAP] = SHAPES[ch];
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, width, height);
    ctx.clip();
    ctx.translate(x, y);
    ctx.beginPath();
    build(ctx);
    ctx.strokeStyle = colour;
    ctx.lineWidth = STROKE;
    ctx.lineCap = 'butt';
    ctx.lineJoin = 'round';
    ctx.stroke();
    ctx.restore();
    return width;
  }

  // Draws the rank of card code `rank` (2-9, T, J, Q, K, A) with its top-left at (x, y), which may
  // be fractional.
  function drawRank(ctx, rank, x, y, colour) {
    if (rank === 'T') {
      const w = drawGlyph(ctx, '1', x, y, colour);
      drawGlyph(ctx, '0', x + w + TEN_GAP, y, colour);
      return;
    }
    drawGlyph(ctx, rank, x, y, colour);
  }

  table.ranks = { CAP, drawRank };
})(globalThis.DeucesTable ??= {});
