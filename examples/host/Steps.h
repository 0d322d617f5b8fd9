#pragma once

// What an operator does in a day. Each step makes the objects it needs, checks what they answer, and gives its report.

#include "Site.h"

#include <Kelvane/IPlaybackManager.h>
#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <filesystem>
#include <string>

struct Session
{
    Kelvane::IPlaybackManagerEx& manager;
    uint32_t iSdkHandle;          ///< From the host's login.
    std::filesystem::path folder; ///< For pictures and recordings.
};

/// The camera's files of the day, in the form that playbacks, snapshots and downloads take.
Kelvane::RecordFileSet FindFiles(const Session& struSession, const Camera& struCamera);

// Search.cpp
std::string ShowCalendar(const Session& struSession);
std::string SearchDay(const Session& struSession);
std::string SearchAlarms(const Session& struSession);
std::string SearchRegion(const Session& struSession);
std::string ShowSynopsis(const Session& struSession);
std::string CheckCloudFiles(const Session& struSession);
std::string DeleteRecording(const Session& struSession);

// Play.cpp
std::string PlayAcrossGap(const Session& struSession);
std::string PlayInStep(const Session& struSession);
std::string CapturePicture(const Session& struSession);
std::string RecordLocally(const Session& struSession);

// Keep.cpp
std::string TakeSnapshot(const Session& struSession);
std::string LockRecording(const Session& struSession);
std::string TagMoment(const Session& struSession);
std::string DownloadRange(const Session& struSession);
