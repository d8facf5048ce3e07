// The game's command line in the page (a --pre-js of the browser build): the page's query string, unless the
// page gives Module.arguments itself. Each parameter is one of the game's flags that a page run can use:
// ?level=5&seed=7&debug-keys&press=Play%20Button@20 is --level 5 --seed 7 --debug-keys --press
// "Play Button@20", in the query's order (a flag given twice is given twice). Any other parameter (a link's
// tracking tags, a flag for runs without a page such as --headless or --screenshot) is left out, with a line
// on the console, so that no link stops the game at its command line. The URLs of --assets and
// --analytics-url may be written relative to the page and must be of its own origin: a link to the game
// cannot send its analytics, or take its levels, elsewhere.
if (typeof location == 'object' && !Module['arguments']) {
  var seesawPageFlags = ['level', 'seed', 'frames', 'assets', 'analytics-url', 'fps', 'debug-keys', 'autoplay',
                         'press', 'record', 'replay', 'demo', 'data-dir'];
  var seesawUrlFlags = ['assets', 'analytics-url'];
  var seesawArguments = [];
  new URLSearchParams(location.search).forEach(function(value, name) {
    if (seesawPageFlags.indexOf(name) < 0) {
      console.warn('seesaw: the parameter "' + name + '" is no flag of the game in a page, and is left out');
      return;
    }
    if (seesawUrlFlags.indexOf(name) >= 0) {
      var url = null;
      try {
        url = new URL(value, location.href);
      } catch (e) {
      }
      if (!url || url.origin != location.origin) {
        console.warn('seesaw: --' + name + ' ' + value + ' is left out: it is not an address of this page\'s origin');
        return;
      }
      value = url.href;
    }
    seesawArguments.push('--' + name);
    if (value !== '') seesawArguments.push(value);
  });
  Module['arguments'] = seesawArguments;
}
