// Screen recording. The Android activity has no recorder, so only the switch is kept.
#pragma once

#include "Classes/Service.h"

#include <map>
#include <string>

class OruEveryPlay : public Service<OruEveryPlay> {
public:
    static void InitEveryPlay() { SetUse(false); }
    static void SetUse(bool use) { getInstance().inUse = use; }

    static void StartRecording() {}
    static void StopRecording() {}
    static void PauseRecording() {}
    static void ResumeRecording() {}
    static void ShowSharingModal(const std::map<std::string, std::string>& /*metadata*/) {}

    bool inUse = false;
};
