#include "ModelG_ModelBuilder.hxx"

#include <algorithm>

#include "ModelData_AssemblyImpl.hxx"
#include "ModelData_ModelImpl.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_SingleElementTarget.hxx"

namespace morva {

ModelG_BaseBuilder::~ModelG_BaseBuilder() = default;

ModelG_ModelBuilder::ModelG_ModelBuilder(ModelData_Model& model) : myModel(model) {}

ModelG_ModelBuilder::~ModelG_ModelBuilder() = default;

namespace {

ModelData_SceneGraphElement ElementOf(const Handle(ModelData_ElementTarget)& target)
{
    return target.IsNull() ? ModelData_SceneGraphElement() : target->ConnectingElement();
}

Base_UTF16String ToUTF16(const TCollection_ExtendedString& text)
{
    return Base_UTF16String(reinterpret_cast<const char16_t*>(text.ToExtString()),
                            static_cast<std::size_t>(text.Length()));
}

} // namespace

ModelData_Assembly ModelG_ModelBuilder::CurrentAssembly() const
{
    for (auto frame = myStack.rbegin(); frame != myStack.rend(); ++frame) {
        if (frame->kind == Kind::Assembly) {
            return ModelData_Assembly::Cast(frame->element);
        }
    }
    return ModelData_Assembly();
}

void ModelG_ModelBuilder::VisitEnterAssembly(const Handle(ModelData_ElementTarget)& target, bool /*isNew*/)
{
    Frame frame{Kind::Assembly, ModelData_Assembly::Cast(ElementOf(target)), {}, {}};
    if (myStack.empty()) {
        myModel.Content().AddRoot(frame.element);
    } else if (myStack.back().kind == Kind::Instance) {
        ModelData_Instance::Cast(myStack.back().element).SetReference(frame.element);
    } else if (myStack.back().kind == Kind::Assembly && !frame.element.IsNull()) {
        frame.parent = ModelData_Assembly::Cast(myStack.back().element);
        frame.implicitInstance = frame.parent.AddInstance(frame.element);
    }
    myStack.push_back(std::move(frame));
}

void ModelG_ModelBuilder::VisitEnterInstance(const Handle(ModelData_ElementTarget)& target, bool /*isNew*/)
{
    Frame frame{Kind::Instance, ModelData_Instance::Cast(ElementOf(target)), {}, {}};
    const ModelData_Instance instance = ModelData_Instance::Cast(frame.element);
    if (myStack.empty()) {
        myModel.Content().AddRoot(instance);
    } else if (ModelData_Assembly parent = CurrentAssembly(); !parent.IsNull() && !instance.IsNull()) {
        const auto& children = parent.Instances();
        if (std::find(children.begin(), children.end(), instance) == children.end()) {
            parent.AddInstance(instance);
        }
    }
    myStack.push_back(std::move(frame));
}

void ModelG_ModelBuilder::VisitEnterPart(const Handle(ModelData_ElementTarget)& target, bool /*isNew*/)
{
    Frame frame{Kind::Part, ModelData_Part::Cast(ElementOf(target)), {}, {}};
    if (myStack.empty()) {
        myModel.Content().AddRoot(frame.element);
    } else if (ModelData_Assembly parent = CurrentAssembly(); !parent.IsNull() && !frame.element.IsNull()) {
        parent.AddInstance(frame.element);
    }
    myStack.push_back(std::move(frame));
}

void ModelG_ModelBuilder::Pop(Kind kind)
{
    if (myStack.empty() || myStack.back().kind != kind) {
        return;
    }
    Frame frame = std::move(myStack.back());
    myStack.pop_back();
    if (!frame.implicitInstance.IsNull() && ModelData_Assembly::Cast(frame.element).NumberOfInstances() == 0) {
        if (auto* parent = frame.parent.AssemblyImpl()) {
            auto& children = parent->Children();
            children.erase(std::remove(children.begin(), children.end(), frame.implicitInstance), children.end());
        }
    }
}

void ModelG_ModelBuilder::VisitLeaveAssembly()
{
    Pop(Kind::Assembly);
}

void ModelG_ModelBuilder::VisitLeaveInstance()
{
    Pop(Kind::Instance);
}

void ModelG_ModelBuilder::VisitLeavePart()
{
    Pop(Kind::Part);
}

Handle(ModelData_ElementTarget) ModelG_ModelBuilder::CreateAssemblyTarget(const TCollection_ExtendedString& name)
{
    return new ModelData_SingleElementTarget(ModelData_Assembly(ToUTF16(name)));
}

} // namespace morva
