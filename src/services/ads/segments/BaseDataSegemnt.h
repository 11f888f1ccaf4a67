#pragma once

#include "platform/reflection/Fields.h"

#include <string>
#include <vector>

namespace tb {

struct SegmentData;

/// One kind of tuning in a segment. The field names of its `config` are the format of its remote record.
class BaseDataSegemnt {
public:
    virtual ~BaseDataSegemnt() = default;

    /// Takes the remote record whole if there is one, else the same kind's record of `data`.
    virtual void InitSegemnt(const SegmentData& data, int idSegment) = 0;
    virtual std::string ToJsonConfig() const = 0;
};

/// `Kind` has a `config` and names its remote key `kKey`. Defined for each kind in SegmentData.cpp.
template <class Kind> class SegmentRecord : public BaseDataSegemnt {
public:
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    std::string ToJsonConfig() const override;
};

} // namespace tb
