// Cross-promotion: asks the maker's server for other games to advertise and shows them in turn, one
// for each request, up to a daily cap. A game that the player has accepted is never shown again.
// This edition never asks; one call of `RequestCrossData` is all that it takes.
#pragma once

#include "Classes/Service.h"
#include "engine/Http.h"

#include <optional>
#include <string>
#include <string_view>

// One game of the server's list.
struct OruCrossData {
    int index = 0;           // names it in the store
    int crossPromoOrder = 0; // its place in the list, from 1
    std::string imageUrl{};
    std::string downloadUrl{};
};

class OruCrossTool : public Service<OruCrossTool> {
public:
    enum E_CROSS_TRACK { CROSS_TRACK_SHOW, CROSS_TRACK_CLICK };

    // Whatever goes wrong on the way, the player just sees no overlay.
    static void RequestCrossData(std::string gameId);

    // The overlay's report that the player has closed it.
    static void onOverlayClosed(bool accepted);

private:
    static void ReceiveResponse(const engine::HttpResponse& response);
    static void ConvertData(std::string_view body);
    static void RequestImage();
    static void ReceiveImageResponse(const engine::HttpResponse& response);
    static void show(std::string_view pictureBytes);
    static void SenTracking(E_CROSS_TRACK track);

    std::string gameId_;
    std::optional<OruCrossData> chosen_;
};
