/*
 * Loads a JSON object list into a TreeFile. Layers and line types go through the same ReadRecords,
 * while blocks are read in place because they carry nested entities. Missing members mostly become
 * defaults, but unreadable JSON or a missing block list throws.
 */
#include "TreeFile.hxx"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

namespace dwgtest {

namespace {

using boost::property_tree::ptree;

TreeColor ReadColor(const ptree& node)
{
    // The defaults also stand in for a member that is present but does not convert to the wanted
    // type.
    TreeColor c;
    c.index = node.get<int>("Index", 0);
    c.byLayer = node.get<bool>("IsByLayer", false);
    c.byBlock = node.get<bool>("IsByBlock", false);
    c.red = node.get<int>("Red", 0);
    c.green = node.get<int>("Green", 0);
    c.blue = node.get<int>("Blue", 0);
    return c;
}

std::string ShortClassName(const std::string& name)
{
    // Cuts after the last dot: "A.B.Line" gives "Line", and a name without a dot is returned
    // whole.
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::vector<TreeRecord> ReadRecords(const ptree& root, const char* table)
{
    std::vector<TreeRecord> records;
    // A dot separates levels in a property tree path, so this finds Entries inside the table. A
    // missing table gives an empty list.
    const auto entries = root.get_child_optional(std::string(table) + ".Entries");
    if (!entries) {
        return records;
    }
    for (const auto& item : *entries) {
        // Array elements have empty keys in a property tree; the content is in second.
        const ptree& e = item.second;
        TreeRecord r;
        r.name = e.get<std::string>("Name", "");
        r.handle = e.get<uint64_t>("Handle", 0);
        if (const auto color = e.get_child_optional("Color")) {
            r.color = ReadColor(*color);
        }
        r.lineTypeName = e.get<std::string>("LinetypeName", "");
        r.lineWeight = e.get<int>("LineWeight", 0);
        records.push_back(r);
    }
    return records;
}

} // namespace

TreeFile ReadTreeFile(const std::string& path)
{
    ptree root;
    boost::property_tree::read_json(path, root);
    TreeFile tree;
    tree.layers = ReadRecords(root, "LayersTable");
    tree.lineTypes = ReadRecords(root, "LineTypesTable");
    // Unlike the optional lookups, get_child throws when the path is absent, so a file without
    // blocks is not taken for an empty drawing.
    for (const auto& item : root.get_child("BlocksTable.Entries")) {
        const ptree& b = item.second;
        TreeBlock block;
        block.name = b.get<std::string>("Name", "");
        block.handle = b.get<uint64_t>("Handle", 0);
        if (const auto entities = b.get_child_optional("Entities")) {
            for (const auto& entityItem : *entities) {
                const ptree& e = entityItem.second;
                TreeEntity entity;
                entity.handle = e.get<uint64_t>("Handle", 0);
                entity.className = ShortClassName(e.get<std::string>("ACadName", ""));
                entity.layerName = e.get<std::string>("LayerName", "");
                entity.lineTypeName = e.get<std::string>("LinetypeName", "");
                if (const auto color = e.get_child_optional("Color")) {
                    entity.color = ReadColor(*color);
                }
                entity.invisible = e.get<bool>("IsInvisible", false);
                block.entities.push_back(entity);
            }
        }
        tree.blocks.push_back(block);
    }
    return tree;
}

} // namespace dwgtest
