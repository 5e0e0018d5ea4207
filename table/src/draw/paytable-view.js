// The pay table: one row per winning hand, one column per coin bet; the current bet's column and
// the winning row light up.
(function (table) {
  'use strict';

  const { font, paytable } = table;

  const BOX = { left: 24, top: 46, right: 763, bottom: 257 };
  const ROW = 20;
  const FIRST_ROW = 57;
  const LABEL_LEFT = 40;
  const COLUMN_LEFT = 330;
  const COLUMN_WIDTH = 86;

  function drawPaytable(ctx, pays, bet, winning) {
    ctx.fillStyle = 'rgb(196,150,62)';
    ctx.fillRect(BOX.left, BOX.top, BOX.right - BOX.left + 1, BOX.bottom - BOX.top + 1);
    ctx.fillStyle = 'rgb(22,18,70)';
    ctx.fillRect(BOX.left + 2, BOX.top + 2, BOX.right - BOX.left - 3, BOX.bottom - BOX.top - 3);
    const col = COLUMN_LEFT + (bet - 1) * COLUMN_WIDTH;
    ctx.fillStyle = 'rgb(150,22,38)';
    ctx.fillRect(col, BOX.top + 2, COLUMN_WIDTH, BOX.bottom - BOX.top - 3);
    ctx.fillStyle = 'rgb(196,150,62)';
    for (let c = 0; c <= 5; c++) ctx.fillRect(COLUMN_LEFT + c * COLUMN_WIDTH - 1, BOX.top + 2, 1, BOX.bottom - BOX.top - 3);

    paytable.ROWS.forEach((row, i) => {
      const y = FIRST_ROW + i * ROW;
      const won = row.category === winning;
      if (won) {
        ctx.fillStyle = 'rgba(255,255,255,0.18)';
        ctx.fillRect(BOX.left + 2, y - 5, BOX.right - BOX.left - 3, ROW);
      }
      const colour = won ? 'rgb(255,255,255)' : 'rgb(255,214,80)';
      font.drawText(ctx, row.label, LABEL_LEFT, y, font.STYLES.label, colour);
      for (let b = 1; b <= paytable.MAX_BET; b++) {
        const right = COLUMN_LEFT + b * COLUMN_WIDTH - 12;
        font.drawTextRight(ctx, String(paytable.payout(pays, row.category, b)), right, y, font.STYLES.label, colour);
      }
    });
  }

  table.paytableView = { drawPaytable };
})(globalThis.DeucesTable ??= {});
