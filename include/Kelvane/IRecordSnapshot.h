#pragma once

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

/// A picture out of a recording that a search found.
struct RecordSnapshotParam
{
    std::string strChannelId;
    std::string strPicturePath; ///< The file that the platform writes.
    int64_t nSnapshotValue = 0; ///< Handed to the platform with a central-storage file.
    /// Its record source selects the way: the device is asked by time, central storage for a file, cloud storage for
    /// the first file of the first channel. The device is asked for the set's range, or for 2 seconds from its begin
    /// when that is a moment; a set whose begin is after its end is `Refused` without asking. Central storage takes,
    /// in the first channel set that has files, the first file that ends after the set's begin, or else that set's
    /// first file. It asks from the later of the two begins (the set's and the file's) to the earlier of the two ends,
    /// or for 86,399 seconds from that begin when that span is reversed, as given or in UTC. Times are held to those a
    /// recording can have (RecordFile.h).
    RecordFileSet struRecordFileSet;
};

/// A picture out of a local record file.
struct LocalRecordParam
{
    std::string strLocalFile;
    std::string strPicturePath; ///< The file that the platform writes.
    uint8_t bWantInfo = 0;      ///< 1: ask the platform for `Param::nLocalValue`.
};

namespace SnapshotKind
{
constexpr int32_t Record = 0;
constexpr int32_t LocalFile = 1;
} // namespace SnapshotKind

class IRecordSnapshotObserver
{
public:
    struct Param
    {
        int32_t iObjectHandle = 0;
        int32_t iKind = SnapshotKind::Record;
        /// `Ok` only when the picture was written. Otherwise the platform's error code, or `Refused` when the set has
        /// no usable file: for central storage, only when no channel set has a file; from the device, when the set's
        /// begin is after its end, and then nothing is asked. A set of a source that gives no pictures reports the
        /// error of its search, if it had one.
        int32_t iResult = ResultCode::Ok;
        uint32_t iSequence = 0; ///< What the operation returned.
        std::string strPicturePath;
        uint32_t nBeginTime = 0;  ///< From a record: the lower 32 bits of the set's begin.
        uint32_t nLocalValue = 0; ///< From a local file: the platform's value, if it was asked for.
        int32_t iSdkHandle = 0;
    };

    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IRecordSnapshotObserver() = default;
};

/// Takes single pictures out of recordings without playing them. Several may be under way at once: each request is
/// copied, gets a number that is unique in the process, and is answered by one notification with that number. Any
/// thread may call it, but no call may begin while or after it is destroyed; one that is running then ends safely.
class IRecordSnapshot
{
public:
    /// Not for the host: give the object back to the resource manager.
    virtual ~IRecordSnapshot() = default;
    /// The id in this object's notifications.
    virtual int32_t GetObjectId() = 0;

    /// `SnapshotKind::Record` follows. With `bClearPending`, this object's snapshots of both kinds that have not begun
    /// are dropped first, and are never answered.
    virtual uint32_t RecordSnapshot(const RecordSnapshotParam& struParam, bool bClearPending) = 0;
    /// `SnapshotKind::LocalFile` follows.
    virtual uint32_t LocalRecordSnapshot(const LocalRecordParam& struParam) = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IRecordSnapshotObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IRecordSnapshotObserver* pObserver) = 0;
};

} // namespace Kelvane
