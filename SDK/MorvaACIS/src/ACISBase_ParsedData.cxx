/*
 * Answers counting questions by scanning the records on every call; nothing is cached, so results
 * follow later changes to the records. History records are skipped by each count.
 */
#include "ACISBase_ParsedData.hxx"

namespace morva {

ACISBase_ParsedData::~ACISBase_ParsedData() = default;

std::map<std::string, std::size_t> ACISBase_ParsedData::CountsByType() const
{
    std::map<std::string, std::size_t> counts;
    for (const Record& record : records) {
        if (!record.history) {
            ++counts[record.type];
        }
    }
    return counts;
}

std::size_t ACISBase_ParsedData::Count(const std::string& type) const
{
    std::size_t n = 0;
    for (const Record& record : records) {
        if (!record.history && record.type == type) {
            ++n;
        }
    }
    return n;
}

std::size_t ACISBase_ParsedData::CountKind(const std::string& kind) const
{
    // The dash is part of the suffix: CountKind("surface") looks for "-surface", so
    // "plane-surface" counts but a bare "surface" does not.
    const std::string suffix = "-" + kind;
    std::size_t n = 0;
    for (const Record& record : records) {
        const std::string& t = record.type;
        if (!record.history && t.size() > suffix.size()
            && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) {
            ++n;
        }
    }
    return n;
}

} // namespace morva
