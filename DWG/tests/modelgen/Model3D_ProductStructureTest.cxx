// The walk that turns blocks and inserts into assemblies, instances and
// parts, over small parsed models built here.
#include <gtest/gtest.h>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>

#include "DWGModelG_BRepRepresentationProvider.hxx"
#include "DWGModelG_PolyRepresentationProvider.hxx"
#include "DWGModelG_ProductStructureBuilder.hxx"
#include "DWGModelG_ProductStructureVisitorWithConverter.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_SubDMesh.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "Model3DTest_Objects.hxx"

using namespace model3dtest;

namespace {

// Each test builds blocks by hand, calls Walk on the model space, and then checks two results: the
// assembly tree in model, reached through Root, and the part builders left in parts, with brep
// telling whether a solid was met.
class ProductStructureTest : public ::testing::Test
{
protected:
    // Walks the block as the transfer does and gives the parts their
    // providers.
    void Walk(const DWGSchema_BlockHeader& modelSpace)
    {
        DWGModelG_ProductStructureBuilder state(model, 1.0);
        DWGModelG_ProductStructureVisitorWithConverter visitor(state);
        modelSpace.Accept(visitor);
        // Each insert pushed on the way down must be popped on the way up, including those whose
        // block turned out empty or was not entered.
        EXPECT_TRUE(state.InsertStack().IsEmpty());
        // This has to wait for the end of the walk: one solid in the last block decides the kind
        // of representation for parts finished long before it.
        state.AddRepresentations();
        // Parts and flag are taken into the fixture before the state is released, as the tests
        // read them after state has gone out of scope.
        parts = state.FinishedParts();
        brep = state.BRepFlag();
        visitor.DestroyState();
        DWGModelG_ProductStructureVisitorWithConverter::ReleaseState(state);
    }

    ModelData_Assembly Root() const
    {
        // With no roots this returns a default-made assembly instead of reading the front of an
        // empty list.
        const auto& roots = model.Content().Roots();
        return roots.empty() ? ModelData_Assembly() : ModelData_Assembly::Cast(roots.front());
    }

    // Adds the new entity at the end of the block's children, so the order of calls is the order
    // in which the walk meets the entities.
    template <typename T>
    T& Entity(DWGSchema_BlockHeader& block)
    {
        T& entity = objects.Make<T>();
        block.children.push_back(&entity);
        return entity;
    }

    // Declared before model and parts and therefore destroyed after them, so the entities outlive
    // the part builders that refer to them.
    Objects objects;
    ModelData_Model model;
    std::vector<DWGModelG_ProductStructureBuilder::PartBuilder> parts;
    bool brep = false;
};

TEST_F(ProductStructureTest, ModelSpaceWithOneSolidGivesOneUnnamedPartWithABRepProvider)
{
    auto& modelSpace = objects.Block("*Model_Space");
    Entity<DWGSchema_3DSolid>(modelSpace);
    Walk(modelSpace);

    const ModelData_Assembly root = Root();
    ASSERT_FALSE(root.IsNull());
    // The leading star of the model space name is dropped.
    EXPECT_EQ(root.Name().ToUTF8().Std(), "Model_Space");
    ASSERT_EQ(root.NumberOfInstances(), 1u);
    // The solid lies directly in the model space, so the root's only instance refers to a part,
    // with no assembly in between.
    const ModelData_Part part = ModelData_Part::Cast(root.Instances()[0].Reference());
    ASSERT_FALSE(part.IsNull());
    EXPECT_TRUE(part.Name().IsEmpty());
    ASSERT_FALSE(part.BRepRepresentation().IsNull());
    EXPECT_TRUE(part.PolyRepresentation().IsNull());
    // The walk only attaches the provider; it is still pending, so the solid has not been
    // converted at this point.
    EXPECT_TRUE(part.BRepRepresentation().HasPendingProviders());
}

TEST_F(ProductStructureTest, BlockNamesAreKeptExceptModelSpace)
{
    // The name is matched with regard to case: this spelling is not taken as the model space and
    // keeps its star.
    auto& modelSpace = objects.Block("*model_space");
    Entity<DWGSchema_SubDMesh>(modelSpace);
    Walk(modelSpace);
    EXPECT_EQ(Root().Name().ToUTF8().Std(), "*model_space");
    // A subdivision mesh alone does not raise the flag, so the part gets a polygon representation.
    EXPECT_FALSE(brep);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts[0]->Part().PolyRepresentation().IsNull());
}

