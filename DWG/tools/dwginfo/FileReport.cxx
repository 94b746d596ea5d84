#include "FileReport.hxx"

#include <cstdio>

#include "JsonWriter.hxx"
#include "DumpVisitor.hxx"
#include "ModelReport.hxx"

namespace dwginfo {

namespace {

void WriteObjects(const FileReport& r, const Options& options, JsonWriter& w)
{
    w.BeginArray();
    for (const uint64_t handle : options.objects) {
        const morva::internal::DWGSchema_BaseEntity* found = nullptr;
        for (const auto& object : r.model->objects) {
            if (object->handle == handle) {
                found = object.get();
                break;
            }
        }
        if (found) {
            DumpVisitor(w).Run(*found);
        } else {
            w.BeginObject().Key("handle").Value(handle).Key("class").Null().EndObject();
        }
    }
    w.EndArray();
}

std::string Format(const char* fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

} // namespace

void WriteJson(const FileReport& r, const Options& options, std::string& out)
{
    JsonWriter w(out);
    w.BeginObject();
    w.Key("file").Value(r.file);
    if (r.mapped) {
        w.Key("version").Value(r.version);
        w.Key("version_code").Value(r.versionCode);
        w.Key("maintenance").Value(r.maintenance);
    } else {
        w.Key("version").Null();
        w.Key("version_code").Null();
        w.Key("maintenance").Null();
    }
    w.Key("read").BeginObject();
    w.Key("ok").Value(r.ok);
    if (r.ok) {
        w.Key("error").Null();
    } else {
        w.Key("error").Value(r.error);
    }
    if (r.unsupported) {
        w.Key("unsupported_version").Value(r.unsupportedVersion);
        w.Key("supported_ranges").BeginArray();
        for (const auto& range : r.supportedRanges) {
            w.BeginArray().Value(range.first).Value(range.second).EndArray();
        }
        w.EndArray();
    }
    w.Key("seconds").Value(r.seconds);
    w.EndObject();
    if (r.model) {
        WriteModelJson(*r.model, w);
        if (!options.objects.empty()) {
            w.Key("object_dump");
            WriteObjects(r, options, w);
        }
    }
    if (options.sections) {
        w.Key("sections").BeginArray();
        for (const auto& s : r.sections) {
            w.BeginObject();
            w.Key("name").Value(s.name);
            w.Key("size").Value(s.size);
            w.Key("pages").Value(s.pages);
            w.EndObject();
        }
        w.EndArray();
        if (r.sectionsError.empty()) {
            w.Key("sections_error").Null();
        } else {
            w.Key("sections_error").Value(r.sectionsError);
        }
    }

    const morva::internal::DWGBase_ReadReport* read = r.model ? &r.model->report : nullptr;
#if DWGINFO_WITH_TRANSFER
    if (options.drawing) {
        w.Key("drawing");
        if (r.drawing) {
            WriteDrawingJson(*r.drawing, w);
        } else {
            w.Null();
        }
    }
#if DWGINFO_WITH_MODEL
    if (options.model) {
        w.Key("model");
        if (r.product) {
            WriteProductJson(*r.product, w);
        } else {
            w.Null();
        }
    }
#endif
#endif
    w.Key("header");
    if (read && read->header) {
        w.BeginObject();
        w.Key("model_space").Value(static_cast<uint64_t>(read->header->modelSpace));
        w.Key("insunits").Value(static_cast<uint64_t>(read->header->insertionUnits));
        w.Key("measurement").Value(static_cast<uint64_t>(read->header->measurement));
        w.EndObject();
    } else {
        w.Null();
    }
    w.Key("classes");
    if (read && read->classes) {
        w.BeginArray();
        for (const auto& c : *read->classes) {
            w.BeginObject();
            w.Key("number").Value(static_cast<uint64_t>(c.number));
            w.Key("name").Value(c.name);
            w.Key("item_class_id").Value(static_cast<uint64_t>(c.itemClassId));
            w.EndObject();
        }
        w.EndArray();
    } else {
        w.Null();
    }
    w.Key("object_map");
    if (read && read->objectMapCount) {
        w.BeginObject();
        w.Key("count").Value(static_cast<uint64_t>(*read->objectMapCount));
        w.EndObject();
    } else {
        w.Null();
    }
    w.EndObject();
    out += '\n';
}

void WriteText(const FileReport& r, const Options& options, std::string& out)
{
    out += r.file + "\n";
    if (r.mapped) {
        out += "  version      " + r.version + " (code " + std::to_string(r.versionCode) + ", maintenance "
               + std::to_string(r.maintenance) + ")\n";
    }
    if (r.ok) {
        out += "  read         ok in " + Format("%.3f", r.seconds) + " s\n";
        if (r.model) {
            WriteModelText(*r.model, out);
            if (!options.objects.empty()) {
                JsonWriter w(out);
                WriteObjects(r, options, w);
                out += "\n";
            }
        }
    } else if (r.unsupported) {
        out += "  read         refused: version " + r.unsupportedVersion + " is not supported (supported:";
        bool first = true;
        for (const auto& range : r.supportedRanges) {
            out += first ? " " : ", ";
            first = false;
            out += range.first + " - " + range.second;
        }
        out += ")\n";
    } else {
        out += "  read         failed: " + r.error + "\n";
    }
    if (options.sections) {
        if (!r.sectionsError.empty()) {
            out += "  sections     failed: " + r.sectionsError + "\n";
        }
        for (const auto& s : r.sections) {
            char line[256];
            std::snprintf(line, sizeof line, "  section      %-28s %10llu bytes %6llu pages\n", s.name.c_str(),
                          static_cast<unsigned long long>(s.size), static_cast<unsigned long long>(s.pages));
            out += line;
        }
    }
#if DWGINFO_WITH_MODEL
    if (options.model && r.product) {
        WriteProductText(*r.product, out);
    }
#endif
#if DWGINFO_WITH_TRANSFER
    if (options.drawing && r.drawing) {
        WriteDrawingText(*r.drawing, out);
    }
#endif
    const morva::internal::DWGBase_ReadReport* read = r.model ? &r.model->report : nullptr;
    if (read && read->header) {
        char handle[32];
        std::snprintf(handle, sizeof handle, "0x%llX", static_cast<unsigned long long>(read->header->modelSpace));
        out += std::string("  header       model space ") + handle + ", INSUNITS "
               + std::to_string(read->header->insertionUnits) + ", measurement "
               + std::to_string(read->header->measurement)
               + (read->header->measurement == 1 ? " (metric)\n" : read->header->measurement == 0 ? " (imperial)\n" : "\n");
    }
    if (read && read->classes) {
        std::size_t entities = 0;
        for (const auto& c : *read->classes) {
            entities += c.itemClassId == 0x1F2 ? 1 : 0;
        }
        out += "  classes      " + std::to_string(read->classes->size()) + " (" + std::to_string(entities)
               + " entity classes)\n";
    }
    if (read && read->objectMapCount) {
        out += "  object map   " + std::to_string(*read->objectMapCount) + " objects\n";
    }
}

} // namespace dwginfo
