#include "ModelData_Appearance.hxx"

#include <boost/functional/hash.hpp>

namespace morva {

ModelData_Appearance::ModelData_Appearance(const ModelData_Color& color)
    : myContent(std::make_shared<Content>())
{
    myContent->color = color;
}

ModelData_Appearance::ModelData_Appearance(const ModelData_Material& material)
    : myContent(std::make_shared<Content>())
{
    myContent->material = material;
}

ModelData_Appearance::Content& ModelData_Appearance::Change()
{
    if (!myContent) {
        myContent = std::make_shared<Content>();
    }
    return *myContent;
}

void ModelData_Appearance::Set(const ModelData_LineProperties& properties)
{
    Change().lineProperties = properties;
}

void ModelData_Appearance::Set(const ModelData_Color& color)
{
    Change().color = color;
}

void ModelData_Appearance::Set(const ModelData_Material& material)
{
    Change().material = material;
}

bool ModelData_Appearance::ToColor(ModelData_Color& color) const
{
    if (!myContent) {
        return false;
    }
    if (myContent->color) {
        color = *myContent->color;
        return true;
    }
    if (myContent->material) {
        color = myContent->material->DiffuseColor();
        return true;
    }
    return false;
}

bool ModelData_Appearance::operator==(const ModelData_Appearance& other) const
{
    if (myContent == other.myContent) {
        return true;
    }
    if (!myContent || !other.myContent) {
        return false;
    }
    return *myContent == *other.myContent;
}

namespace {

void HashColor(std::size_t& seed, const ModelData_Color& color)
{
    for (std::size_t i = 0; i < 4; ++i) {
        boost::hash_combine(seed, color.Value(i));
    }
}

} // namespace

std::size_t ModelData_AppearanceHash::operator()(const ModelData_Appearance& appearance) const
{
    const ModelData_Appearance::Content* content = appearance.Data();
    std::size_t seed = 0;
    if (!content) {
        return seed;
    }
    if (content->color) {
        boost::hash_combine(seed, 1);
        HashColor(seed, *content->color);
    }
    if (content->material) {
        boost::hash_combine(seed, 2);
        HashColor(seed, content->material->DiffuseColor());
        boost::hash_combine(seed, content->material->Shininess());
    }
    if (content->lineProperties) {
        boost::hash_combine(seed, 3);
        boost::hash_combine(seed, content->lineProperties->PatternCode());
        boost::hash_combine(seed, content->lineProperties->Width());
    }
    return seed;
}

} // namespace morva
