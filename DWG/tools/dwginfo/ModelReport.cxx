#include "ModelReport.hxx"

#include <map>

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

std::map<std::string, uint64_t> CountByClass(const DWGBase_Model& model)
{
    std::map<std::string, uint64_t> counts;
    for (const auto& object : model.objects) {
        const DWGSchema_BaseEntity& entity = *object;
        ++counts[DWGBase_ClassName(typeid(entity))];
    }
    return counts;
}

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
    w.Key("objects").BeginObject();
    w.Key("count").Value(uint64_t(model.objects.size()));
    w.Key("by_class").BeginObject();
    for (const auto& [name, count] : CountByClass(model)) {
        w.Key(name).Value(count);
    }
    w.EndObject();
    w.EndObject();

    w.Key("blocks").BeginArray();
    for (const auto& object : model.objects) {
        const auto* block = dynamic_cast<const DWGSchema_BlockHeader*>(object.get());
        if (!block) {
            continue;
        }
        w.BeginObject();
        w.Key("handle").Value(block->handle);
        w.Key("name").Value(Str(block->name));
        w.Key("visible").Value(block->visible);
        w.Key("children").BeginArray();
        for (const DWGSchema_Object* child : block->children) {
            w.BeginObject();
            w.Key("handle").Value(child->handle);
            w.Key("class").Value(DWGBase_ClassName(typeid(*child)));
            if (child->layer) {
                w.Key("layer").Value(Str(child->layer->name));
            } else {
                w.Key("layer").Null();
            }
            w.Key("visible").Value(child->visible);

            // -- Proxy entities --
            if (const auto* proxy = dynamic_cast<const DWGSchema_ProxyEntity*>(child)) {
                w.Key("proxy_class").Value(Str(proxy->className));
                std::map<std::string, uint64_t> kinds;
                for (const auto& handle : proxy->records) {
                    const DWGSchema_ProxyGraphicEntity& record = *handle;
                    std::string kind = DWGBase_ClassName(typeid(record));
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
    for (const auto& object : model.objects) {
        if (const auto* layer = dynamic_cast<const DWGSchema_Layer*>(object.get())) {
            w.BeginObject();
            w.Key("handle").Value(layer->handle);
            w.Key("name").Value(Str(layer->name));
            w.Key("flags").Value(unsigned(layer->flags));
            w.Key("colour");
            WriteColor(layer->layerColor, w);
            w.EndObject();
        }
    }
    w.EndArray();

    w.Key("linetypes").BeginArray();
    for (const auto& object : model.objects) {
        if (const auto* lineType = dynamic_cast<const DWGSchema_LType*>(object.get())) {
            w.BeginObject();
            w.Key("handle").Value(lineType->handle);
            w.Key("name").Value(Str(lineType->name));
            w.EndObject();
        }
    }
    w.EndArray();

    // -- Layouts, viewports, complex entities and OLE frames --
    w.Key("layouts").BeginArray();
    for (const auto& object : model.objects) {
        if (const auto* layout = dynamic_cast<const DWGSchema_Layout*>(object.get())) {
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
    }
    w.EndArray();

    // -- Modeler geometry --
    w.Key("acis").BeginArray();
    for (const auto& object : model.objects) {
        if (dynamic_cast<const DWGSchema_ModelerGeometry*>(object.get())) {
            DumpACIS(*object, w, false);
        }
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
    out += "  objects      " + std::to_string(model.objects.size()) + "\n";
    for (const auto& [name, count] : CountByClass(model)) {
        out += "    " + name + std::string(name.size() < 34 ? 34 - name.size() : 1, ' ') + std::to_string(count)
               + "\n";
    }
    out += "  blocks\n";
    for (const auto& object : model.objects) {
        if (const auto* block = dynamic_cast<const DWGSchema_BlockHeader*>(object.get())) {
            out += "    " + std::to_string(block->handle) + " " + Str(block->name) + ": "
                   + std::to_string(block->children.size()) + " children\n";
        }
    }
    out += "  layers\n";
    for (const auto& object : model.objects) {
        if (const auto* layer = dynamic_cast<const DWGSchema_Layer*>(object.get())) {
            out += "    " + std::to_string(layer->handle) + " " + Str(layer->name)
                   + (layer->IsFrozen() ? " frozen" : "") + (layer->IsOff() ? " off" : "") + "\n";
        }
    }
    // -- Layouts, viewports, complex entities and OLE frames --
    out += "  layouts\n";
    for (const auto& object : model.objects) {
        if (const auto* layout = dynamic_cast<const DWGSchema_Layout*>(object.get())) {
            char paper[64];
            std::snprintf(paper, sizeof paper, "%g x %g", layout->paperWidth, layout->paperHeight);
            out += "    " + std::to_string(layout->handle) + " " + Str(layout->name) + ": tab "
                   + std::to_string(layout->tabOrder) + ", block "
                   + (layout->paperSpaceBlock ? std::to_string(layout->paperSpaceBlock->handle) : "none")
                   + ", paper " + paper + ", " + std::to_string(layout->viewports.size()) + " viewports\n";
        }
    }

    // -- Modeler geometry --
    bool acisTitle = false;
    for (const auto& object : model.objects) {
        if (dynamic_cast<const DWGSchema_ModelerGeometry*>(object.get())) {
            if (!acisTitle) {
                out += "  acis\n";
                acisTitle = true;
            }
            out += "    " + DescribeACIS(*object) + "\n";
        }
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
