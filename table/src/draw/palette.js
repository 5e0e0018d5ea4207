// Colours. Those marked "read" are what the assistant looks for, to the exact value.
(function (table) {
  'use strict';

  const rgb = (r, g, b) => `rgb(${r},${g},${b})`;
  const rows = (list) => list.map((c) => rgb(...c));

  table.palette = {
    rgb,
    // read: card inks and the card ground
    inkDark: rgb(47, 48, 51),
    inkRed: rgb(184, 33, 39),
    cardWhite: rgb(255, 255, 255),
    // read: token counter and bet display
    tokenInk: rgb(222, 210, 171),
    betInk: rgb(255, 255, 255),
    betGround: rgb(0, 0, 0),
    // read: the lit buttons' strips, top row first
    greenStrip: rows([[0, 93, 2], [0, 88, 2], [0, 86, 2], [0, 85, 2]]),
    middleGoldStrip: rows([[223, 185, 80], [222, 182, 80], [220, 180, 80], [219, 178, 80]]),
    leftGoldStrip: rows([[222, 183, 80], [220, 180, 80], [219, 178, 80], [219, 176, 80], [217, 174, 80]]),
    // read: the held marker's rows
    heldMarker: rows([[217, 176, 72], [210, 169, 65], [203, 162, 59], [195, 153, 53], [185, 144, 49]]),
    // read: the portal's slate and the captions of its overlays
    slate: rgb(41, 44, 55),
    captionWhite: rgb(255, 255, 255),
    captionBlue: rgb(28, 100, 204),
    // read: the card-area marker, gold on purple (A) or two greens (B)
    markerGold: [[255, 247, 155], [244, 228, 132], [236, 212, 114], [230, 198, 100], [225, 187, 91], [220, 177, 83]],
    markerPurple: rgb(72, 50, 91),
    markerLight: rgb(154, 206, 7),
    markerDark: rgb(106, 140, 5),
    markerShade: [rgb(114, 150, 5), rgb(110, 145, 4)],
  };
})(globalThis.DeucesTable ??= {});
