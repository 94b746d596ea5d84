// The object list that AutoCAD reported for a sample drawing (its
// *_tree.json file): layers, line types and block records with their
// entities.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dwgtest {

struct TreeColor
{
    int index = 0; //!< 256 by layer, 0 by block, else the colour index
    bool byLayer = false;
    bool byBlock = false;
    int red = 0;
    int green = 0;
    int blue = 0;
};

struct TreeEntity
{
    uint64_t handle = 0;
    std::string className; //!< AutoCAD's class name without its namespace, e.g. "Line"
    std::string layerName;
    std::string lineTypeName;
    TreeColor color;
    bool invisible = false;
};

struct TreeBlock
{
    std::string name;
    uint64_t handle = 0;
    std::vector<TreeEntity> entities;
};

struct TreeRecord
{
    std::string name;
    uint64_t handle = 0;
    TreeColor color;
    std::string lineTypeName;
    int lineWeight = 0;
};

struct TreeFile
{
    std::vector<TreeRecord> layers;
    std::vector<TreeRecord> lineTypes;
    std::vector<TreeBlock> blocks;
};

//! Reads a tree file; throws on a file that cannot be parsed.
TreeFile ReadTreeFile(const std::string& path);

} // namespace dwgtest
