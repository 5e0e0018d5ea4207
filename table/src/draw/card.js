// One card: face, back, and the gold HELD tab under a held card.
(function (table) {
  'use strict';

  const { palette: P, ranks, pips, font, layout } = table;

  // Sub-pixel placement of the corner glyphs, one per card position, so that each position renders
  // its glyphs a little differently, as a browser does with scaled card art.
  const GLYPH_NUDGE = [[0.15, 0.3], [0.55, 0.12], [0.35, 0.42], [0.8, 0.22], [0.05, 0.36]];
  const RADIUS = 7;

  function roundedRect(ctx, x, y, w, h, r) {
    ctx.beginPath();
    ctx.roundRect(x, y, w, h, r);
  }

  const inkFor = (card) => (table.cards.isRed(card) ? P.inkRed : P.inkDark);

  function drawBlank(ctx, rect) {
    const w = rect.right - rect.left + 1;
    const h = rect.bottom - rect.top + 1;
    ctx.fillStyle = 'rgba(0,0,0,0.35)';
    roundedRect(ctx, rect.left + 2, rect.top + 3, w, h, RADIUS);
    ctx.fill();
    ctx.fillStyle = 'rgb(196,196,204)';
    roundedRect(ctx, rect.left, rect.top, w, h, RADIUS);
    ctx.fill();
    ctx.fillStyle = P.cardWhite;
    roundedRect(ctx, rect.left + 1, rect.top + 1, w - 2, h - 2, RADIUS - 1);
    ctx.fill();
  }

  function drawCourtPanel(ctx, rank, suit, left, top, ink) {
    // A framed emblem: a crown for the king, a coronet for the queen, a plumed cap for the jack.
    ctx.fillStyle = 'rgb(250,243,224)';
    ctx.fillRect(left + 26, top + 80, 62, 68);
    ctx.strokeStyle = 'rgb(201,160,68)';
    ctx.lineWidth = 2;
    ctx.strokeRect(left + 27, top + 81, 60, 66);
    ctx.fillStyle = 'rgb(222,178,64)';
    ctx.beginPath();
    const cx = left + 57;
    if (rank === 'K') {
      ctx.moveTo(cx - 20, top + 118); ctx.lineTo(cx - 22, top + 94); ctx.lineTo(cx - 11, top + 106);
      ctx.lineTo(cx, top + 90); ctx.lineTo(cx + 11, top + 106); ctx.lineTo(cx + 22, top + 94);
      ctx.lineTo(cx + 20, top + 118);
    } else if (rank === 'Q') {
      ctx.moveTo(cx - 17, top + 118); ctx.lineTo(cx - 19, top + 100); ctx.lineTo(cx - 8, top + 108);
      ctx.lineTo(cx, top + 96); ctx.lineTo(cx + 8, top + 108); ctx.lineTo(cx + 19, top + 100);
      ctx.lineTo(cx + 17, top + 118);
    } else {
      ctx.moveTo(cx - 18, top + 118); ctx.quadraticCurveTo(cx - 16, top + 100, cx, top + 100);
      ctx.quadraticCurveTo(cx + 16, top + 100, cx + 18, top + 118);
      ctx.moveTo(cx + 2, top + 101); ctx.quadraticCurveTo(cx + 20, top + 86, cx + 24, top + 92);
      ctx.quadraticCurveTo(cx + 14, top + 96, cx + 8, top + 104);
    }
    ctx.closePath();
    ctx.fill();
    ctx.strokeStyle = 'rgb(150,106,30)';
    ctx.lineWidth = 1.2;
    ctx.stroke();
    pips.drawPip(ctx, suit, cx - 11, top + 122, 22, 21, ink);
  }

  function drawFace(ctx, k, card, rect) {
    drawBlank(ctx, rect);
    const [rank, suit] = card;
    const ink = inkFor(card);
    const [dx, dy] = GLYPH_NUDGE[k];
    const { left, top } = rect;
    ranks.drawRank(ctx, rank, left + 8 + dx, top + 8 + dy, ink);
    // The diamond's points lose a row each to anti-aliasing, so it is drawn a little taller.
    const [pipTop, pipHeight] = suit === 'D' ? [49.2, 23] : [49.6, 22.2];
    pips.drawPip(ctx, suit, left + 10.5 + dx, top + pipTop + dy, 24, pipHeight, ink);
    if ('JQK'.includes(rank)) {
      drawCourtPanel(ctx, rank, suit, left, top, ink);
      return;
    }
    const size = rank === 'A' ? 58 : 46;
    pips.drawPip(ctx, suit, left + 57 - size / 2, top + 114 - size / 2, size, size * 1.05, ink);
    if (rank === '2') font.drawTextCentred(ctx, 'WILD', left + 57, top + 142, font.STYLES.small, 'rgb(204,146,30)');
  }

  function drawBack(ctx, rect) {
    drawBlank(ctx, rect);
    const x = rect.left + 5;
    const y = rect.top + 5;
    const w = rect.right - rect.left - 9;
    const h = rect.bottom - rect.top - 9;
    ctx.save();
    ctx.beginPath();
    ctx.roundRect(x, y, w, h, 4);
    ctx.clip();
    ctx.fillStyle = 'rgb(92,36,110)';
    ctx.fillRect(x, y, w, h);
    ctx.strokeStyle = 'rgb(196,150,62)';
    ctx.lineWidth = 1;
    ctx.beginPath();
    for (let d = -h; d < w + h; d += 10) {
      ctx.moveTo(x + d, y);
      ctx.lineTo(x + d + h, y + h);
      ctx.moveTo(x + d, y + h);
      ctx.lineTo(x + d + h, y);
    }
    ctx.stroke();
    ctx.strokeStyle = 'rgb(226,190,96)';
    ctx.lineWidth = 2;
    ctx.strokeRect(x + 4, y + 4, w - 8, h - 8);
    ctx.restore();
  }

  // The tab under a held card; its top rows are the gold the assistant looks for.
  function drawHeldTab(ctx, k) {
    const box = layout.heldMarkerBox(k);
    const left = box.left + 4;
    const top = box.top + 2;
    const width = 79;
    P.heldMarker.forEach((colour, i) => {
      ctx.fillStyle = colour;
      ctx.fillRect(left, top + i, width, 1);
    });
    const grad = ctx.createLinearGradient(0, top + 5, 0, top + 20);
    grad.addColorStop(0, 'rgb(178,137,45)');
    grad.addColorStop(1, 'rgb(140,100,28)');
    ctx.fillStyle = grad;
    ctx.beginPath();
    ctx.moveTo(left, top + 5);
    ctx.lineTo(left + width, top + 5);
    ctx.lineTo(left + width, top + 17);
    ctx.lineTo(left + width - 3, top + 20);
    ctx.lineTo(left + 3, top + 20);
    ctx.lineTo(left, top + 17);
    ctx.closePath();
    ctx.fill();
    font.drawTextCentred(ctx, 'HELD', left + width / 2, top + 7, font.STYLES.small, 'rgb(58,34,8)');
  }

  // squeeze: 1 for a card lying flat, towards 0 while it turns over.
  function drawCard(ctx, k, card, held, squeeze = 1) {
    const rect = layout.cardRect(k, held);
    ctx.save();
    if (squeeze < 1) {
      const cx = (rect.left + rect.right + 1) / 2;
      ctx.translate(cx, 0);
      ctx.scale(Math.max(squeeze, 0.02), 1);
      ctx.translate(-cx, 0);
    }
    if (card) drawFace(ctx, k, card, rect);
    else drawBack(ctx, rect);
    ctx.restore();
    if (held) drawHeldTab(ctx, k);
  }

  table.cardView = { drawCard };
})(globalThis.DeucesTable ??= {});
