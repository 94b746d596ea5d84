/*
 * Sets a new layer visible and appends elements in call order, skipping null ones and keeping
 * duplicates.
 */
#include "ModelData_DrawingLayerImpl.hxx"

namespace morva {

ModelData_DrawingLayerImpl::ModelData_DrawingLayerImpl() : myIsVisible(true) {}

ModelData_DrawingLayerImpl::~ModelData_DrawingLayerImpl() = default;

void ModelData_DrawingLayerImpl::Add(const ModelData_DrawingElement& element)
{
    if (!element.IsNull()) {
        myElements.push_back(element);
    }
}

} // namespace morva
