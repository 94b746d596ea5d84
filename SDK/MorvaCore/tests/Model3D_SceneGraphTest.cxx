// The scene graph a model builder makes, the walk over it, and the lazy
// representations of parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <ModelData_Assembly.hxx>
#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_SingleElementTarget.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Builder.hxx>

using namespace morva;

namespace {

Handle(ModelData_ElementTarget) Target(const ModelData_SceneGraphElement& element)
{
    return new ModelData_SingleElementTarget(element);
}

// Records the walk as text.
class Recorder : public ModelData_Model::VoidElementVisitor
{
public:
    void VisitPart(const ModelData_Part& part) override { log += "P(" + part.Name().ToUTF8().Std() + ")"; }
    bool VisitEnterAssembly(const ModelData_Assembly& assembly) override
    {
        log += "A(" + assembly.Name().ToUTF8().Std();
        return true;
    }
    void VisitLeave(const ModelData_Assembly&) override { log += ")"; }
    bool VisitEnterInstance(const ModelData_Instance&) override
    {
        log += "[";
        return true;
    }
    void VisitLeave(const ModelData_Instance&) override { log += "]"; }

    std::string log;
};

TEST(Model3DModelBuilderTest, BuildsRootsInstancesAndParts)
{
    ModelData_Model model;
    ModelG_ModelBuilder builder(model);
    const Handle(ModelData_ElementTarget) root = builder.CreateAssemblyTarget("Root");
    const Handle(ModelData_ElementTarget) block = builder.CreateAssemblyTarget("Block");
    const Handle(ModelData_ElementTarget) instance = Target(ModelData_Instance(Base_UTF16String("i")));
    const Handle(ModelData_ElementTarget) part = Target(ModelData_Part(Base_UTF16String("p")));

    builder.VisitEnterAssembly(root, true);
    EXPECT_EQ(builder.CurrentAssembly().Name().ToUTF8().Std(), "Root");
    builder.VisitEnterInstance(instance, true);
    builder.VisitEnterAssembly(block, true);
    builder.VisitEnterPart(part, true);
    builder.VisitLeavePart();
    builder.VisitLeaveAssembly();
    builder.VisitLeaveInstance();
    // The same instance entered again is not added twice.
    builder.VisitEnterInstance(instance, false);
    builder.VisitLeaveInstance();
    builder.VisitLeaveAssembly();
    builder.VisitLeaveAssembly();

    ASSERT_EQ(model.Content().Roots().size(), 1u);
    Recorder recorder;
    model.Accept(recorder);
    EXPECT_EQ(recorder.log, "A(Root[A(Block[P(p)])])");
}

TEST(Model3DModelBuilderTest, AssemblyEnteredWithoutAnInstanceIsPlacedAtTheIdentityUnlessItStaysEmpty)
{
    ModelData_Model model;
    ModelG_ModelBuilder builder(model);
    const Handle(ModelData_ElementTarget) root = builder.CreateAssemblyTarget("Root");
    const Handle(ModelData_ElementTarget) full = builder.CreateAssemblyTarget("Full");
    const Handle(ModelData_ElementTarget) empty = builder.CreateAssemblyTarget("Empty");
    builder.VisitEnterAssembly(root, true);
    builder.VisitEnterAssembly(full, true);
    builder.VisitEnterPart(Target(ModelData_Part(Base_UTF16String("p"))), true);
    builder.VisitLeavePart();
    builder.VisitLeaveAssembly();
    builder.VisitEnterAssembly(empty, true);
    builder.VisitLeaveAssembly();
    builder.VisitLeaveAssembly();

    const ModelData_Assembly assembly = ModelData_Assembly::Cast(root->ConnectingElement());
    ASSERT_EQ(assembly.NumberOfInstances(), 1u);
    EXPECT_EQ(assembly.Instances()[0].Reference(), full->ConnectingElement());
    EXPECT_TRUE(assembly.Instances()[0].Transformation().IsIdentity());
}

TEST(Model3DModelAcceptTest, AssemblyThatContainsItselfIsNotEnteredAgain)
{
    ModelData_Model model;
    ModelData_Assembly loop(Base_UTF16String("L"));
    loop.AddInstance(ModelData_Part(Base_UTF16String("p")));
    loop.AddInstance(loop);
    model.Content().AddRoot(loop);
    model.Content().AddRoot(loop);
    Recorder recorder;
    model.Accept(recorder);
    EXPECT_EQ(recorder.log, "A(L[P(p)][])");
    // The assembly owns itself: break the cycle so that it can go.
    loop.AssemblyImpl()->Children().clear();
}

class CountingProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    explicit CountingProvider(int& runs) : myRuns(runs) {}
    void Build(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) override
    {
        ++myRuns;
        if (status.WasCanceled()) {
            return;
        }
        TopoDS_Compound compound;
        TopoDS_Builder().MakeCompound(compound);
        // Reading the representation being filled does not run this again.
        EXPECT_EQ(representation.Get().Size(), 0u);
        representation.Add(ModelData_Shape(compound));
    }

private:
    int& myRuns;
};

TEST(Model3DRepresentationTest, ProviderRunsOnceWhenTheContentIsFirstAskedFor)
{
    int runs = 0;
    ModelData_Part part(Base_UTF16String("p"));
    ModelData_BRepRepresentation representation;
    representation.AddProvider(std::make_shared<CountingProvider>(runs));
    part.AddRepresentation(representation);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(part.BRepRepresentation().Get().Size(), 1u);
    EXPECT_EQ(part.BRepRepresentation().Get().Size(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(part.PolyRepresentation().IsNull());
}

TEST(Model3DRepresentationTest, LoadPassesTheCallersStatus)
{
    int runs = 0;
    ModelData_BRepRepresentation representation;
    representation.AddProvider(std::make_shared<CountingProvider>(runs));
    Base_ProgressStatus status;
    status.Cancel();
    representation.Load(status);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(representation.HasPendingProviders());
    EXPECT_EQ(representation.Get().Size(), 0u);
}

} // namespace
