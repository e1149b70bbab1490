/*
 * Sets up the two columns of the trusted hosts and decides whether an address may be added to
 * them.
 */
#include "protection/antivandal/FLFriendListController.h"

namespace fenlock {

FLFriendListController::FLFriendListController(PaneContext& context)
    : HostListPane(context,
                   {
                       {.identifier = "address", .title = text("Address", "Antivandal"), .width = 160, .grows = true},
                       {.identifier = "delay", .title = text("Time Left", "Antivandal"), .width = 120},
                   })
{
}

// A trusted host may be one of the computer's own addresses.
std::optional<QString> FLFriendListController::refusal(quint32 address, quint32) const
{
    // The stop list and the trusted hosts are searched together, so an address in either can be
    // refused. The mask plays no part.
    return friendListRefusal(
        FLAntivandalUtilities::listContainingIPAddress(*records().gStopList, *records().gFriendList, address));
}

} // namespace fenlock
