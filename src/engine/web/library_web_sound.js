// The page's side of engine/web/web_sound.cpp: OpenAL's audio contexts (emscripten's AL.contexts, one per
// alcCreateContext) resumed from the player's input events.
mergeInto(LibraryManager.library, {
  seesaw_sound_on_first_touch__deps: ['$AL', '$callUserCallback'],
  seesaw_sound_on_first_touch: function(started) {
    var audioContexts = function() {
      return Object.keys(AL.contexts).map(function(id) { return AL.contexts[id].audioCtx; });
    };
    var told = false;
    // `resumed`: 1 when this touch started the sound, 0 when it was running already.
    var tell = function(resumed) {
      if (told) return;
      told = true;
      callUserCallback(function() {
        {{{ makeDynCall('vi', 'started') }}}(resumed);
      });
    };
    // Each event the player's touch, click or key sends, on the window before the page's own listeners
    // (emscripten's OpenAL tries a resume of its own on touchstart). Resuming from one that does not count
    // as the player's does nothing; the next that does succeeds.
    var resume = function() {
      audioContexts().forEach(function(audio) {
        if (audio.state == 'running') return tell(audio.seesawWasSuspended ? 1 : 0);
        // A phone may suspend it again (a call coming in): every later touch tries as well.
        if (audio.state == 'suspended') {
          audio.seesawWasSuspended = true;
          audio.resume().then(function() {
            if (audio.state == 'running') tell(1);
          }, function() {});
        }
      });
    };
    ['pointerdown', 'touchstart', 'touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
      window.addEventListener(type, resume, true);
    });
    Module['seesawSoundState'] = function() {
      var all = audioContexts();
      return all.length ? all[0].state : 'none';
    };
  },
});
