#include "ModelReport.hxx"

#include <map>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "DWGBase_ClassName.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"

// -- Layouts, viewports, complex entities and OLE frames --
#include <cstdio>

#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Viewport.hxx"

// -- Proxy entities --
#include "DWGSchema_ProxyEntity.hxx"

// -- Modeler geometry --
#include "DWGSchema_ModelerGeometry.hxx"
#include "DumpFields.hxx"

namespace dwginfo {

using namespace morva::internal;

namespace {

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

// The classes the report meets, each named and sorted out once. A drawing
// has tens of thousands of objects of a few dozen classes, and a demangled
// name or a failed cast for every object cost more than reading it.
class ClassTable
{
public:
    enum Kind : uint8_t { Other, Block, Layer, LineType, Layout, ModelerGeometry, Proxy };

    struct Entry
    {
        std::string name;
        Kind kind = Other;
        uint64_t count = 0; //!< objects of the model (ModelIndex)
    };

    Entry& Of(const DWGSchema_BaseEntity& object)
    {
        const std::type_info* type = &typeid(object);
        if (type != myLastType) {
            auto [it, added] = myEntries.try_emplace(type);
            if (added) {
                it->second.name = DWGBase_ClassName(*type);
                it->second.kind = KindOf(object);
            }
            myLastType = type;
            myLast = &it->second;
        }
        return *myLast;
    }

private:
    static Kind KindOf(const DWGSchema_BaseEntity& object)
    {
        if (dynamic_cast<const DWGSchema_BlockHeader*>(&object)) {
            return Block;
        }
        if (dynamic_cast<const DWGSchema_Layer*>(&object)) {
            return Layer;
        }
        if (dynamic_cast<const DWGSchema_LType*>(&object)) {
            return LineType;
        }
        if (dynamic_cast<const DWGSchema_Layout*>(&object)) {
            return Layout;
        }
        if (dynamic_cast<const DWGSchema_ModelerGeometry*>(&object)) {
            return ModelerGeometry;
        }
        if (dynamic_cast<const DWGSchema_ProxyEntity*>(&object)) {
            return Proxy;
        }
        return Other;
    }

    std::unordered_map<const std::type_info*, Entry> myEntries;
    const std::type_info* myLastType = nullptr;
    Entry* myLast = nullptr;
};

// The model's objects sorted out in one walk: the count of every class and,
// in model order, the objects of the kinds the report lists.
struct ModelIndex
{
    ClassTable classes;
    std::map<std::string, uint64_t> countByClass;
    std::vector<const DWGSchema_BlockHeader*> blocks;
    std::vector<const DWGSchema_Layer*> layers;
    std::vector<const DWGSchema_LType*> lineTypes;
    std::vector<const DWGSchema_Layout*> layouts;
    std::vector<const DWGSchema_BaseEntity*> modelerGeometry;

