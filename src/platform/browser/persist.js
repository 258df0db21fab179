// The data folder of the game (Module.persistentFolder, "/data" by default) lives in the
// browser's IndexedDB: read back before main starts, written whenever the program asks
// (after its files change) and when the page is hidden or closed. Writes never overlap: one
// asked for while another runs follows it.
(function () {
  var folder = Module.persistentFolder || '/data';
  var running = false, again = false;
  function write() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('Saving the game to the browser failed: ' + err);
      if (Module.onPersisted) Module.onPersisted(err);
      if (again) { again = false; write(); }
    });
  }
  Module.persistData = write;
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('persistent-folder');
    FS.syncfs(true, function (err) {
      if (err) console.error('Reading the saved game from the browser failed: ' + err);
      removeRunDependency('persistent-folder');
    });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && runtimeInitialized) write();
  });
  window.addEventListener('pagehide', function () { if (runtimeInitialized) write(); });
})();
