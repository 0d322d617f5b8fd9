#pragma once

#include <Kelvane/IPlaybackObserver.h>
#include <Kelvane/PlaybackCapture.h>
#include <Kelvane/PlaybackDisplay.h>
#include <Kelvane/PlaybackRequests.h>
#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// Plays one channel or one local file: say what to play, start, and listen for `PlaybackEvent`s.
///
/// Call it from one host thread. An observer calls it from inside `Notify` only when that thread is the loop's, but
/// may destroy it there in any case. Unless an operation says otherwise, it calls the platform on that thread; an int
/// result is then the platform's, 0 for success, and a bool result says whether the platform succeeded. What a query
/// gives "on failure" it gives whenever the platform fails, whatever the platform wrote before. An operation that
/// "posts" returns at once and does its work on the platform-call pool. Times are seconds on the timeline of the
/// channel's device. Arguments are copied. Values that only the platform interprets are passed on unchanged.
///
/// The order of the operations is the contract with the host, so related ones do not always stand together.
class IPlayback
{
public:
    /// Not for the host: give the object back to `IPlaybackManager::DestroyPlayback`, which also stops it.
    virtual ~IPlayback() = default;

    /// The id in this object's events, which is also its media-session id at the platform.
    virtual int32_t GetObjectId() = 0;

    /// The next start plays the channel by time. `nDisplayValue` tells the platform where to draw.
    virtual void SetStreamParamByTime(const std::string& strChannelId, uint64_t nDisplayValue,
                                      const PlaybackByTimeParam& struParam) = 0;
    /// The next start plays one record file of the device, of central storage or of cloud storage. `nDisplayValue` as
    /// above; `PlaybackFileParam` says which of its fields the start reads. A cloud file's `tPlayTime` is held within
    /// the file. The times of every start are held to those a recording can have (RecordFile.h) before they are
    /// converted. A start of a file of the device or of central storage whose begin is after its end gives -1, unless
    /// that end is `OpenTime`.
    virtual void SetStreamParamByFile(const std::string& strChannelId, uint64_t nDisplayValue,
                                      const PlaybackFileParam& struParam) = 0;
    /// Changes the range of the file that `SetStreamParamByFile` was given.
    virtual void UpdateLastFileTime(int64_t tBeginTime, int64_t tEndTime) = 0;
    /// Whether the channel has a function, named by its decimal id. The host's device tree answers for as long as the
    /// platform has reported no function.
    virtual bool CheckChannelRight(const std::string& strRight) = 0;
    /// The next start plays a file on the local disk.
    virtual void SetLocalPlaybackParam(uint64_t nDisplayValue, const LocalPlaybackParam& struParam) = 0;
    /// Takes the files for a playback by time, and merges touching segments of one file into ranges. Gives 0.
    /// Set the channel first: segments on either side of its device's daylight-saving change stay apart.
    /// Segments touch when one begins in the second that the other ends, both ends being included; segments that
    /// overlap join too. Segments of consecutive seconds, such as [02:00:00, 02:00:59] and [02:01:00, 02:01:59], stay
    /// two ranges. The hour that the device's clock repeats in autumn has the same times on the timeline both times,
    /// and the host's data library says whether such a time is in daylight-saving time and to which hour it converts;
    /// the plugin cannot tell the two hours apart. Segments of one file from both hours join into one range, and a
    /// start by time converts its times as the library does, so it plays one of the two hours: the first, where the
    /// library counts the repeated hour as daylight-saving time. A start by file sends the file's name with its times
    /// converted the same way.
    virtual int32_t SetRecordFileSet(const RecordFileSet& struFileSet) = 0;
    /// Replaces the files; the merged ranges stay as they are. By time from central storage, the playback stays on the
    /// range that it plays or chose, which is also the range that `GetPlaybackFileIndex` names while a file or a local
    /// file plays after it (those starts leave the position where it was); otherwise it finds the file that the
    /// position names among the new ones, and stays where it was when they lack it. The kind is that of what played
    /// or was chosen by time, not of the request stored since: the same holds for what a start that the platform has
    /// not answered would go back to if refused. What follows is walked from there.
    virtual void UpdateRecordFileSet(const RecordFileSet& struFileSet) = 0;
    /// Two values for the platform that every later start carries.
    virtual void SetPlayStartOption(uint32_t iOption1, uint32_t iOption2) = 0;

