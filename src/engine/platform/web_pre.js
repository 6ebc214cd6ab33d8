// The page side of the browser build, run before the game's code.
// - The data folder (the desktop's default, under the page's home folder)
//   lives in IndexedDB: it is read before main() starts and copied back after
//   every store flush and whenever the page is hidden or left. Its name is the
//   app's, set in Module.appFolderName by a pre-js the app's build makes.
// - Module.pellumePage tells the page (and the browser tests) how far the
//   game is: frames shown, the first frame's time, copies made and pending.
if (!Module['appFolderName']) throw new Error('the page script needs Module.appFolderName before it');
var pellumePage = (Module['pellumePage'] = {
  dataFolder: '/home/web_user/.local/share/' + Module['appFolderName'],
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

// Files as last copied to or from IndexedDB: path -> modification time.
pellumePage.known = {};

function pellumeLocalFiles() {
  var found = null;
  IDBFS.getLocalSet(FS.lookupPath(pellumePage.dataFolder).node.mount, function (error, local) {
    if (!error) found = local.entries;
  });
  return found; // getLocalSet answers at once
}

function pellumeRemember(files) {
  pellumePage.known = {};
  for (var path in files) pellumePage.known[path] = +files[path].timestamp;
}

// Writes the files changed since the last copy in one IndexedDB transaction
// begun at once, in the same task as the store flush that asked for it: a tab
// closed right after a clear still keeps it. (A full copy first reads what
// IndexedDB holds, a round trip a closing tab may not wait for.) Files
// removed are left to the full copy.
pellumePage.saveChangedNow = function () {
  var db = IDBFS.dbs[pellumePage.dataFolder];
  var files = db && pellumeLocalFiles();
  if (!files) return;
  var changed = Object.keys(files).filter(function (path) {
    return +files[path].timestamp !== pellumePage.known[path];
  });
  if (!changed.length) return;
  var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  changed.forEach(function (path) {
    IDBFS.loadLocalEntry(path, function (error, entry) {
      if (!error) IDBFS.storeRemoteEntry(store, path, entry, function () {});
    });
    pellumePage.known[path] = +files[path].timestamp;
  });
};

pellumePage.save = function () {
  if (!pellumePage.loaded) return;
  pellumePage.saveChangedNow();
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
      pellumeRemember(pellumeLocalFiles());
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
    pellumeRemember(pellumeLocalFiles());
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
