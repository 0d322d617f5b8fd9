#pragma once

// Kelvane, the recorded-video plugin. A host starts here.
//
// Loading
//   Load the library and call its one export, Vesk_Plugin_GetInstance. Lend the plugin the managers "GroupManager",
//   "Talmer" and "UserManager" with AddResourceManager, then take its own with GetResourceManager: that is an
//   IPlaybackManagerEx, which creates the feature objects. An object finds its managers when it is created, so lend
//   them first. The plugin needs no call of Init. The export gives the same plugin object until that object is
//   deleted; after that it makes a new one, which holds no managers: lend them to it again.
//
// Threads
//   Call the export, the plugin object and the resource manager from one thread at a time; a destroy from inside
//   Notify is such a call too. The simple arrangement is to make all of these calls, every create and destroy among
//   them, on the user-interface loop's thread: no two of them then meet, and a destroy there never waits for a
//   Notify, so none needs a lock. A host that also creates or destroys on another thread must keep those calls apart
//   from the loop's without a lock that an observer waits for: a destroy on another thread waits for a Notify of that
//   object that is running, and a Notify that waits for the destroying thread never returns. So a destroy inside
//   Notify may only try such a lock, and leave the destroy for later when another thread holds it.
//   A playback is called from one thread, and every other feature object from any thread. Creating and destroying
//   an object are calls of the resource manager, under the rule above, not of the object: a playback may be made and
//   destroyed on another thread than the one that calls it. Searches, changes and the
//   start of a playback return at once: their platform work runs on the host's platform-call pool, and its outcome
//   comes later as a notification. Downloads and most controls of a playback call the platform on the caller's
//   thread. No operation throws, except when memory runs out.
//   No call waits for the loop or the pool to run a task. Only these wait for another thread: a destroy, for a Notify
//   of that object that is running and for a lent manager's notification of that object that is running (through its
//   RemoveObserver); RegisterObserver and UnRegisterObserver, for a Notify of that object that is running; a stop or
//   destroy of a playback, for its queued pictures to be written; the destroy of a playback, for a sample of its bit
//   rate that is running; RegisterDataCallBack and the destroy of a playback, for a call of the old data function
//   that is running. The others wait for nothing of the host's but the platform and the lent managers.
//   A feature object may be destroyed while one of its calls is still running on another thread: the call ends
//   safely, and what it would still begin is not begun or is stopped again (a download start that stops its download
//   so gives NoDownload; one by file that finds the managers gone is refused, as IDownloadManager.h says).
//   What stays the host's duty is the order of the two: a destroy on another thread may overlap a call only when it
//   follows what that call caused, such as the notification that the call led to. A flag that the calling thread
//   sets just before the call does not show that the call has begun, and a destroy on the strength of it may come
//   before the call has taken hold of the object. So a destroy must not run at the same time as a call of that
//   object that the host begins on another thread during or after it. A worker that makes two calls in a row, and
//   an observer that destroys the object on the answer to the first, need a lock of the host's that orders the
//   second call and the destroy: a flag that the worker reads before the second call can be read just before the
//   destroy, and the second call would then begin after it. The observer may wait for that lock, as long as the
//   worker makes no call under it that waits for a Notify of that object.
//
// Notifications
//   Observers are called on the host's user-interface loop, the newest first. Any thread may register and unregister
//   them, also those of a playback; register before the first request, or its answers may pass unheard. From inside
//   Notify an observer may call the object and may destroy it, even while the call that led to the notification has not
//   yet returned on another thread, but must not register or unregister observers of that same object. Once a destroy
//   has returned, no observer of that object is called again; a destroy on another thread waits for a Notify that is
//   running. An observer that destroys its object from inside Notify is still running when the destroy returns: free it
//   only once that Notify has returned.
//
// Lifetime
//   Destroy every feature object through the manager and, once every call of them has returned, delete the plugin
//   object. Work that was already running ends on its own: keep the lent managers alive and the library loaded until
//   the pool and the loop hold no more of its tasks and the platform has stopped calling back, as it has once the
//   host has shut the platform's library down. Let the pool run those tasks, do not discard them: a destroyed playback
//   leaves the release of its stream there.
//
// Texts
//   Texts are UTF-8. One longer than the platform's field for it is cut after the last whole character that fits;
//   bytes that are not UTF-8 go as they are.
//
// Compatibility
//   Hosts call operations by position and read records by field order, so neither ever changes. The interfaces pass
//   C++ library types: build the plugin with the host's compiler and headers.

#include <Kelvane/IPlaybackManager.h>
#include <VeskPluginAPI/IPluginAPI.h>

namespace Kelvane
{

constexpr char PluginEntryName[] = "Vesk_Plugin_GetInstance";

/// The export. Gives the plugin object, an `IClientLogicalPluginAPI`, and registers it with the host. Every call gives
/// the same object until the host deletes it; the call after that makes a new one.
using PluginEntry = VeskPluginAPI::IPluginAPI* (*)();

} // namespace Kelvane