    /// Posts a query of the channel's rights (`ChannelRights`) and the start of what was set last. What it starts and
    /// the window it draws in are those set at the call: a setting made after it, even before the platform is asked,
    /// is for the next start. After 0, the outcome follows as `StartedByTime`, `StartedByFile` or `StartedLocalFile`;
    /// it is -1 when a stop came first.
    /// Gives -1, and no outcome follows, when no file has the play time and stream type, the record source cannot be
    /// played, a file of the device or of central storage begins after an end that is not open, or a channel is to be
    /// played without a group manager. Does not stop what is playing, which goes on as before when the platform refuses
    /// the start, with the play position, the last played file and the daylight-saving flag for `UpdateDstFlag` that it
    /// had; a start that a stop came before leaves those three as they were too. A stop that comes while the platform
    /// has not answered reports the stream that played before. Until the platform takes a start of another kind, a
    /// playback by time moves on through its ranges on its own channel and ends as it would, though a file or a local
    /// file is set for the next start.
    /// The plugin does not look for the file of a start by file: a file that the platform lacks is a refusal of the
    /// platform's, which `StartedByFile` carries.
    /// A playback by time that moves on to the next range or file reports each move as `StartedByTime` too. When the
    /// platform refuses one, what played is the last that plays: the play position, the last played file and the play
    /// time stay on it, and `RenderOver` follows its end. A move that a start of the host's was taken before reports
    /// -1 and leaves that start's stream to play.
    virtual int32_t StartPlayback() = 0;
    /// The same, and from now on this object decodes in mode 0 whatever the host's settings say.
    virtual int32_t StartPlaybackEx() = 0;
    /// Ends the stream, starts that are still on their way, picture series and a local recording. Gives 0; `Stopped`
    /// follows, for each stop, also of a playback that is stopped already. The object can be started again at once.
    virtual int32_t StopPlayback() = 0;
    /// Posts a seek within the file or range being played, and sets the direction for moving on. Gives 0; no event
    /// follows. A backward seek of device records is dropped while a start has not been answered.
    /// To go to another file or range, stop and start again with that play time.
    /// The platform is sent the time less a begin, which by the record source of what plays once the starts on their
    /// way are taken (where nothing plays, of what was set last) is: for central storage, that of the merged range
    /// that covers the time; for the device, that of the device file last played by time; for `Cloud`, that of the
    /// file given to `SetStreamParamByFile` (its `tBeginTime`, not its `tPlayTime`). Without one the time is sent as
    /// it is. So pass the offset from the file's begin for a `CloudEx` file, for a central-storage file when
    /// `SetRecordFileSet` gave no merged ranges, and for a device file when none was played by time: a timeline time
    /// would be sent whole, past the file's end. Afterwards `tEndTime` holds the length sent with the offset, that of
    /// the range or file whose begin was taken: for a central-storage file played by file, the merged range that covers
    /// the time, or 0 when none does; for a device file when none was played by time, 0; for `CloudEx`, what was
    /// passed.
    /// The length is the end less the begin: for [100, 200], 100, though both ends are included.
    virtual int32_t SeekPlayback(PlaybackSeekParam& struParam) = 0;
    /// Also suspends the sampling of the bit rate, until `ResumePlayback`.
    virtual int32_t PausePlayback() = 0;
    /// Ends a pause.
    virtual int32_t ResumePlayback() = 0;
    /// These three do nothing and give false.
    virtual bool PlayNotSupportedA() = 0;
    virtual bool PlayNotSupportedB() = 0;
    virtual bool PlayNotSupportedC() = 0;
    /// Shows the next frame.
    virtual int32_t PlayOneByOne() = 0;
    /// Turns a local file backwards and shows the next frame. -1 while a stream of another kind plays, whatever is set
    /// next; where nothing plays, unless a local file was set last.
    virtual int32_t PlayOneByOneBack() = 0;
    /// Sets the `PlayDirection` of a local file. -1 as for `PlayOneByOneBack`.
    virtual int32_t SetPlayDirection(uint32_t iDirection) = 0;
    /// Posts a change of speed; 1 is normal. The platform is sent the speed times 1024, truncated toward zero and held
    /// to the range of int32: 0 as 0, -4 as -4096, an infinity as the end of the range on its side, and NaN as 0.
    /// What a speed of 0 or below does is the platform's. Gives 0; no event follows.
    virtual int32_t SetPlaybackSpeed(float fSpeed) = 0;
    /// Turns the picture.
    virtual int32_t SetRotateAngle(uint32_t iAngle) = 0;

