// Loads the page's game scripts the way the page does, in order, and hands out their namespace.
import '../src/rng.js';
import '../src/cards.js';
import '../src/hands.js';
import '../src/paytable.js';
import '../src/params.js';
import '../src/game.js';
import '../src/truth.js';
import '../src/layout.js';

export default globalThis.DeucesTable;
