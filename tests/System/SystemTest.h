#pragma once

#include "Support/PluginTest.h"
#include "Support/TempFolder.h"

#include <Kelvane/IDownloadManager.h>
#include <Kelvane/IPlayback.h>
#include <Kelvane/IRecordAbstract.h>
#include <Kelvane/IRecordData.h>
#include <Kelvane/IRecordLock.h>
#include <Kelvane/IRecordSnapshot.h>
#include <Kelvane/IRecordTag.h>

namespace Kelvane::Testing
{

/// The name of a file in the test's folder that can be played.
constexpr char LocalFile[] = "local.rec";

/// A script that fails a call. A release takes effect all the same, so that whatever is still open afterwards is
/// something that the plugin never asked to release.
int32_t FailCall(const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed);

/// The plugin on the whole site. Once its objects are destroyed, nothing that they opened may be left.
class SystemTest : public PluginTest
{
public:
    /// Creates an object of the pointer's feature.
    void Open(Feature<IRecordData>& pObject);
    void Open(Feature<IPlayback>& pObject);
    void Open(Feature<IDownloadManager>& pObject);
    void Open(Feature<IRecordTag>& pObject);
    void Open(Feature<IRecordLock>& pObject);
    void Open(Feature<IRecordSnapshot>& pObject);
    void Open(Feature<IRecordAbstract>& pObject);

protected:
    explicit SystemTest(StandIn::Mode enumMode = StandIn::Mode::Stepped,
                        StandIn::KeyOrder enumPoolOrder = StandIn::KeyOrder::OneAtATime);
    ~SystemTest() override;

    CTempFolder folder;

private:
    const size_t m_nQueuesAtFirst = runtime.QueueCount();
};

} // namespace Kelvane::Testing