    /// Moves within a local file.
    virtual int32_t SetLocalPlaybackPos(float fPosition) = 0;
    /// The position in a local file, or the platform's error code as a float.
    virtual float GetLocalPlaybackPos() = 0;
    /// The times that a local file spans. Both are written on failure too, as 0. -1 for a null pointer.
    virtual int32_t GetLocalPlaybackStartEndTime(uint32_t* pBeginTime, uint32_t* pEndTime) = 0;
    /// Has the platform fill the caller's record with a local file's time.
    virtual int32_t GetLocalPlaybackFileTime(void* pFileTime) = 0;
    /// What `SetLocalPlaybackParam` was given. False for null.
    virtual bool GetLocalPlaybackParam(LocalPlaybackParam* pParam) = 0;

    /// Sets the function that receives the frames' user data; null for none. Waits for a call of the old function that
    /// is running, and so does the destroy. Gives 0.
    virtual int32_t RegisterDataCallBack(PlaybackDataCallback pfnCallback, void* pUser) = 0;
    /// Sets how a fisheye camera is mounted and dewarped.
    virtual int32_t SetFisheyeMode(uint32_t iValue1, uint32_t iValue2) = 0;
    /// Sets the view of a stereo camera.
    virtual int32_t SetStereoViewMode(uint32_t iMode) = 0;
    /// Whether the object has a media-session id, as it has from its creation on. The events tell whether it plays.
    virtual bool IsPlaying() = 0;

    /// The volume; 0 on failure.
    virtual int32_t GetVolume() = 0;
    /// Sets the volume, on the platform's scale.
    virtual bool SetVolume(uint32_t iVolume) = 0;
    /// Posts the opening of the sound, behind any start that was posted. Gives 0; `SoundOpened` follows.
    virtual int32_t OpenSound() = 0;
    /// Gives 0; `SoundClosed` follows with the platform's result.
    virtual int32_t StopSound() = 0;
    /// Not 0 while the sound is open; 0 on failure.
    virtual int32_t IsOpenSound() = 0;

    /// Captures the current frame. Gives the sequence that `PictureCaptured` will carry. With an empty `strDirectory`
    /// it gives `InvalidCaptureSequence`, and no event follows; a folder that is missing gets a sequence and a failed
    /// event. Sequences begin at 1 again after `StopPlayback`. The file is written on a thread of the plugin; a picture
    /// that finds 1024 others waiting is reported as failed.
    virtual uint32_t CapturePicture(const PictureCaptureParam& struParam) = 0;
    /// The same for a series, whose count and interval are in the host's video settings. Each picture has its event,
    /// and the first that fails ends the series. An interval of 0 gives one picture. Also refused when the count is
    /// below 1 or no timer can be had.
    virtual uint32_t MultiCapturePicture(const PictureCaptureParam& struParam) = 0;
    /// Ends every series. Pictures that are already queued are still reported.
    virtual void StopCapturePicture() = 0;

    /// The seconds from the begin of the file or range being played to the current frame, as the platform counts them:
    /// the measure of a seek's offset, not a time on the timeline. For a cloud file the begin is its `tBeginTime`, also
    /// when the start began later, at its `tPlayTime`. 0 on failure.
    virtual int64_t GetPlayedTime() = 0;
    /// The kilobits received in the last second that was sampled. Does not call the platform.
    virtual double GetPlayBitRate() = 0;
    /// The time of the current frame, as the platform gives it; 0 on failure.
    virtual int64_t GetFrameTime() = 0;
    /// Writes the current frame to a file at once. No event follows.
    /// A null path goes to the platform as it is, and its answer decides.
    virtual bool Get24BitPictureFile(const char* szPath, uint32_t iFormat) = 0;
    /// The size of the picture in pixels.
    /// Null pointers go to the platform as they are, and its answer decides.
    virtual bool GetPictureSize(int32_t* pWidth, int32_t* pHeight) = 0;
    /// Sets the aspect of the view.
    virtual bool SetViewProportion(uint32_t iWidth, uint32_t iHeight) = 0;
    /// Posts the capture of a JPEG picture to that path. Gives 0; `MattingPicture` follows.
    virtual int32_t CaptureMattingPicture(const std::string& strPath) = 0;
    /// Whether the crowd-density view fills the window.
    virtual int32_t SetCrowDensityFullWindow(uint8_t bFullWindow) = 0;
    /// As `CaptureMattingPicture`, but `QuorinPicture` follows.
    virtual int32_t CaptureQuorinPicture(const std::string& strPath) = 0;
    /// Sets the clock of a device, which need not be the one being played.
    virtual int32_t DeviceTiming(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2) = 0;

