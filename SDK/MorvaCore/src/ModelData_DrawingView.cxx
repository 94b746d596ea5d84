/*
 * Holds the elements of a drawing view and, separately, groups elements by appearance. The groups
 * form a vector, and two hash maps give the group index for an element object and for an
 * appearance. SetElementAppearance keeps all three in step, and the getters hand out references to
 * the stored vectors or to static empty ones. Adding an element does not give it an appearance,
 * and setting an appearance does not add the element.
 */
#include "ModelData_DrawingView.hxx"

#include <algorithm>
#include <unordered_map>

namespace morva {

namespace {

class DrawingViewImpl : public ModelData_BaseObjectImpl
{
public:
    std::vector<ModelData_DrawingElement> myElements;
    // Groups are never removed, even when empty, because both maps store positions in this vector.
    ModelData_DrawingView::AppearanceGroups myGroups;
    //! Element object to its index in myGroups.
    std::unordered_map<const ModelData_BaseObjectImpl*, std::size_t> myGroupOfElement;
    //! Appearance to its index in myGroups.
    std::unordered_map<ModelData_Appearance, std::size_t, ModelData_AppearanceHash> myGroupOfAppearance;
};

// The getters return references, so the empty results need static storage.
const std::vector<ModelData_DrawingElement> theNoElements;
const ModelData_DrawingView::AppearanceGroups theNoGroups;

} // namespace

ModelData_DrawingView::ModelData_DrawingView() : ModelData_BaseObject(std::make_shared<DrawingViewImpl>()) {}

ModelData_DrawingView::~ModelData_DrawingView() = default;

void ModelData_DrawingView::Add(const ModelData_DrawingElement& element)
{
    auto* impl = ImplAs<DrawingViewImpl>();
    // Adding the same element twice stores it twice.
    if (impl && !element.IsNull()) {
        impl->myElements.push_back(element);
    }
}

std::size_t ModelData_DrawingView::NumberOfElements() const noexcept
{
    return Elements().size();
}

ModelData_DrawingElement ModelData_DrawingView::Element(std::size_t index) const
{
    const std::vector<ModelData_DrawingElement>& elements = Elements();
    return index < elements.size() ? elements[index] : ModelData_DrawingElement();
}

const std::vector<ModelData_DrawingElement>& ModelData_DrawingView::Elements() const noexcept
{
    const auto* impl = ImplAs<DrawingViewImpl>();
    return impl ? impl->myElements : theNoElements;
}

void ModelData_DrawingView::SetElementAppearance(const ModelData_DrawingElement& element,
                                                 const ModelData_Appearance& appearance)
{
    auto* impl = ImplAs<DrawingViewImpl>();
    if (!impl || element.IsNull()) {
        return;
    }
    const auto known = impl->myGroupOfElement.find(element.Impl());
    if (known != impl->myGroupOfElement.end()) {
        // An element belongs to one group at most, so it leaves the old one first. The map entry
        // and the group list change together, so the search finds the element.
        std::vector<ModelData_DrawingElement>& previous = impl->myGroups[known->second].second;
        previous.erase(std::find(previous.begin(), previous.end(), element));
        impl->myGroupOfElement.erase(known);
    }
    // A null appearance just clears the assignment.
    if (appearance.IsNull()) {
        return;
    }
    // The next free index is offered. With two groups, a new appearance gets index 2 and its group
    // is appended there; a known appearance keeps its index and nothing is appended.
    const auto group = impl->myGroupOfAppearance.emplace(appearance, impl->myGroups.size());
    if (group.second) {
        impl->myGroups.emplace_back(appearance, std::vector<ModelData_DrawingElement>());
    }
    impl->myGroups[group.first->second].second.push_back(element);
    impl->myGroupOfElement[element.Impl()] = group.first->second;
}

ModelData_Appearance ModelData_DrawingView::ElementAppearance(const ModelData_DrawingElement& element) const
{
    const auto* impl = ImplAs<DrawingViewImpl>();
    if (!impl) {
        return ModelData_Appearance();
    }
    // Null elements are never entered in the map, so they yield a null appearance.
    const auto known = impl->myGroupOfElement.find(element.Impl());
    return known == impl->myGroupOfElement.end() ? ModelData_Appearance() : impl->myGroups[known->second].first;
}

const ModelData_DrawingView::AppearanceGroups& ModelData_DrawingView::ElementsByAppearance() const noexcept
{
    const auto* impl = ImplAs<DrawingViewImpl>();
    return impl ? impl->myGroups : theNoGroups;
}

} // namespace morva
