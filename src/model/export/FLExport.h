#pragma once

/* The interface of an export plug-in, in plain C. A plug-in is a bundle whose code has all four functions; they are
   called on one thread, for one export at a time. See docs/daemon-protocol.md for the keys of its Info.plist. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A log record in the machine's own byte order. */
typedef struct FLExportRecord {
    uint16_t kind;
    uint32_t date; /* seconds since 1970 */
    uint32_t tieBreak;
    uint32_t daemonValue;
    uint32_t address;
    uint32_t mask;
    uint16_t id;
    uint16_t packetPresent; /* not 0 when the fields from `protocol` to `unit` describe a packet */
    uint16_t protocol;      /* 1 TCP, 2 UDP, 3 ICMP, 4 IGMP */
    uint16_t service;       /* a port; for ICMP and IGMP the type in the high byte and the code in the low */
    uint16_t sourcePort;
    uint16_t destinationPort;
    uint32_t sourceAddress;
    uint32_t destinationAddress;
    uint16_t tcpFlags;
    char interface[10]; /* not terminated when full */
    int16_t unit;
    uint16_t frontEndMark;
    char text[64]; /* UTF-8; not terminated when full */
} FLExportRecord;

/* The places of the UTF-8 strings that come with a record. Each may be null. */
enum {
    FLExportKindText, /* an HTML fragment when FLETextEncoding asks for it; all others are plain text */
    FLExportAddress,
    FLExportHostName,
    FLExportSourceAddress,
    FLExportSourceHostName,
    FLExportDestinationAddress,
    FLExportDestinationHostName,
    FLExportValueCount
};

/* The one exception: a record's kind has no text. */
enum { FLExportCorruptedRecord = 2 };

/* The answers to an exception. */
enum { FLExportKeepRecord = 0, FLExportSkipRecord = 1, FLExportAbort = 2 };

/* The times of FLExportStart count from 1 January 2001, which is this many seconds after 1970. */
enum { FLExportEpoch = 978307200 };

#pragma GCC visibility push(default)

/* `file` is an open descriptor that stays the caller's. `version` is 1 and `options` 0. */
void FLExportStart(int file, const char* bundlePath, int32_t version, int32_t options, uint8_t withHostNames,
                   uint32_t now, uint32_t earliest, uint32_t latest);
void FLExportAdd(int file, const FLExportRecord* record, const char* const* values, int32_t count);
void FLExportStop(int file);
int32_t FLExportExceptionRaised(int32_t exception);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