    /// Switches the crowd-density analysis. The flag is kept even when the platform fails.
    virtual int32_t SetCrowdDensityEnable(uint8_t bEnable) = 0;
    /// The flag that was kept; 0 at first.
    virtual uint8_t IsCrowdDensityEnable() = 0;
    /// The same for the car-crowd analysis.
    virtual int32_t SetCarCrowdEnable(uint8_t bEnable) = 0;
    /// The flag that was kept; 0 at first.
    virtual uint8_t IsCarCrowdEnable() = 0;

    /// The position in a local file; 0 on failure.
    virtual float GetPlayPos() = 0;
    /// Moves within a local file.
    virtual bool SetPlayPos(float fPosition) = 0;
    /// The platform's code for the maker of the stream; 0 on failure.
    virtual int32_t GetProviderType() = 0;
    /// The four colour settings of the picture.
    virtual int32_t SetColor(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4) = 0;
    /// Has the platform write them. Null pointers go to the platform as they are, and its result is given.
    virtual int32_t GetColor(uint32_t* pValue1, uint32_t* pValue2, int32_t* pValue3, uint32_t* pValue4) = 0;
    /// Switches one audio channel.
    virtual bool SetAudioChannelState(uint32_t iChannel, uint8_t bState) = 0;
    /// Shows or hides one kind of intelligent-video overlay.
    virtual int32_t SetIvsShowFlag(uint32_t iKind, uint8_t bShow) = 0;
    /// Whether privacy masks are lifted. Later starts and local recordings carry the flag even when this call fails.
    virtual int32_t SetPrivacyRecover(uint8_t bRecover) = 0;
    /// Sets how large pictures are adjusted, until the next start applies the host's setting again.
    virtual int32_t SetLargePicAdjustment(uint32_t iValue) = 0;
    /// Switches one kind of the platform's video callback.
    virtual int32_t SetVideoCallBackEnable(int32_t iKind, uint8_t bEnable) = 0;
    /// Keeps a function, which is never called. Gives 0.
    virtual int32_t RegisterCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser) = 0;
    /// Sets the function that later starts by time and by file hand to the platform for the media data. Gives 0.
    virtual int32_t RegisterMediaCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser) = 0;

    /// Starts dewarping. Gives 1 on success and 0 on failure.
    virtual int32_t StartFisheyeEx(uint32_t iValue1, int64_t nValue2) = 0;
    /// Starts dewarping, and gives the platform's result.
    virtual int32_t StartFisheye(int64_t nValue1, uint32_t iValue2, int32_t iValue3, int64_t nValue4) = 0;
    /// Ends the dewarping.
    virtual int32_t CloseFisheye() = 0;
    /// Steers the fisheye view. Here and below, an untyped pointer is to a record of the platform.
    /// Such a pointer goes to the platform as it is, null too, and the platform's answer decides.
    virtual bool ControlFishEye(void* pControl) = 0;
    /// Has the platform fill the record with the pan, tilt and zoom of the view.
    virtual bool GetFishEyePtzInfo(void* pInfo, uint8_t bFlag) = 0;
    /// Sets the dewarping parameters. `pExtraValues` points to four more values, or is null for zeros.
    virtual bool SetFisheyeParams(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                  uint32_t iValue5, uint32_t iValue6, uint32_t iValue7, uint32_t iValue8,
                                  uint32_t iValue9, const uint32_t* pExtraValues) = 0;
    /// Has the platform fill the record with the dewarping parameters.
    virtual bool GetFisheyeParams(void* pParams) = 0;

    /// Keeps the flag; 0 also forgets the analysis rules until the stream brings them again. No platform call.
    virtual void SetIvsRuleEnable(uint8_t bEnable) = 0;
    /// The flag that was kept; 0 at first.
    virtual uint8_t GetIvsRuleEnable() = 0;
    /// Replaces the list with the rules that the stream has brought. False for null.
    virtual bool GetAnalyseRules(std::vector<IvsAnalyseRule>* pRules) = 0;
    /// Shows only a region of the picture. `pRect` points to four values; false for null.
    virtual bool SetDisplayRegion(const uint32_t* pRect, void* pWindow, uint8_t bEnable) = 0;
    /// Starts and stops picture enhancement.
    virtual bool StartIVSE() = 0;
    virtual bool StopIVSE() = 0;
    /// Switches one kind of enhancement. `pValues` points to eight values, the first being the kind; false for null.
    virtual bool SetIVSE(const uint32_t* pValues, uint8_t bEnable) = 0;
    /// The state that the three operations above have left. Neither of these two calls the platform.
    virtual VideoIvseState GetVideoIvseState() = 0;
    virtual void SetVideoIvseState(VideoIvseState struState) = 0;

    /// Arms or disarms one `OnceNotify` event, which comes with the platform's next state push 110 for this playback,
    /// not at once: a host that waits for it after arming waits until then. A stop disarms it. Gives true.
    virtual bool OnceNotifyEnable(bool bEnable) = 0;
    /// Have the platform write a frame that the caller holds to a picture file. False for a null path.
    virtual bool ConvertToBmpFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                  uint32_t iValue4, const char* szPath) = 0;
    virtual bool ConvertToJpegFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                   uint32_t iValue4, uint32_t iValue5, const char* szPath) = 0;
    /// 1 while a local recording runs. A stop of the stream (`StopPlayback`, or the stream going offline, which stops
    /// it on the pool) also ends the recording, and `RecordStarted` and `RecordStopped` name no recording: a
    /// `RecordStopped` of that stop can come after the `RecordStarted` of a recording that the host began meanwhile.
    /// A stop clears this answer only for the recording that was running when the stop began. A recording that the
    /// host stops and begins again while such a stop runs may be ended by the platform all the same, and this still
    /// gives 1 for it.
    virtual uint8_t IsRecording() = 0;
    /// Records the stream into a local file, and gives true when the platform began. An empty path gives false at once,
    /// and no event follows. Otherwise the path's folders are made first, as far as they can be; one that cannot be
    /// made is not reported by itself, and the platform's result decides. `RecordStarted` follows with that result, so
    /// the event and the answer agree.
    /// A playback that plays nothing, stopped or never started, does not refuse it by itself: the platform is asked all
    /// the same, and its answer decides the result, the event and `IsRecording`.
    virtual bool StartRecord(const PlaybackStartRecordReq& struReq) = 0;
    /// `RecordStopped` follows. When the platform fails, `IsRecording` keeps its answer.
    virtual void StopRecord() = 0;
    /// Keeps a text, which nothing reads.
    virtual void SetRemark(std::string strRemark) = 0;
    /// Does nothing.
    virtual void IgnoredOperationA() = 0;

    /// Changes the fisheye options. A failure is only logged.
    virtual void UpdateFisheyeOptParam(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                       uint32_t iValue5) = 0;
    /// The platform's fisheye state; 0 on failure.
    virtual uint8_t GetFisheyeState() = 0;
    /// Does nothing.
    virtual void IgnoredOperationB() = 0;
    /// Has the platform fill the record with its description of the fisheye view.
    virtual bool GetFisheyeInfo(void* pInfo) = 0;
    /// Shows or hides a second region of the fisheye view.
    virtual bool ShowFisheyeSecondRegion(uint64_t nValue1, uint64_t nValue2, int8_t bShow) = 0;
    /// Hands the platform such a description as `GetFisheyeInfo` gives.
    virtual bool SetFisheyeInfo(void* pInfo) = 0;
    /// The electronic pan, tilt and zoom settings: one, all of them appended to the list, and all of them replaced.
    /// A null list gives false, and the platform is not asked.
    virtual bool GetFisheyeEptzUpdateParam(uint64_t nUnused, void* pParam, uint8_t bFlag) = 0;
    virtual bool GetFisheyeEptzUpdateParams(uint64_t nUnused, std::vector<FisheyeEptzParam>* pParams) = 0;
    virtual bool SetFisheyeEptzUpdateParams(uint64_t nUnused, const std::vector<FisheyeEptzParam>& vecParams) = 0;

    /// Opens a group of playbacks that run in step, and gives the handle that the platform wrote, whatever its result:
    /// 0 when it wrote none. The caller closes a handle that is not 0.
    virtual int64_t OpenPlayGroup() = 0;
    /// Posts the joining of a group, or with 0 the leaving of any, behind any start that was posted. Gives true; no
    /// event follows.
    /// Joining does not leave a group that the object is in: only the join is sent, and whether the object stays in the
    /// other group is the platform's. Leave it first to move from one group to another.
    virtual bool SetMultiPlayGroup(uint64_t nGroup) = 0;
    /// Leaves the group at once. Leave this way before destroying the object: a destroy leaves no group, so the
    /// platform keeps it in the group, and a leave that `SetMultiPlayGroup` posted and has not run by then is dropped.
    virtual bool DelFromPlayGroup(int64_t nGroup) = 0;
    /// These four steer all playbacks of the group. `iPause` 0 resumes. The speed is sent as it is, 1 being normal, but
    /// held to the range that `SetPlaybackSpeed` can send, -2097152 to 2097152: an infinity as the end on its side, and
    /// NaN as 0.
    virtual bool SetPlayGroupDirection(int64_t nGroup, uint32_t iDirection) = 0;
    virtual bool SetPlayGroupSpeed(int64_t nGroup, float fSpeed) = 0;
    virtual bool PausePlayGroup(int64_t nGroup, int32_t iPause) = 0;
    virtual bool StepPlayGroup(int64_t nGroup) = 0;
    /// Closes a group that `OpenPlayGroup` gave.
    virtual bool ClosePlayGroup(int64_t nGroup) = 0;

    /// Sets the flag and text that later events carry back. Gives true.
    virtual bool SetNotifyExtraInfo(uint8_t bHasExtraInfo, std::string strExtraInfo) = 0;
    /// A flag for the platform that later starts by time and by file carry. Gives true.
    virtual bool SetInitPlayFlag(uint8_t bFlag) = 0;
    /// What `UpdateDstFlag` noted last; -1 before that.
    virtual int32_t IsDst() = 0;
    /// The stream mode of the host's video settings when this object was made.
    virtual int32_t GetStreamMode() = 0;
    /// Notes whether the last start began in daylight-saving time, judged where its picture begins: backwards from
    /// the play time, and for a cloud file at the play time held within the file. That is also 1 before any start, for
    /// an open range and for a device without daylight saving.
    virtual void UpdateDstFlag() = 0;

    /// Has the platform pass the stream on to the receiver of that id, and ends that.
    virtual int32_t StartPushMediaStream(const std::string& strId, uint32_t iValue) = 0;
    virtual int32_t StopPushMediaStream() = 0;
    /// Tell the platform of the window's size and of the mouse in it.
    virtual int32_t SetWindowSize(uint32_t iWidth, uint32_t iHeight, int64_t nValue) = 0;
    virtual int32_t SetWindowMouseEvent(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                        uint32_t iValue5) = 0;
    /// Has the platform draw a frame.
    virtual int32_t DrawFrame(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4) = 0;
    /// Sets the texts on the screen. Gives 1 on success and 0 on failure.
    virtual int32_t SetRenderOSDInfoEx(const RenderOSDInfo& struInfo) = 0;
    /// The range of the remote file as the platform's text. On failure the text is left as it was. -1 for null.
    virtual int32_t GetRemoteFilePlaybackTimeRange(std::string* /*pRange*/) { return 0; }

    // None of the rest calls the platform.

    /// 1 when the time lies in the daylight-saving period of the channel's device, otherwise 0.
    /// Before a channel is set, or when the host does not know the channel's device, the device record stays empty, and
    /// the host's data library judges by its empty time-zone record, which has no daylight saving: 0.
    virtual int32_t IsTimeInDst(int64_t tTime) = 0;
    /// Which file of which channel set is being played; for central storage, which merged range, and 0. All bits are
    /// set in both once playing forward has passed the last merged range. Past the first range backward, and past the
    /// last device file either way, both still name the range or file played last. Does nothing for a null pointer.
    virtual void GetPlaybackFileIndex(uint32_t* pFileIndex, uint32_t* pSetIndex) = 0;
    /// The last merged range that covers the time, or backwards the first, with its file's key and name. When there is
    /// none, or a pointer is null, all bits are set and nothing is written.
    virtual uint32_t GetPlaybackIndexByTime(int64_t tTime, bool bBackward, uint32_t* pFileKey,
                                            std::string* pFileName) = 0;
    /// The stream type of a central-storage file that covers the time; 0 when there is none.
    virtual int32_t GetStreamTypeByTime(int64_t tTime) = 0;
    /// The channel that was set last. A local file does not change it.
    virtual std::string GetChannelId() = 0;
    /// The state value that the platform reported last for the stream; 0 before that.
    virtual uint32_t GetExtraState() = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IPlaybackObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IPlaybackObserver* pObserver) = 0;

    /// The device file being played by time, with its range as the device answered it. False for null.
    virtual bool GetLastPlaybackFileParam(PlaybackFileParam* pParam) = 0;
};

} // namespace Kelvane
