// Where everything is, in page pixels at zoom 100 %. The game is laid out from one point, the origin,
// which the assistant finds by the card-area marker centred on it; the portal's overlays are placed
// from the home icon's centre instead.
(function (table) {
  'use strict';

  const PAGE = { width: 848, height: 600 };
  const GAME_RIGHT = 787; // the portal's sidebar takes the columns right of it
  const ORIGIN = { x: 270, y: 515 };
  const HOME = { x: 817, y: 100 };
  const HOME_ICON_SIZE = 23;
  const CARD_PITCH = 104;
  const HELD_DROP = 11;

  // Rectangles are inclusive on all four edges: { left, top, right, bottom }.
  const fromOrigin = (l, t, r, b) =>
    ({ left: ORIGIN.x + l, top: ORIGIN.y + t, right: ORIGIN.x + r, bottom: ORIGIN.y + b });
  const fromHome = (l, t, r, b) =>
    ({ left: HOME.x + l, top: HOME.y + t, right: HOME.x + r, bottom: HOME.y + b });
  const shifted = (rect, dx, dy) =>
    ({ left: rect.left + dx, top: rect.top + dy, right: rect.right + dx, bottom: rect.bottom + dy });
  const contains = (rect, x, y) => x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;

  const BUTTONS = {
    'deal-draw': fromOrigin(262, 4, 385, 66),
    'bet-max': fromOrigin(185, 4, 251, 68),
    'bet-one': fromOrigin(-84, 4, -16, 67),
  };

  const cardOffset = (k, held) => [k * CARD_PITCH, held ? HELD_DROP : 0];
  const rankBox = (k, held) => shifted(fromOrigin(-106, -233, -60, -189), ...cardOffset(k, held));
  const suitBox = (k, held) => shifted(fromOrigin(-105, -188, -72, -164), ...cardOffset(k, held));
  const heldMarkerBox = (k) => shifted(fromOrigin(-105, -69, -15, -38), k * CARD_PITCH, 0);
  // The card itself: the rank box sits 5 pixels in from its left edge and 4 below its top.
  const CARD_WIDTH = 97;
  const CARD_HEIGHT = 156;
  const cardRect = (k, held) => {
    const r = rankBox(k, held);
    return { left: r.left - 5, top: r.top - 4, right: r.left - 5 + CARD_WIDTH - 1, bottom: r.top - 4 + CARD_HEIGHT - 1 };
  };

  // The pay table: a row per winning hand, a column per coin bet. Numbers end 12 pixels left of
  // their column's right edge, with their lettering's top on the row's line.
  const PAYTABLE = {
    box: fromOrigin(-246, -469, 493, -258),
    firstRow: ORIGIN.y - 458,
    rowPitch: 20,
    labelLeft: ORIGIN.x - 230,
    columnLeft: ORIGIN.x + 60,
    columnWidth: 86,
    numberInset: 12,
  };
  // A row's whole band, as its highlight fills it when it wins.
  const payRowBand = (i) => {
    const top = PAYTABLE.firstRow + i * PAYTABLE.rowPitch - 5;
    return { left: PAYTABLE.box.left + 2, top, right: PAYTABLE.box.right - 2, bottom: top + PAYTABLE.rowPitch - 1 };
  };

  // Overlay buttons: each caption sits where the assistant searches for it from the home point.
  const OVERLAY_BUTTON = { width: 200, height: 44 };
  const overlayButton = (cx, cy) => ({
    left: cx - OVERLAY_BUTTON.width / 2, top: cy - OVERLAY_BUTTON.height / 2,
    right: cx + OVERLAY_BUTTON.width / 2 - 1, bottom: cy + OVERLAY_BUTTON.height / 2 - 1,
  });
  const OVERLAYS = {
    'continue-game': { caption: 'CONTINUE GAME', button: overlayButton(420, 240) },
    'back-to-game': { caption: 'BACK TO GAME', button: overlayButton(420, 240) },
    continue: { caption: 'CONTINUE', button: overlayButton(423, 470) },
  };

  const LAYOUT = {
    PAGE, GAME_RIGHT, ORIGIN, HOME, HELD_DROP, CARD_PITCH, CARD_WIDTH, CARD_HEIGHT, BUTTONS, OVERLAYS,
    PAYTABLE, payRowBand,
    homeIcon: { left: HOME.x - 11, top: HOME.y - 11, right: HOME.x + 11, bottom: HOME.y + 11 },
    clickPoints: {
      'deal-draw': { x: ORIGIN.x + 324, y: ORIGIN.y + 37 },
      'bet-max': { x: ORIGIN.x + 218, y: ORIGIN.y + 34 },
      'bet-one': { x: ORIGIN.x - 52, y: ORIGIN.y + 35 },
    },
    betBox: fromOrigin(34, 40, 58, 66),
    tokenBox: fromOrigin(368, -504, 512, -484),
    cardArea: fromOrigin(-111, -237, 413, 70),
    continueSearch: fromHome(-553, 290, -235, 511),
    returnSearch: fromHome(-609, -60, -183, 183),
    rankBox, suitBox, heldMarkerBox, cardRect, shifted, contains,
  };

  // What a click at page point (x, y) lands on, given the game's state.
  function targetAt(state, x, y) {
    if (state.phase === 'overlay') {
      const name = state.overlays[0];
      return contains(OVERLAYS[name].button, x, y) ? name : 'outside';
    }
    for (const [name, rect] of Object.entries(BUTTONS)) if (contains(rect, x, y)) return name;
    for (let k = 0; k < 5; k++) if (contains(cardRect(k, state.held[k]), x, y)) return `card-${k}`;
    return 'outside';
  }

  table.layout = { ...LAYOUT, targetAt };
})(globalThis.DeucesTable ??= {});
