// IndexedDB's side of engine/web/web_data_folder.cpp, on emscripten's IDBFS: its database (one per mount
// point), its store and its entries ({timestamp, mode, contents}) as IDBFS reads them back at the next load.
mergeInto(LibraryManager.library, {
  // The mounted folder, and every path IndexedDB may hold: what the load found and what any save since has
  // put. A save deletes each of them that the folder no longer has, again at every save, so a deletion lost
  // with a failed transaction is made by the next one (a stale -wal file must never come back).
  $seesawDataFolder: {mount: null, stored: {}},

  // Takes the folder for this tab, then mounts and reads it in; `callback` gets (user, error text or 0,
  // taken): taken is 1 when another tab of this browser has the folder (the C side frees the text).
  seesaw_data_folder_load__deps: ['$IDBFS', '$FS', '$callUserCallback', '$seesawDataFolder'],
  seesaw_data_folder_load: function(pathPointer, callback, user) {
    var path = UTF8ToString(pathPointer);
    var done = function(error, taken) {
      callUserCallback(function() {
        var text = error ? allocateUTF8(String(error.message || error)) : 0;
        {{{ makeDynCall('viii', 'callback') }}}(user, text, taken ? 1 : 0);
      });
    };
    var load = function() {
      try {
        FS.mkdirTree(path);
        seesawDataFolder.mount = FS.mount(IDBFS, {}, path).mount;
      } catch (e) {
        return done(e, false);
      }
      FS.syncfs(true, function(error) {
        if (!error) {
          // After a load the folder holds exactly what IndexedDB holds.
          IDBFS.getLocalSet(seesawDataFolder.mount, function(e, local) {
            if (!e) Object.keys(local.entries).forEach(function(path) { seesawDataFolder.stored[path] = true; });
          });
        }
        done(error, false);
      });
    };
    // One tab at a time on the folder, as one copy of the game natively: two tabs would each save their own
    // progress over the other's. A Web Lock, held until the tab goes; where the browser has none (a page
    // not served from a secure origin), the folder is not kept from a second tab. The three seconds' wait
    // lets a reloaded page's lock go with the page before, as the new one starts.
    if (typeof navigator != 'object' || !navigator.locks || typeof AbortController == 'undefined') return load();
    var waited = new AbortController();
    var giveUp = setTimeout(function() { waited.abort(); }, 3000);
    navigator.locks.request('seesaw-duel ' + path, {signal: waited.signal}, function() {
      clearTimeout(giveUp);
      load();
      return new Promise(function() {});
    }).catch(function(e) {
      if (e && e.name == 'AbortError') done('another tab of this browser has the game open', true);
      else load();
    });
  },

  // Starts one transaction that saves the folder as it is now; `callback` gets (user, error text or 0) when it
  // has ended. Returns 0, without calling back, when there is nothing to save into (no folder was loaded).
  seesaw_data_folder_save__deps: ['$IDBFS', '$FS', '$MEMFS', '$callUserCallback',
                                  '$seesawDataFolder'],
  seesaw_data_folder_save: function(callback, user) {
    var folder = seesawDataFolder;
    var db = folder.mount && IDBFS.dbs[folder.mount.mountpoint];
    if (!db) return 0;
    var ended = false;
    var done = function(error) {
      if (ended) return;
      ended = true;
      callUserCallback(function() {
        {{{ makeDynCall('vii', 'callback') }}}(user, error ? allocateUTF8(String(error.message || error)) : 0);
      });
    };
    var local = {};
    try {
      IDBFS.getLocalSet(folder.mount, function(e, set) {
        if (e) throw e;
        local = set.entries;
      });
      Object.keys(local).forEach(function(path) { folder.stored[path] = true; });
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      Object.keys(local).sort().forEach(function(path) {
        var stat = FS.stat(path);
        var entry = {'timestamp': stat.mtime, 'mode': stat.mode};
        // A copy of exactly the file's bytes: MEMFS keeps files in larger buffers as they grow.
        if (FS.isFile(stat.mode)) entry['contents'] = MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node).slice();
        store.put(entry, path);
      });
      // Files before the folders they were in.
      Object.keys(folder.stored).filter(function(path) { return !local[path]; }).sort().reverse()
          .forEach(function(path) { store.delete(path); });
      transaction.oncomplete = function() { done(null); };
      transaction.onabort = function() { done(transaction.error || 'the transaction was aborted'); };
      // Hands the transaction to IndexedDB now rather than when this task ends: the page may be closing.
      if (transaction.commit) transaction.commit();
    } catch (e) {
      done(e);
    }
    return 1;
  },

  // Module.seesawSaved(), for the page's tests.
  seesaw_data_folder_expose: function(saved) {
    Module['seesawSaved'] = function() {
      return {{{ makeDynCall('i', 'saved') }}}() != 0;
    };
  },
});
