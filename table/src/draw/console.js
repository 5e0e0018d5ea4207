// The console under the cards: a framed panel whose gold ridge, where it meets the top band, is the
// card-area marker the assistant locates the game by. The ridge sits right of the BET ONE button.
(function (table) {
  'use strict';

  const { palette: P, font, layout } = table;
  const { ORIGIN } = layout;

  const PANEL = { left: 172, right: 668, bottom: 594, radius: 12 };

  // Theme A: a gold band of six rows and a gold ridge; the marker's 19 x 19 square is the band's
  // end rows over the ridge's left half, with purple ground below and left.
  function drawGoldFrame(ctx) {
    const top = ORIGIN.y - 9;
    const band = P.markerGold.map((c) => P.rgb(...c));
    const ridge = ORIGIN.x + 4; // the ridge's left column; its lightest column is ridge + 5
    band.forEach((colour, i) => {
      ctx.fillStyle = colour;
      ctx.beginPath();
      ctx.roundRect(PANEL.left + i, top + i, PANEL.right - PANEL.left + 1 - 2 * i, PANEL.bottom - top + 1 - 2 * i,
        Math.max(PANEL.radius - i, 1));
      ctx.fill();
    });
    ctx.fillStyle = P.markerPurple;
    const inner = band.length;
    ctx.beginPath();
    ctx.roundRect(PANEL.left + inner, top + inner, PANEL.right - PANEL.left + 1 - 2 * inner,
      PANEL.bottom - top + 1 - 2 * inner, PANEL.radius - inner);
    ctx.fill();
    for (let i = 0; i < band.length; i++) {
      ctx.fillStyle = band[band.length - 1 - i];
      ctx.fillRect(ridge + i, top + inner, 1, PANEL.bottom - top - 2 * inner + 1);
      ctx.fillStyle = band[i];
      ctx.fillRect(ridge + band.length + i, top + inner, 1, PANEL.bottom - top - 2 * inner + 1);
    }
    return top + inner;
  }

  // Theme B: two greens, a double line of light around a dark ground; the marker is where the
  // top band meets the divider.
  function drawGreenFrame(ctx) {
    const top = ORIGIN.y - 5;
    const layers = [P.markerLight, P.markerLight, P.markerLight, P.markerDark, P.markerLight, P.markerLight];
    layers.forEach((colour, i) => {
      ctx.fillStyle = colour;
      ctx.beginPath();
      ctx.roundRect(PANEL.left + i, top + i, PANEL.right - PANEL.left + 1 - 2 * i, PANEL.bottom - top + 1 - 2 * i,
        Math.max(PANEL.radius - i, 1));
      ctx.fill();
    });
    const inner = layers.length;
    ctx.fillStyle = P.markerDark;
    ctx.beginPath();
    ctx.roundRect(PANEL.left + inner, top + inner, PANEL.right - PANEL.left + 1 - 2 * inner,
      PANEL.bottom - top + 1 - 2 * inner, PANEL.radius - inner);
    ctx.fill();
    // Divider: a light core three wide that joins the outer band, a dark line and two light columns
    // either side, the lines running on from those of the top band.
    const core = ORIGIN.x + 3;
    const columns = [[core - 3, 2, P.markerLight], [core - 1, 1, P.markerDark], [core, 3, P.markerLight],
      [core + 3, 1, P.markerDark], [core + 4, 2, P.markerLight]];
    const height = PANEL.bottom - inner + 1 - (top + 4);
    for (const [x, w, colour] of columns) {
      ctx.fillStyle = colour;
      ctx.fillRect(x, top + 4, w, height);
    }
    ctx.fillStyle = P.markerLight;
    ctx.fillRect(core, top + 3, 3, 1);
    // The ground darkens slightly into the corner.
    ctx.fillStyle = P.markerShade[0];
    ctx.fillRect(ORIGIN.x - 5, top + 7, 1, 1);
    ctx.fillStyle = P.markerShade[1];
    ctx.fillRect(ORIGIN.x - 5, top + 8, 1, 1);
    return top + inner;
  }

  function drawWindow(ctx, left, top, right, bottom, rim) {
    ctx.fillStyle = rim;
    ctx.fillRect(left - 2, top - 2, right - left + 5, bottom - top + 5);
    ctx.fillStyle = P.betGround;
    ctx.fillRect(left, top, right - left + 1, bottom - top + 1);
  }

  function drawConsole(ctx, { marker, bet, win, buttons }) {
    const interior = marker === 'b' ? drawGreenFrame(ctx) : drawGoldFrame(ctx);
    const labelColour = marker === 'b' ? 'rgb(214,240,150)' : 'rgb(238,206,120)';
    const rim = marker === 'b' ? 'rgb(70,96,4)' : 'rgb(150,112,40)';

    const betBox = layout.betBox;
    const betCentre = (betBox.left + betBox.right + 1) / 2;
    font.drawTextCentred(ctx, 'BET', betCentre, interior + 19, font.STYLES.label, labelColour);
    drawWindow(ctx, betBox.left - 8, betBox.top - 6, betBox.right + 8, betBox.bottom + 6, rim);
    font.drawTextCentred(ctx, String(bet), betCentre, betBox.top + 5, font.STYLES.betDigit, P.betInk);

    const winLeft = betBox.right + 28;
    const winRight = winLeft + 86;
    font.drawTextCentred(ctx, 'WIN', (winLeft + winRight) / 2, interior + 19, font.STYLES.label, labelColour);
    drawWindow(ctx, winLeft, betBox.top - 6, winRight, betBox.bottom + 6, rim);
    if (win > 0) font.drawTextRight(ctx, String(win), winRight - 8, betBox.top + 5, font.STYLES.betDigit, 'rgb(255,190,36)');

    table.buttons.drawButton(ctx, 'bet-one', buttons.betting);
    table.buttons.drawButton(ctx, 'bet-max', buttons.betting);
    table.buttons.drawButton(ctx, 'deal-draw', buttons.betting || buttons.drawing, buttons.drawing ? 'DRAW' : 'DEAL');
  }

  table.consoleView = { drawConsole };
})(globalThis.DeucesTable ??= {});
