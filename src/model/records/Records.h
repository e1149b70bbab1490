#pragma once

// Every record that the daemon and its front ends exchange.

#include "model/records/Applications.h"
#include "model/records/Configurations.h"
#include "model/records/DataVault.h"
#include "model/records/Exports.h"
#include "model/records/Firewall.h"
#include "model/records/HostLists.h"
#include "model/records/LogRecord.h"
#include "model/records/Settings.h"
#include "model/records/Traffic.h"
#include "model/records/Trojans.h"
#include "model/records/Warehouse.h"
#include "model/records/WebFilters.h"
