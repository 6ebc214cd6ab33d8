// What the game's code calls on the page (see web_page.cpp).
// SDL's audio resumes its context on the first touch or key, and calls back
// through dynCall, when the page has them: the first frame's call brings both in.
mergeInto(LibraryManager.library, {
  pellume_page_frame__deps: ['$autoResumeAudioContext', '$dynCall'],
  pellume_page_frame: function (frames) {
    var page = Module['pellumePage'];
    page.frames = frames;
    if (frames === 1) {
      page.firstFrameMs = performance.now();
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
  },
  pellume_page_save: function () {
    Module['pellumePage'].save();
  },
  pellume_page_unpacked: function (files) {
    Module['pellumePage'].unpacked = files;
  },
});
