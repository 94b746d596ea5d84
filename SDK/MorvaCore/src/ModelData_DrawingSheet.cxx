/*
 * Describes a drawing sheet by its paper size, orientation, width, height and list of views, held
 * in DrawingSheetImpl. The two size setters each rewrite all five size fields together, so the
 * standard size, the custom flag and the dimensions stay in agreement. Views are appended in
 * order, and readers get zero dimensions or an empty list when the sheet has no implementation.
 */
#include "ModelData_DrawingSheet.hxx"

#include <utility>

namespace morva {

namespace {

class DrawingSheetImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_DrawingSheet::PaperSizeType mySize = ModelData_DrawingSheet::Undefined;
    ModelData_DrawingSheet::OrientationType myOrientation = ModelData_DrawingSheet::Landscape;
    bool myIsCustom = false;
    double myWidth = 0.0;
    double myHeight = 0.0;
    std::vector<ModelData_DrawingView> myViews;
};

//! Short and long side in millimetres of each standard size, by its number.
const std::pair<double, double> theStandardSizes[] = {
    {0.0, 0.0},       {841.0, 1189.0}, {594.0, 841.0},  {420.0, 594.0},  {297.0, 420.0},   {210.0, 297.0},
    {215.9, 279.4},   {279.4, 431.8},  {431.8, 558.8},  {558.8, 863.6},  {863.6, 1117.6}};

const std::vector<ModelData_DrawingView> theNoViews;

} // namespace

ModelData_DrawingSheet::ModelData_DrawingSheet() : ModelData_BaseObject(std::make_shared<DrawingSheetImpl>()) {}

ModelData_DrawingSheet::~ModelData_DrawingSheet() = default;

// Takes the short and long sides from the table and lays them out by orientation: entry 4 gives
// 297 by 420 in Portrait and 420 by 297 in Landscape.
void ModelData_DrawingSheet::SetStandardSheetSize(PaperSizeType size, OrientationType orientation)
{
    auto* impl = ImplAs<DrawingSheetImpl>();
    if (!impl) {
        return;
    }
    // The enumerator's value is the table index, so both must keep the same order. The valid range
    // is 0 to 10; a negative value would turn into a huge one and fail the test too.
    const std::size_t index = static_cast<std::size_t>(size);
    const bool known = index < sizeof(theStandardSizes) / sizeof(theStandardSizes[0]);
    impl->mySize = known ? size : Undefined;
    // Any value other than Portrait is treated as Landscape.
    impl->myOrientation = orientation == Portrait ? Portrait : Landscape;
    impl->myIsCustom = false;
    // An unknown size uses entry 0, so width and height become zero.
    const std::pair<double, double>& sides = theStandardSizes[known ? index : 0];
    impl->myWidth = impl->myOrientation == Portrait ? sides.first : sides.second;
    impl->myHeight = impl->myOrientation == Portrait ? sides.second : sides.first;
}

void ModelData_DrawingSheet::SetCustomSheetSize(double width, double height)
{
    if (auto* impl = ImplAs<DrawingSheetImpl>()) {
        impl->mySize = Undefined;
        // A square counts as Portrait: 300 by 200 is Landscape, 200 by 200 is not.
        impl->myOrientation = width > height ? Landscape : Portrait;
        impl->myIsCustom = true;
        impl->myWidth = width;
        impl->myHeight = height;
    }
}

bool ModelData_DrawingSheet::IsCustomSize() const noexcept
{
    const auto* impl = ImplAs<DrawingSheetImpl>();
    return impl && impl->myIsCustom;
}

ModelData_DrawingSheet::PaperSizeType ModelData_DrawingSheet::PaperSize() const noexcept
{
    const auto* impl = ImplAs<DrawingSheetImpl>();
    return impl ? impl->mySize : Undefined;
}

ModelData_DrawingSheet::OrientationType ModelData_DrawingSheet::Orientation() const noexcept
{
    const auto* impl = ImplAs<DrawingSheetImpl>();
    return impl ? impl->myOrientation : Landscape;
}

double ModelData_DrawingSheet::Width() const noexcept
{
    const auto* impl = ImplAs<DrawingSheetImpl>();
    return impl ? impl->myWidth : 0.0;
}

double ModelData_DrawingSheet::Height() const noexcept
{
    const auto* impl = ImplAs<DrawingSheetImpl>();
    return impl ? impl->myHeight : 0.0;
}

// Null views are skipped, so they take up no index.
void ModelData_DrawingSheet::AddView(const ModelData_DrawingView& view)
{
    auto* impl = ImplAs<DrawingSheetImpl>();
    if (impl && !view.IsNull()) {
        impl->myViews.push_back(view);
    }
}

std::size_t ModelData_DrawingSheet::NumberOfViews() const noexcept
{
    return Views().size();
}

// A bad index gives a view built from nullptr.
ModelData_DrawingView ModelData_DrawingSheet::View(std::size_t index) const
{
    const std::vector<ModelData_DrawingView>& views = Views();
    return index < views.size() ? views[index] : ModelData_DrawingView(nullptr);
}

const std::vector<ModelData_DrawingView>& ModelData_DrawingSheet::Views() const noexcept
{
    const auto* impl = ImplAs<DrawingSheetImpl>();
    return impl ? impl->myViews : theNoViews;
}

} // namespace morva
