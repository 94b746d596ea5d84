#include "DrawingGroupKey.hxx"

#include <boost/functional/hash.hpp>

#include <Base_String.hxx>

namespace morva::internal {

bool DrawingGroupKey::operator==(const DrawingGroupKey& other) const
{
    return layer.Name() == other.layer.Name() && appearance == other.appearance;
}

std::size_t DrawingGroupKeyHash::operator()(const DrawingGroupKey& key) const
{
    std::size_t seed = ModelData_AppearanceHash()(key.appearance);
    const Base_String utf8 = key.layer.Name().ToUTF8();
    const std::string& name = utf8.Std();
    boost::hash_combine(seed, boost::hash_range(name.begin(), name.end()));
    return seed;
}

} // namespace morva::internal
