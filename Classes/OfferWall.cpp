/*
 * Keeps one process-wide pointer that install replaces; nothing here deletes it.
 */
#include "Classes/OfferWall.h"

namespace tapjoy {
namespace {

Tapjoy* installed = nullptr;

} // namespace

Tapjoy* Tapjoy::current()
{
    return installed;
}

void Tapjoy::install(Tapjoy* sdk)
{
    installed = sdk;
}

} // namespace tapjoy
