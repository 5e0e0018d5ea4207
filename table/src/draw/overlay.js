// The portal's overlays: the whole page dims and a message with one button sits on top.
(function (table) {
  'use strict';

  const { palette: P, font, layout, header } = table;

  const MESSAGES = {
    'continue-game': { title: 'TIME FOR A BREATHER', lines: ['YOUR TABLE IS KEPT FOR YOU.', 'PICK UP WHERE YOU LEFT OFF.'] },
    'back-to-game': { title: 'DID YOU KNOW?', lines: ['FOUR DEUCES PAY 200 TOKENS', 'FOR EVERY COIN YOU BET.'] },
    continue: {
      title: 'OUT OF TOKENS',
      lines: [`HERE ARE ${header.grouped(table.game.REFILL_TOKENS)} FREE TOKENS`, 'ON THE HOUSE. GOOD LUCK!'],
    },
  };

  function drawOverlay(ctx, name) {
    ctx.fillStyle = 'rgba(6,6,14,0.78)';
    ctx.fillRect(0, 0, layout.PAGE.width, layout.PAGE.height);

    const { caption, button } = layout.OVERLAYS[name];
    const message = MESSAGES[name];
    const cx = (button.left + button.right + 1) / 2;
    const panel = { left: cx - 210, right: cx + 210, bottom: button.bottom + 22 };
    panel.top = panel.bottom - 186;

    ctx.fillStyle = 'rgba(0,0,0,0.5)';
    ctx.beginPath();
    ctx.roundRect(panel.left + 3, panel.top + 5, panel.right - panel.left, panel.bottom - panel.top, 12);
    ctx.fill();
    ctx.fillStyle = 'rgb(226,230,240)';
    ctx.beginPath();
    ctx.roundRect(panel.left, panel.top, panel.right - panel.left, panel.bottom - panel.top, 12);
    ctx.fill();
    ctx.save();
    ctx.beginPath();
    ctx.roundRect(panel.left, panel.top, panel.right - panel.left, 40, [12, 12, 0, 0]);
    ctx.clip();
    ctx.fillStyle = P.slate;
    ctx.fillRect(panel.left, panel.top, panel.right - panel.left, 40);
    ctx.restore();
    ctx.fillStyle = 'rgb(240,128,36)';
    ctx.beginPath();
    ctx.arc(panel.left + 26, panel.top + 20, 11, 0, Math.PI * 2);
    ctx.fill();
    // Only the button's caption is white, so that nothing else here looks like it.
    font.drawTextCentred(ctx, 'T', panel.left + 26, panel.top + 15, font.STYLES.label, P.slate);
    font.drawText(ctx, 'TILKO GAMES', panel.left + 46, panel.top + 15, font.STYLES.label, 'rgb(200,204,216)');

    font.drawTextCentred(ctx, message.title, cx, panel.top + 58, font.STYLES.heading, 'rgb(41,44,55)');
    message.lines.forEach((line, i) => {
      font.drawTextCentred(ctx, line, cx, panel.top + 86 + i * 18, font.STYLES.label, 'rgb(92,98,116)');
    });

    const w = button.right - button.left + 1;
    const h = button.bottom - button.top + 1;
    ctx.fillStyle = 'rgb(16,66,150)';
    ctx.beginPath();
    ctx.roundRect(button.left, button.top + 2, w, h, 8);
    ctx.fill();
    ctx.fillStyle = P.captionBlue;
    ctx.beginPath();
    ctx.roundRect(button.left, button.top, w, h, 8);
    ctx.fill();
    const style = font.STYLES.caption;
    font.drawTextCentred(ctx, caption, cx, Math.round((button.top + button.bottom + 1 - style.height) / 2), style, P.captionWhite);
  }

  table.overlayView = { drawOverlay };
})(globalThis.DeucesTable ??= {});