TEST_F(ProductStructureTest, TwoInsertsOfOneBlockShareItsAssemblyAndItsEntitiesAreCollectedOnce)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& wheel = objects.Block("Wheel");
    Entity<DWGSchema_SubDMesh>(wheel);
    auto& first = objects.Insert(&wheel, &modelSpace);
    first.insertionPoint = {1.0, 0.0, 0.0};
    auto& second = objects.Insert(&wheel, &modelSpace);
    second.insertionPoint = {5.0, 0.0, 0.0};
    // Also placed by a block reference: entered a third time, with nothing new.
    auto& reference = objects.Make<DWGSchema_BlockReference>();
    reference.blockHeader = &wheel;
    modelSpace.children.push_back(&reference);
    Walk(modelSpace);

    ASSERT_EQ(parts.size(), 1u);
    // The wheel is placed three times but its mesh is listed once; collecting on each entry would
    // give three.
    EXPECT_EQ(parts[0]->Entities().size(), 1u);
    const ModelData_Assembly root = Root();
    ASSERT_EQ(root.NumberOfInstances(), 3u);
    const auto& instances = root.Instances();
    // Placing a block again adds an instance that refers to the same assembly, not a copy of it.
    EXPECT_EQ(instances[0].Reference(), instances[1].Reference());
    EXPECT_EQ(instances[2].Reference(), instances[0].Reference());
    EXPECT_EQ(instances[0].Reference().Name().ToUTF8().Std(), "Wheel");
    // The insert has unit scale, so its insertion point arrives unchanged as the translation, 5
    // along x.
    EXPECT_NEAR(instances[1].Transformation().TranslationPart().X(), 5.0, 1e-12);
    // The block reference is placed at the identity by the model builder.
    EXPECT_TRUE(instances[2].Transformation().IsIdentity());
}

TEST_F(ProductStructureTest, InsertOfABlockWithoutAnything3DLeavesNoInstance)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& outer = objects.Block("Outer");
    auto& inner = objects.Block("Inner");
    // A line gives no part, so Inner stays empty. That makes Outer empty too, and the emptiness
    // has to travel up both levels before the instance in the model space can be left out.
    Entity<DWGSchema_Line>(inner);
    objects.Insert(&inner, &outer);
    objects.Insert(&outer, &modelSpace);
    // An insert that names no block must be passed over without ending the walk.
    objects.Insert(nullptr, &modelSpace);
    // A block reference follows the same rule as an insert: with an empty block behind it, it
    // leaves no instance.
    auto& reference = objects.Make<DWGSchema_BlockReference>();
    reference.blockHeader = &inner;
    modelSpace.children.push_back(&reference);
    Walk(modelSpace);
    EXPECT_EQ(Root().NumberOfInstances(), 0u);
    EXPECT_TRUE(parts.empty());
}

TEST_F(ProductStructureTest, OneSolidAnywhereGivesEveryPartABRepProvider)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& meshes = objects.Block("Meshes");
    Entity<DWGSchema_PolylinePFace>(meshes);
    auto& solids = objects.Block("Solids");
    Entity<DWGSchema_3DSolid>(solids);
    // The mesh block is walked before the solid block, so its part is made while no solid is known
    // yet. It must still end up with a BRep representation and no polygon one.
    objects.Insert(&meshes, &modelSpace);
    objects.Insert(&solids, &modelSpace);
    Walk(modelSpace);
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& part : parts) {
        EXPECT_FALSE(part->Part().BRepRepresentation().IsNull());
        EXPECT_TRUE(part->Part().PolyRepresentation().IsNull());
    }
}

TEST_F(ProductStructureTest, FrozenExcludedAndInvisibleEntitiesAreNotCollected)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& frozen = objects.Layer("Frozen");
    frozen.flags = DWGSchema_Layer::Frozen;
    auto& off = objects.Layer("Off");
    off.flags = DWGSchema_Layer::Off;
    auto& excluded = objects.Layer("*NO_EXPORT*");
    auto& excludedToo = objects.Layer("*SKIP3D*");
    // Without the closing star this name is not one of the excluded ones, so it tests that the
    // whole name is compared.
    auto& almost = objects.Layer("*SKIP3D");
    Entity<DWGSchema_3DSolid>(modelSpace).layer = &frozen;
    Entity<DWGSchema_3DSolid>(modelSpace).layer = &excluded;
    Entity<DWGSchema_3DSolid>(modelSpace).layer = &excludedToo;
    // Hidden by its own flag, without any layer set.
    Entity<DWGSchema_3DSolid>(modelSpace).visible = false;
    auto& kept = Entity<DWGSchema_3DSolid>(modelSpace);
    // A layer that is off does not keep its entities out, unlike a frozen one.
    kept.layer = &off;
    auto& alsoKept = Entity<DWGSchema_SubDMesh>(modelSpace);
    alsoKept.layer = &almost;
    Walk(modelSpace);
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0]->Entities().size(), 2u);
    // Two of the six entities remain, a solid and a mesh in one part, in the order in which they
    // were added to the block.
    EXPECT_EQ(parts[0]->Entities()[0].get(), &kept);
    EXPECT_EQ(parts[0]->Entities()[1].get(), &alsoKept);
}

TEST_F(ProductStructureTest, InvisibleInsertIsNotEntered)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& block = objects.Block("B");
    Entity<DWGSchema_3DSolid>(block);
    // Only the insert is invisible; the solid in the block is not. Since the block is never
    // entered, the solid neither makes a part nor raises the flag.
    objects.Insert(&block, &modelSpace).visible = false;
    Walk(modelSpace);
    EXPECT_TRUE(parts.empty());
    EXPECT_FALSE(brep);
    EXPECT_EQ(Root().NumberOfInstances(), 0u);
}

