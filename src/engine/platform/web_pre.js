// The page side of the browser build, run before the game's code.
// - The data folder (the desktop's default, under the page's home folder)
//   lives in IndexedDB: it is read before main() starts and copied back after
//   every store flush and whenever the page is hidden or left.
// - Module.pellumePage tells the page (and the browser tests) how far the
//   game is: frames shown, the first frame's time, copies made and pending.
var pellumePage = (Module['pellumePage'] = {
  dataFolder: '/home/web_user/.local/share/pellume',
  frames: 0,
  firstFrameMs: null,
  // milliseconds from the start of navigation: the data folder read, main() called
  folderReadMs: null,
  mainMs: null,
  loaded: false,
  unpacked: null,
  saves: 0,
  saveErrors: 0,
  saving: false,
  again: false,
});

pellumePage.save = function () {
  if (!pellumePage.loaded) return;
  if (pellumePage.saving) {
    pellumePage.again = true;
    return;
  }
  pellumePage.saving = true;
  FS.syncfs(false, function (error) {
    pellumePage.saving = false;
    if (error) {
      pellumePage.saveErrors++;
      console.error('pellume: the data folder could not be saved', error);
    } else {
      pellumePage.saves++;
    }
    if (pellumePage.again) {
      pellumePage.again = false;
      pellumePage.save();
    }
  });
};

// True when every change handed to save() is in IndexedDB.
pellumePage.saved = function () {
  return pellumePage.loaded && !pellumePage.saving && !pellumePage.again;
};

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdirTree(pellumePage.dataFolder);
  FS.mount(IDBFS, {}, pellumePage.dataFolder);
  addRunDependency('pellume-data-folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('pellume: the saved data folder could not be read', error);
    pellumePage.loaded = true;
    pellumePage.folderReadMs = performance.now();
    removeRunDependency('pellume-data-folder');
  });
});

Module['onRuntimeInitialized'] = function () {
  pellumePage.mainMs = performance.now();
};

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') pellumePage.save();
});
window.addEventListener('pagehide', function () {
  pellumePage.save();
});
