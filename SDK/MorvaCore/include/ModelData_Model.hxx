// The SDK's in-memory model that readers transfer into.
#pragma once

#include <memory>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_Drawing.hxx"

namespace morva {

class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;

enum class Base_AngleType { Radian, Degree };

class MORVACORE_EXPORT ModelData_Model
{
public:
    //! The model's content: its root elements and the appearances its
    //! elements share (ModelData_ModelImpl.hxx).
    class Impl;

    //! Visits the scene graph: the part operation for each part reached, the
    //! enter and leave operations around each instance and assembly. An enter
    //! that returns true descends.
    class MORVACORE_EXPORT ElementVisitor
    {
    public:
        virtual ~ElementVisitor();
        virtual void VisitPart(const ModelData_Part& part) = 0;
        virtual bool VisitEnterInstance(const ModelData_Instance& instance) = 0;
        virtual bool VisitEnterAssembly(const ModelData_Assembly& assembly) = 0;
        virtual void VisitLeave(const ModelData_Instance& instance) = 0;
        virtual void VisitLeave(const ModelData_Assembly& assembly) = 0;
    };

    //! Does nothing and descends everywhere.
    class MORVACORE_EXPORT VoidElementVisitor : public ElementVisitor
    {
    public:
        void VisitPart(const ModelData_Part& part) override;
        bool VisitEnterInstance(const ModelData_Instance& instance) override;
        bool VisitEnterAssembly(const ModelData_Assembly& assembly) override;
        void VisitLeave(const ModelData_Instance& instance) override;
        void VisitLeave(const ModelData_Assembly& assembly) override;
    };

    ModelData_Model();
    explicit ModelData_Model(const Base_UTF16String& name);
    ~ModelData_Model();
    ModelData_Model(const ModelData_Model&) = delete;
    ModelData_Model& operator=(const ModelData_Model&) = delete;

    const Base_UTF16String& Name() const noexcept { return myName; }

    //! The content; never null.
    Impl& Content() noexcept { return *myImpl; }
    const Impl& Content() const noexcept { return *myImpl; }

    //! Walks the root elements in order. An assembly already on the path
    //! being walked is not entered again, so a scene graph that refers to
    //! itself cannot make the walk recurse without end.
    void Accept(ElementVisitor& visitor) const;

    //! Units of the file the model was read from, as the reader recorded them.
    bool HasOriginalFileUnits() const noexcept { return myHasUnits; }
    int OriginalLengthUnit() const noexcept { return myLengthUnit; }
    Base_AngleType OriginalAngleType() const noexcept { return myAngleType; }
    void SetOriginalFileUnits(int lengthUnit, Base_AngleType angleType) noexcept
    {
        myHasUnits = true;
        myLengthUnit = lengthUnit;
        myAngleType = angleType;
    }

    //! The 2D drawing the reader made; null when none was made.
    const ModelData_Drawing& Drawing() const noexcept { return myDrawing; }
    void SetDrawing(const ModelData_Drawing& drawing) { myDrawing = drawing; }

    //! How many times an import was finalised into this model.
    int FinalizedImports() const noexcept { return myFinalized; }
    void MarkImportFinalized() noexcept { ++myFinalized; }

private:
    Base_UTF16String myName;
    std::unique_ptr<Impl> myImpl;
    bool myHasUnits = false;
    int myLengthUnit = 0;
    Base_AngleType myAngleType = Base_AngleType::Radian;
    int myFinalized = 0;
    ModelData_Drawing myDrawing{nullptr};
};

} // namespace morva