TEST_F(ProductStructureTest, PolyfaceVerticesAreNeverVisited)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& mesh = Entity<DWGSchema_PolylinePFace>(modelSpace);
    // A subdivision mesh among the vertices would be collected if they were
    // visited.
    auto& hidden = objects.Make<DWGSchema_SubDMesh>();
    mesh.children.push_back(&hidden);
    Walk(modelSpace);
    ASSERT_EQ(parts.size(), 1u);
    // The one entity is the polyface mesh itself, taken as a whole.
    EXPECT_EQ(parts[0]->Entities().size(), 1u);
}

TEST_F(ProductStructureTest, InstanceTakesTheInsertsColour)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& block = objects.Block("B");
    Entity<DWGSchema_3DSolid>(block);
    auto& red = objects.Insert(&block, &modelSpace);
    red.color.kind = DWGSchema_EntityColor::Explicit;
    red.color.rgba = {255, 0, 0, 255};
    // Same block and same colour as the first insert, so that the two appearances are built
    // separately from equal values.
    auto& alsoRed = objects.Insert(&block, &modelSpace);
    alsoRed.color = red.color;
    Walk(modelSpace);
    const auto& instances = Root().Instances();
    ASSERT_EQ(instances.size(), 2u);
    ModelData_Color color;
    ASSERT_TRUE(instances[0].Appearance().ToColor(color));
    // The red byte 255 becomes 1.0 in the model's colour.
    EXPECT_FLOAT_EQ(color.R(), 1.0f);
    // Equal appearances share the model's stored one.
    EXPECT_TRUE(instances[0].Appearance().IsSame(instances[1].Appearance()));
}

TEST_F(ProductStructureTest, BlockThatPlacesItselfIsNotEnteredAgainBelowItself)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& block = objects.Block("Loop");
    Entity<DWGSchema_3DSolid>(block);
    // Loop leads back to itself in two ways, by this insert and by the block reference below.
    // Following either while Loop is still being walked would never end.
    objects.Insert(&block, &block);
    auto& reference = objects.Make<DWGSchema_BlockReference>();
    reference.blockHeader = &block;
    block.children.push_back(&reference);
    objects.Insert(&block, &modelSpace);
    // The model space is also being walked when this insert is met, so it adds no instance and the
    // root keeps just the one for Loop.
    objects.Insert(&modelSpace, &modelSpace);
    Walk(modelSpace);

    // The walk of the model sees no cycle: Model_Space > instance > Loop >
    // part instance only.
    const auto& instances = Root().Instances();
    ASSERT_EQ(instances.size(), 1u);
    const ModelData_Assembly loop = ModelData_Assembly::Cast(instances[0].Reference());
    // Only the solid's part is left under Loop; the insert and the reference to itself added
    // nothing.
    ASSERT_EQ(loop.NumberOfInstances(), 1u);
    EXPECT_TRUE(loop.Instances()[0].Reference().IsPart());
}

TEST_F(ProductStructureTest, PartMadeInsideTwoInsertsHoldsBothOutermostFirstAndTheirLayers)
{
    auto& modelSpace = objects.Block("*Model_Space");
    auto& outer = objects.Block("Outer");
    auto& inner = objects.Block("Inner");
    Entity<DWGSchema_SubDMesh>(inner);
    // The inner insert is made first, yet it must come last in the stack, since the order follows
    // the nesting and not the creation.
    auto& innerInsert = objects.Insert(&inner, &outer);
    auto& outerInsert = objects.Insert(&outer, &modelSpace);
    auto& layerA = objects.Layer("A");
    auto& layerB = objects.Layer("B");
    // The layers are set on the inserts only, and the mesh has none, so the part can have them
    // only from its insert stack.
    innerInsert.layer = &layerA;
    outerInsert.layer = &layerB;
    Walk(modelSpace);
    ASSERT_EQ(parts.size(), 1u);
    const DWGModelG_InsertStack& stack = parts[0]->InsertStack();
    ASSERT_EQ(stack.Size(), 2u);
    // Iteration starts at the outermost insert and Top gives the innermost, the one that places
    // the block holding the mesh.
    EXPECT_EQ(stack.begin()->get(), &outerInsert);
    EXPECT_EQ(stack.Top(), &innerInsert);
    // The part also holds on to the layers of the inserts around it, not only to its own entities.
    // Lookup is by object: a handle made here from the layer's address finds the stored one.
    const auto& referenced = parts[0]->ReferencedObjects();
    EXPECT_EQ(referenced.count(DWGModelG_LazyPartBuilder::ObjectHandle(&layerA)), 1u);
    EXPECT_EQ(referenced.count(DWGModelG_LazyPartBuilder::ObjectHandle(&layerB)), 1u);
}

} // namespace
