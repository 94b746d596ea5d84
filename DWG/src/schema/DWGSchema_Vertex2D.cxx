/*
 * Dispatches one 2D polyline vertex to a visitor, with its width, bulge and fitting data.
 */
#include "DWGSchema_Vertex2D.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Vertex2D::~DWGSchema_Vertex2D() = default;

void DWGSchema_Vertex2D::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