    explicit ModelIndex(const DWGBase_Model& model)
    {
        std::vector<ClassTable::Entry*> met;
        for (const auto& object : model.objects) {
            ClassTable::Entry& entry = classes.Of(*object);
            if (entry.count++ == 0) {
                met.push_back(&entry);
            }
            // The kind was found by a cast of the class, so these casts hold.
            switch (entry.kind) {
            case ClassTable::Block: blocks.push_back(static_cast<const DWGSchema_BlockHeader*>(object.get())); break;
            case ClassTable::Layer: layers.push_back(static_cast<const DWGSchema_Layer*>(object.get())); break;
            case ClassTable::LineType: lineTypes.push_back(static_cast<const DWGSchema_LType*>(object.get())); break;
            case ClassTable::Layout: layouts.push_back(static_cast<const DWGSchema_Layout*>(object.get())); break;
            case ClassTable::ModelerGeometry: modelerGeometry.push_back(object.get()); break;
            default: break;
            }
        }
        // Two type records of one class (from two modules) count as one.
        for (const ClassTable::Entry* entry : met) {
            countByClass[entry->name] += entry->count;
        }
    }
};

void WriteColor(const DWGSchema_FullColor& c, JsonWriter& w)
{
    static const char* const kinds[] = {"none", "by_layer", "by_block", "rgb", "index"};
    w.BeginObject();
    w.Key("kind").Value(c.kind < 5 ? kinds[c.kind] : "unknown");
    w.Key("rgba").BeginArray().Value(unsigned(c.rgba.r)).Value(unsigned(c.rgba.g)).Value(unsigned(c.rgba.b)).Value(
        unsigned(c.rgba.a));
    w.EndArray();
    w.EndObject();
}

} // namespace

void WriteModelJson(const DWGBase_Model& model, JsonWriter& w)
{
    ModelIndex index(model);
    w.Key("objects").BeginObject();
    w.Key("count").Value(uint64_t(model.objects.size()));
    w.Key("by_class").BeginObject();
    for (const auto& [name, count] : index.countByClass) {
        w.Key(name).Value(count);
    }
    w.EndObject();
    w.EndObject();

    w.Key("blocks").BeginArray();
    for (const DWGSchema_BlockHeader* block : index.blocks) {
        w.BeginObject();
        w.Key("handle").Value(block->handle);
        w.Key("name").Value(Str(block->name));
        w.Key("visible").Value(block->visible);
        w.Key("children").BeginArray();
        for (const DWGSchema_Object* child : block->children) {
            w.BeginObject();
            w.Key("handle").Value(child->handle);
            const ClassTable::Entry& childClass = index.classes.Of(*child);
            w.Key("class").Value(childClass.name);
            if (child->layer) {
                w.Key("layer").Value(Str(child->layer->name));
            } else {
                w.Key("layer").Null();
            }
            w.Key("visible").Value(child->visible);

            // -- Proxy entities --
            if (childClass.kind == ClassTable::Proxy) {
                const auto* proxy = static_cast<const DWGSchema_ProxyEntity*>(child);
                w.Key("proxy_class").Value(Str(proxy->className));
                std::map<std::string, uint64_t> kinds;
                for (const auto& handle : proxy->records) {
                    const DWGSchema_ProxyGraphicEntity& record = *handle;
                    std::string kind = index.classes.Of(record).name;
                    const std::string prefix = "DWGSchema_ProxyGraphic";
                    if (kind.compare(0, prefix.size(), prefix) == 0) {
                        kind.erase(0, prefix.size());
                    }
                    ++kinds[kind];
                }
                w.Key("proxy_graphics").BeginObject();
                for (const auto& [kind, count] : kinds) {
                    w.Key(kind).Value(count);
                }
                w.EndObject();
            }
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();

    w.Key("layers").BeginArray();
    for (const DWGSchema_Layer* layer : index.layers) {
        w.BeginObject();
        w.Key("handle").Value(layer->handle);
        w.Key("name").Value(Str(layer->name));
        w.Key("flags").Value(unsigned(layer->flags));
        w.Key("colour");
        WriteColor(layer->layerColor, w);
        w.EndObject();
    }
    w.EndArray();

    w.Key("linetypes").BeginArray();
    for (const DWGSchema_LType* lineType : index.lineTypes) {
        w.BeginObject();
        w.Key("handle").Value(lineType->handle);
        w.Key("name").Value(Str(lineType->name));
        w.EndObject();
    }
    w.EndArray();

    // -- Layouts, viewports, complex entities and OLE frames --
    w.Key("layouts").BeginArray();
    for (const DWGSchema_Layout* layout : index.layouts) {
        w.BeginObject();
        w.Key("handle").Value(layout->handle);
        w.Key("name").Value(Str(layout->name));
        w.Key("tab_order").Value(int64_t(layout->tabOrder));
        w.Key("paper_block");
        if (layout->paperSpaceBlock) {
            w.Value(layout->paperSpaceBlock->handle);
        } else {
            w.Null();
        }
        w.Key("paper_width").Value(layout->paperWidth);
        w.Key("paper_height").Value(layout->paperHeight);
        w.Key("viewports").BeginArray();
        for (const DWGSchema_Viewport* viewport : layout->viewports) {
            w.Value(viewport->handle);
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();

    // -- Modeler geometry --
    w.Key("acis").BeginArray();
    for (const DWGSchema_BaseEntity* object : index.modelerGeometry) {
        DumpACIS(*object, w, false);
    }
    w.EndArray();

    w.Key("consumption").BeginObject();
    for (const auto& [name, c] : model.report.consumption) {
        w.Key(name).BeginObject();
        w.Key("exact").Value(c.exact);
        w.Key("short").Value(c.shortRead);
        w.Key("over").Value(c.over);
        w.EndObject();
    }
    w.EndObject();
}

void WriteModelText(const DWGBase_Model& model, std::string& out)
{
    const ModelIndex index(model);
    out += "  objects      " + std::to_string(model.objects.size()) + "\n";
    for (const auto& [name, count] : index.countByClass) {
        out += "    " + name + std::string(name.size() < 34 ? 34 - name.size() : 1, ' ') + std::to_string(count)
               + "\n";
    }
    out += "  blocks\n";
    for (const DWGSchema_BlockHeader* block : index.blocks) {
        out += "    " + std::to_string(block->handle) + " " + Str(block->name) + ": "
               + std::to_string(block->children.size()) + " children\n";
    }
    out += "  layers\n";
    for (const DWGSchema_Layer* layer : index.layers) {
        out += "    " + std::to_string(layer->handle) + " " + Str(layer->name) + (layer->IsFrozen() ? " frozen" : "")
               + (layer->IsOff() ? " off" : "") + "\n";
    }
    // -- Layouts, viewports, complex entities and OLE frames --
    out += "  layouts\n";
    for (const DWGSchema_Layout* layout : index.layouts) {
        char paper[64];
        std::snprintf(paper, sizeof paper, "%g x %g", layout->paperWidth, layout->paperHeight);
        out += "    " + std::to_string(layout->handle) + " " + Str(layout->name) + ": tab "
               + std::to_string(layout->tabOrder) + ", block "
               + (layout->paperSpaceBlock ? std::to_string(layout->paperSpaceBlock->handle) : "none") + ", paper "
               + paper + ", " + std::to_string(layout->viewports.size()) + " viewports\n";
    }

    // -- Modeler geometry --
    if (!index.modelerGeometry.empty()) {
        out += "  acis\n";
    }
    for (const DWGSchema_BaseEntity* object : index.modelerGeometry) {
        out += "    " + DescribeACIS(*object) + "\n";
    }

    uint64_t over = 0;
    uint64_t shortReads = 0;
    for (const auto& entry : model.report.consumption) {
        over += entry.second.over;
        shortReads += entry.second.shortRead;
    }
    out += "  consumption  " + std::to_string(over) + " over, " + std::to_string(shortReads) + " short\n";
    for (const auto& [type, count] : model.report.skippedTypes) {
        out += "    not read: " + type + " x" + std::to_string(count) + "\n";
    }
}

} // namespace dwginfo
