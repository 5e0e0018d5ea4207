// The loading screen shown for a moment after the page opens: the portal is there, the game not yet.
(function (table) {
  'use strict';

  const { font, pips } = table;

  function drawSplash(ctx, progress) {
    const cx = 394;
    const suits = ['S', 'H', 'C', 'D'];
    suits.forEach((s, i) => {
      const colour = s === 'H' || s === 'D' ? 'rgb(220,60,70)' : 'rgb(236,226,246)';
      pips.drawPip(ctx, s, cx - 118 + i * 62, 196, 50, 52, colour);
    });
    font.drawTextCentred(ctx, 'DEUCES WILD', cx, 280, font.STYLES.title, 'rgb(255,214,100)');
    font.drawTextCentred(ctx, 'LOADING', cx, 330, font.STYLES.label, 'rgb(190,160,210)');
    const bar = { left: cx - 120, top: 352, width: 240, height: 8 };
    ctx.fillStyle = 'rgb(24,12,36)';
    ctx.beginPath();
    ctx.roundRect(bar.left, bar.top, bar.width, bar.height, 4);
    ctx.fill();
    ctx.fillStyle = 'rgb(230,186,80)';
    ctx.beginPath();
    ctx.roundRect(bar.left, bar.top, Math.max(8, Math.round(bar.width * progress)), bar.height, 4);
    ctx.fill();
  }

  table.splashView = { drawSplash };
})(globalThis.DeucesTable ??= {});
