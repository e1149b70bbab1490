#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

#include <list>

// Opera's binary cookie file, and the tree that mirrors it. After a header of 12 bytes come, depth first:
//
//     domain    = Domain record, path body, domain..., EndOfDomain
//     path body = Cookie record..., (Path record, path body)..., EndOfPath
//
// A record is a tag, a length and fields; a field is a tag, a length and data. All numbers are big-endian.

namespace fenlock {

enum class OperaTag : quint32 {
    Domain = 0x01,
    Path = 0x02,
    Cookie = 0x03,
    Name = 0x10,
    Value = 0x11,
    Expires = 0x12,
    LastUsed = 0x13,
    Comment = 0x14,
    CommentUrl = 0x15,
    PathName = 0x1D,
    Label = 0x1E,
    Filter1 = 0x1F,
    Filter2 = 0x21,
    Filter3 = 0x25,
    EndOfDomain = 0x84,
    EndOfPath = 0x85,
    SecureFlag = 0x89,
};

/// How deep domains, and paths, may nest: far more than any site needs, far less than the stack holds.
inline constexpr int operaDepthLimit = 256;

/// Of each cookie only what its record holds is set; its path is its place in the tree.
using FLOperaCookiesList = std::list<Cookie>;

struct FLOperaPathComponentNode {
    QString name; ///< Empty for the root of a domain.
    FLOperaCookiesList cookies;
    std::list<FLOperaPathComponentNode> children;

    bool isEmpty() const { return cookies.empty() && children.empty(); }
};

/// One label of a host name. The top level holds the last labels.
struct FLOperaDomainNode {
    QString name;
    OperaFilters filters;
    FLOperaPathComponentNode pathTree;
    std::list<FLOperaDomainNode> children;
};

struct OperaFile {
    OperaFileLengths lengths;
    std::list<FLOperaDomainNode> domains;
};

/// All or nothing: what is not understood would be lost by the next write. A path's cookies come out in the reverse
/// of the file's order.
Result<OperaFile> parseOperaFile(QByteArrayView bytes);

/// Fails when a length does not fit the file's width.
Result<QByteArray> serializeOperaFile(const OperaFile& file);

} // namespace fenlock
