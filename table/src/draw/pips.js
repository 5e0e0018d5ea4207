// Suit shapes, drawn as filled curves in a unit box and scaled to any size.
(function (table) {
  'use strict';

  const heart = (p) => {
    p.moveTo(0.5, 1);
    p.bezierCurveTo(0.16, 0.74, 0, 0.52, 0, 0.3);
    p.bezierCurveTo(0, 0.12, 0.12, 0, 0.27, 0);
    p.bezierCurveTo(0.38, 0, 0.47, 0.07, 0.5, 0.19);
    p.bezierCurveTo(0.53, 0.07, 0.62, 0, 0.73, 0);
    p.bezierCurveTo(0.88, 0, 1, 0.12, 1, 0.3);
    p.bezierCurveTo(1, 0.52, 0.84, 0.74, 0.5, 1);
    p.closePath();
  };

  const diamond = (p) => {
    p.moveTo(0.5, 0);
    p.quadraticCurveTo(0.72, 0.28, 0.96, 0.5);
    p.quadraticCurveTo(0.72, 0.72, 0.5, 1);
    p.quadraticCurveTo(0.28, 0.72, 0.04, 0.5);
    p.quadraticCurveTo(0.28, 0.28, 0.5, 0);
    p.closePath();
  };

  // The flared stem shared by spades and clubs. Every part runs clockwise, so that overlapping
  // parts fill as one shape.
  const stem = (p) => {
    p.moveTo(0.54, 0.66);
    p.bezierCurveTo(0.54, 0.84, 0.6, 0.94, 0.74, 1);
    p.lineTo(0.26, 1);
    p.bezierCurveTo(0.4, 0.94, 0.46, 0.84, 0.46, 0.66);
    p.closePath();
  };

  const spade = (p) => {
    p.moveTo(0.5, 0);
    p.bezierCurveTo(0.68, 0.2, 1, 0.36, 1, 0.58);
    p.bezierCurveTo(1, 0.74, 0.88, 0.82, 0.74, 0.82);
    p.bezierCurveTo(0.64, 0.82, 0.55, 0.77, 0.5, 0.68);
    p.bezierCurveTo(0.45, 0.77, 0.36, 0.82, 0.26, 0.82);
    p.bezierCurveTo(0.12, 0.82, 0, 0.74, 0, 0.58);
    p.bezierCurveTo(0, 0.36, 0.32, 0.2, 0.5, 0);
    p.closePath();
    stem(p);
  };

  const club = (p) => {
    const leaf = (cx, cy) => {
      p.moveTo(cx + 0.235, cy);
      p.arc(cx, cy, 0.235, 0, Math.PI * 2);
    };
    leaf(0.5, 0.24);
    leaf(0.235, 0.585);
    leaf(0.765, 0.585);
    p.moveTo(0.5, 0.3);
    p.lineTo(0.66, 0.62);
    p.lineTo(0.34, 0.62);
    p.closePath();
    stem(p);
  };

  const SHAPES = { H: heart, D: diamond, S: spade, C: club };

  // Fills the suit's shape into the box (x, y, w, h); all may be fractional.
  function drawPip(ctx, suit, x, y, w, h, colour) {
    ctx.save();
    ctx.translate(x, y);
    ctx.scale(w, h);
    ctx.beginPath();
    SHAPES[suit](ctx);
    ctx.fillStyle = colour;
    ctx.fill('nonzero');
    ctx.restore();
  }

  table.pips = { drawPip };
})(globalThis.DeucesTable ??= {});
