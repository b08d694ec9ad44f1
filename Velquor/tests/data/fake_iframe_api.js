// Stands in for the video service's IFrame API in tests: the player it makes reports that it is
// ready, buffering, playing and then ended, as the real one does when a video is watched.
var YT = {
  PlayerState: { UNSTARTED: -1, ENDED: 0, PLAYING: 1, PAUSED: 2, BUFFERING: 3, CUED: 5 },
  Player: function (element, options) {
    var events = options.events || {};
    console.log("fake-player:" + options.videoId);
    setTimeout(function () {
      if (events.onReady) events.onReady({ target: this });
      events.onStateChange({ data: YT.PlayerState.BUFFERING });
      events.onStateChange({ data: YT.PlayerState.PLAYING });
      events.onStateChange({ data: YT.PlayerState.ENDED });
    }, 0);
  }
};
setTimeout(function () { onYouTubeIframeAPIReady(); }, 0);
