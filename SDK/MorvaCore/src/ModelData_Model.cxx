/*
 * Manages the root elements of a model and walks the graph below them depth first. Accept starts a
 * Walker on each root; the Walker reports parts directly and wraps instances and assemblies in
 * enter and leave calls. An enter call that returns false skips the content below but not the
 * matching leave call. Shared elements are visited once for each path that leads to them.
 */
#include "ModelData_Model.hxx"

#include <algorithm>
#include <vector>

#include "ModelData_Assembly.hxx"
#include "ModelData_AssemblyImpl.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_ModelImpl.hxx"
#include "ModelData_Part.hxx"

namespace morva {

ModelData_Model::ElementVisitor::~ElementVisitor() = default;

void ModelData_Model::VoidElementVisitor::VisitPart(const ModelData_Part&) {}
// Returning true makes the walk descend by default, so a derived visitor can override only what it
// needs.
bool ModelData_Model::VoidElementVisitor::VisitEnterInstance(const ModelData_Instance&) { return true; }
bool ModelData_Model::VoidElementVisitor::VisitEnterAssembly(const ModelData_Assembly&) { return true; }
void ModelData_Model::VoidElementVisitor::VisitLeave(const ModelData_Instance&) {}
void ModelData_Model::VoidElementVisitor::VisitLeave(const ModelData_Assembly&) {}

ModelData_Model::Impl::Impl() = default;
ModelData_Model::Impl::~Impl() = default;

void ModelData_Model::Impl::AddRoot(const ModelData_SceneGraphElement& element)
{
    // Null elements and roots already present are ignored, so a root is not walked twice through
    // repeated adding.
    if (element.IsNull() || std::find(myRoots.begin(), myRoots.end(), element) != myRoots.end()) {
        return;
    }
    myRoots.push_back(element);
}

ModelData_Model::ModelData_Model() : myImpl(std::make_unique<Impl>()) {}

ModelData_Model::ModelData_Model(const Base_UTF16String& name) : myName(name), myImpl(std::make_unique<Impl>()) {}

ModelData_Model::~ModelData_Model() = default;

namespace {

class Walker
{
public:
    explicit Walker(ModelData_Model::ElementVisitor& visitor) : myVisitor(visitor) {}

    void Element(const ModelData_SceneGraphElement& element)
    {
        if (element.IsPart()) {
            myVisitor.VisitPart(ModelData_Part::Cast(element));
        } else if (element.IsInstance()) {
            const ModelData_Instance instance = ModelData_Instance::Cast(element);
            if (myVisitor.VisitEnterInstance(instance)) {
                Element(instance.Reference());
            }
            myVisitor.VisitLeave(instance);
        } else if (element.IsAssembly()) {
            const ModelData_Assembly assembly = ModelData_Assembly::Cast(element);
            const void* identity = assembly.Impl();
            // Stops endless recursion. If A holds an instance of B and B one of A, the second
            // arrival at A returns with neither an enter nor a leave call.
            if (std::find(myPath.begin(), myPath.end(), identity) != myPath.end()) {
                return;
            }
            if (myVisitor.VisitEnterAssembly(assembly)) {
                myPath.push_back(identity);
                // A copy: the visitor may edit the assembly while it is walked.
                const std::vector<ModelData_Instance> children = assembly.Instances();
                for (const ModelData_Instance& child : children) {
                    Element(child);
                }
                // Removing the assembly again lets a sibling instance of it be walked in full.
                myPath.pop_back();
            }
            myVisitor.VisitLeave(assembly);
        }
    }

private:
    ModelData_Model::ElementVisitor& myVisitor;
    // Assemblies now open, from the root down.
    std::vector<const void*> myPath;
};

} // namespace

void ModelData_Model::Accept(ElementVisitor& visitor) const
{
    Walker walker(visitor);
    // Copied, so roots added by the visitor do not disturb the loop and are not visited in this
    // pass.
    const std::vector<ModelData_SceneGraphElement> roots = myImpl->Roots();
    for (const ModelData_SceneGraphElement& root : roots) {
        walker.Element(root);
    }
}

} // namespace morva
