// The portal around the game: its sidebar with the home icon, and the game area's backdrop.
(function (table) {
  'use strict';

  const { palette: P, font, layout } = table;

  function drawBackdrop(ctx) {
    const g = ctx.createLinearGradient(0, 0, 0, layout.PAGE.height);
    g.addColorStop(0, 'rgb(52,30,74)');
    g.addColorStop(0.5, 'rgb(40,22,60)');
    g.addColorStop(1, 'rgb(28,15,44)');
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, layout.GAME_RIGHT + 1, layout.PAGE.height);
    // A soft glow behind the cards.
    const glow = ctx.createRadialGradient(415, 356, 40, 415, 356, 380);
    glow.addColorStop(0, 'rgba(120,70,150,0.35)');
    glow.addColorStop(1, 'rgba(120,70,150,0)');
    ctx.fillStyle = glow;
    ctx.fillRect(0, 0, layout.GAME_RIGHT + 1, layout.PAGE.height);
  }

  // A white house, drawn pixel by pixel: the assistant knows the portal by it.
  function drawHomeIcon(ctx) {
    const { left, top } = layout.homeIcon;
    ctx.fillStyle = P.slate;
    ctx.fillRect(left, top, 23, 23);
    ctx.fillStyle = 'rgb(255,255,255)';
    for (let r = 3; r <= 11; r++) {
      const half = r - 3;
      ctx.fillRect(left + 11 - half, top + r, 2 * half + 1, 1);
    }
    ctx.fillRect(left + 15, top + 4, 2, 4); // chimney
    ctx.fillRect(left + 5, top + 12, 13, 8); // walls
    ctx.fillStyle = P.slate;
    ctx.fillRect(left + 10, top + 14, 3, 6); // door
  }

  function drawNavIcon(ctx, kind, cx, cy) {
    ctx.fillStyle = 'rgb(128,134,152)';
    ctx.beginPath();
    if (kind === 'star') {
      for (let i = 0; i < 10; i++) {
        const a = -Math.PI / 2 + (i * Math.PI) / 5;
        const r = i % 2 ? 4.5 : 10;
        ctx.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a));
      }
    } else if (kind === 'cup') {
      ctx.moveTo(cx - 9, cy - 9); ctx.lineTo(cx + 9, cy - 9);
      ctx.quadraticCurveTo(cx + 9, cy + 3, cx + 2, cy + 4);
      ctx.lineTo(cx + 2, cy + 7); ctx.lineTo(cx + 6, cy + 9); ctx.lineTo(cx - 6, cy + 9); ctx.lineTo(cx - 2, cy + 7);
      ctx.lineTo(cx - 2, cy + 4); ctx.quadraticCurveTo(cx - 9, cy + 3, cx - 9, cy - 9);
    } else {
      ctx.arc(cx, cy, 9, 0, Math.PI * 2);
      ctx.moveTo(cx + 4, cy);
      ctx.arc(cx, cy, 4, 0, Math.PI * 2, true);
    }
    ctx.closePath();
    ctx.fill();
  }

  function drawSidebar(ctx) {
    const left = layout.GAME_RIGHT + 1;
    const width = layout.PAGE.width - left;
    ctx.fillStyle = P.slate;
    ctx.fillRect(left, 0, width, layout.PAGE.height);
    ctx.fillStyle = 'rgb(30,32,41)';
    ctx.fillRect(left, 0, 1, layout.PAGE.height);
    // The portal's badge.
    const cx = layout.HOME.x;
    ctx.fillStyle = 'rgb(240,128,36)';
    ctx.beginPath();
    ctx.arc(cx, 34, 17, 0, Math.PI * 2);
    ctx.fill();
    font.drawTextCentred(ctx, 'T', cx, 26, font.STYLES.heading, 'rgb(255,255,255)');
    drawHomeIcon(ctx);
    drawNavIcon(ctx, 'star', cx, 160);
    drawNavIcon(ctx, 'cup', cx, 215);
    drawNavIcon(ctx, 'gear', cx, 270);
  }

  table.portal = { drawBackdrop, drawSidebar };
})(globalThis.DeucesTable ??= {});
