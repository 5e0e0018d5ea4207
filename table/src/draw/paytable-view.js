// The pay table: one row per winning hand, one column per coin bet; the current bet's column and
// the winning row light up.
(function (table) {
  'use strict';

  const { font, paytable, layout } = table;
  const { box: BOX, firstRow, rowPitch, labelLeft, columnLeft, columnWidth, numberInset } = layout.PAYTABLE;

  function drawPaytable(ctx, pays, bet, winning) {
    ctx.fillStyle = 'rgb(196,150,62)';
    ctx.fillRect(BOX.left, BOX.top, BOX.right - BOX.left + 1, BOX.bottom - BOX.top + 1);
    ctx.fillStyle = 'rgb(22,18,70)';
    ctx.fillRect(BOX.left + 2, BOX.top + 2, BOX.right - BOX.left - 3, BOX.bottom - BOX.top - 3);
    const col = columnLeft + (bet - 1) * columnWidth;
    ctx.fillStyle = 'rgb(150,22,38)';
    ctx.fillRect(col, BOX.top + 2, columnWidth, BOX.bottom - BOX.top - 3);
    ctx.fillStyle = 'rgb(196,150,62)';
    for (let c = 0; c <= 5; c++) ctx.fillRect(columnLeft + c * columnWidth - 1, BOX.top + 2, 1, BOX.bottom - BOX.top - 3);

    paytable.ROWS.forEach((row, i) => {
      const y = firstRow + i * rowPitch;
      const won = row.category === winning;
      if (won) {
        const band = layout.payRowBand(i);
        ctx.fillStyle = 'rgba(255,255,255,0.18)';
        ctx.fillRect(band.left, band.top, band.right - band.left + 1, band.bottom - band.top + 1);
      }
      const colour = won ? 'rgb(255,255,255)' : 'rgb(255,214,80)';
      font.drawText(ctx, row.label, labelLeft, y, font.STYLES.label, colour);
      for (let b = 1; b <= paytable.MAX_BET; b++) {
        const right = columnLeft + b * columnWidth - numberInset;
        font.drawTextRight(ctx, String(paytable.payout(pays, row.category, b)), right, y, font.STYLES.label, colour);
      }
    });
  }

  table.paytableView = { drawPaytable };
})(globalThis.DeucesTable ??= {});
