// The page's side of engine/web/web_page.cpp: whether there is a page, and its going out of sight.
mergeInto(LibraryManager.library, {
  seesaw_in_page: function() {
    return typeof document == 'object' ? 1 : 0;
  },

  // Calls `callback` on visibilitychange to hidden and on pagehide (the tab closing, or the page going into
  // the back-forward cache): both may come for one departure, and a second call finds nothing new to do.
  // visibilitychange is heard on the window, where it bubbles up to from the document once every listener
  // there has run: SDL's among them, which queues the window's hidden event that the callback takes in.
  seesaw_watch_page__deps: ['$callUserCallback'],
  seesaw_watch_page: function(callback) {
    var hidden = function() {
      callUserCallback(function() {
        {{{ makeDynCall('v', 'callback') }}}();
      });
    };
    window.addEventListener('visibilitychange', function() {
      if (document.visibilityState == 'hidden') hidden();
    });
    window.addEventListener('pagehide', hidden);
  },
});
