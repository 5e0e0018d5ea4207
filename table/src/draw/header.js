// The game's title and the token counter above the pay table.
(function (table) {
  'use strict';

  const { palette: P, font, layout } = table;

  function drawTitle(ctx) {
    const g = ctx.createLinearGradient(0, 10, 0, 32);
    g.addColorStop(0, 'rgb(255,236,150)');
    g.addColorStop(1, 'rgb(214,150,40)');
    font.drawText(ctx, 'DEUCES WILD', 25, 13, font.STYLES.title, 'rgb(90,40,10)');
    font.drawText(ctx, 'DEUCES WILD', 24, 12, font.STYLES.title, g);
    font.drawText(ctx, 'VIDEO POKER', 300, 18, font.STYLES.label, 'rgb(190,160,210)');
  }

  const grouped = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');

  // Tokens as the assistant reads them: digits in the counter's ink on white, with a comma that
  // keeps clear of the digits on both sides.
  function drawTokens(ctx, tokens) {
    const box = layout.tokenBox;
    ctx.fillStyle = 'rgb(176,140,64)';
    ctx.beginPath();
    ctx.roundRect(box.left - 13, box.top - 6, box.right - box.left + 19, box.bottom - box.top + 13, 16);
    ctx.fill();
    ctx.fillStyle = P.cardWhite;
    ctx.beginPath();
    ctx.roundRect(box.left - 11, box.top - 4, box.right - box.left + 15, box.bottom - box.top + 9, 14);
    ctx.fill();
    font.drawTextRight(ctx, 'TOKENS', box.left - 22, box.top + 5, font.STYLES.label, 'rgb(238,206,120)');
    const text = grouped(tokens);
    const right = box.right - 8;
    const style = font.STYLES.tokenDigit;
    font.drawTextRight(ctx, text, right + 1, box.top + 5, style, 'rgb(178,146,80)');
    font.drawTextRight(ctx, text, right, box.top + 4, style, P.tokenInk);
  }

  table.header = { drawTitle, drawTokens, grouped };
})(globalThis.DeucesTable ??= {});
